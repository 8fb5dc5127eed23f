#include "engine/visuals/PropertyList.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>

namespace eng {

namespace {
Json::Value convert(const tinyxml2::XMLElement* e) {
    const char* tag = e->Name();
    if (std::strcmp(tag, "dict") == 0) {
        Json::Value obj(Json::objectValue);
        for (const tinyxml2::XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) continue;
            const tinyxml2::XMLElement* v = k->NextSiblingElement();
            if (!v) break;
            obj[k->GetText() ? k->GetText() : ""] = convert(v);
            k = v;
        }
        return obj;
    }
    if (std::strcmp(tag, "array") == 0) {
        Json::Value arr(Json::arrayValue);
        for (const tinyxml2::XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) arr.append(convert(c));
        return arr;
    }
    const char* text = e->GetText() ? e->GetText() : "";
    if (std::strcmp(tag, "integer") == 0) return Json::Value(static_cast<Json::Int64>(std::strtoll(text, nullptr, 10)));
    if (std::strcmp(tag, "real") == 0) return Json::Value(std::strtod(text, nullptr));
    if (std::strcmp(tag, "true") == 0) return Json::Value(true);
    if (std::strcmp(tag, "false") == 0) return Json::Value(false);
    return Json::Value(text);  // string, date, data
}
}  // namespace

bool PropertyList::parse(const std::string& xml, Json::Value& out, std::string* error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        if (error) *error = doc.ErrorStr() ? doc.ErrorStr() : "bad XML";
        return false;
    }
    const tinyxml2::XMLElement* root = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* top = root ? root->FirstChildElement() : doc.FirstChildElement("dict");
    if (!top) {
        if (error) *error = "not a property list";
        return false;
    }
    out = convert(top);
    return true;
}

std::vector<float> PropertyList::numbers(const std::string& text) {
    std::vector<float> v;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float f = std::strtof(p, &end);
            if (end == p) { ++p; continue; }
            v.push_back(f);
            p = end;
        } else {
            ++p;
        }
    }
    return v;
}

}  // namespace eng
