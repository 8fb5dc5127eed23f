/*
 * Turns property-list XML into a JSON tree by walking the parsed elements recursively. parse
 * checks the XML, steps inside an optional plist wrapper and hands the top element to value, which
 * calls itself for the contents of dicts and arrays. The first error stops the walk and travels
 * back up as false with a message. readFile adds the file lookup and turns a failure into a log
 * line and a null value.
 */
#include "engine/files/PlistReader.h"

#include <tinyxml2.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/files/FileUtils.h"

namespace eng {

namespace {

using tinyxml2::XMLElement;

// Deep documents are refused rather than risking the stack.
constexpr int kMaxDepth = 256;

// GetText gives null for an element without text, and a std::string must not be built from null.
std::string textOf(const XMLElement* e) {
    const char* t = e->GetText();
    return t ? t : "";
}

// Used for numbers: strtoll and strtod skip leading blanks but stop at trailing ones, which would
// then fail the check that the whole text was read.
std::string trimmed(const std::string& s) {
    const char* ws = " \t\r\n";
    const size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

bool value(const XMLElement* e, Json::Value& out, std::string& error, int depth) {
    // The top value has depth 0, so a value 256 levels below it is still read and one level more
    // is refused.
    if (depth > kMaxDepth) {
        error = "nesting deeper than " + std::to_string(kMaxDepth);
        return false;
    }
    const char* name = e->Name();
    if (std::strcmp(name, "dict") == 0) {
        out = Json::Value(Json::objectValue);
        // Children come in pairs: k stands on a key and v on the value after it. Setting k to v at
        // the end lets the loop step on to the next key.
        for (const XMLElement* k = e->FirstChildElement(); k; k = k->NextSiblingElement()) {
            if (std::strcmp(k->Name(), "key") != 0) {
                error = std::string("dict holds <") + k->Name() + "> where a <key> belongs (line " +
                        std::to_string(k->GetLineNum()) + ")";
                return false;
            }
            const XMLElement* v = k->NextSiblingElement();
            if (!v) {
                error = "key \"" + textOf(k) + "\" has no value (line " + std::to_string(k->GetLineNum()) + ")";
                return false;
            }
            // A repeated key writes to the same member, so its last value stands.
            if (!value(v, out[textOf(k)], error, depth + 1)) return false;
            k = v;
        }
        return true;
    }
    if (std::strcmp(name, "array") == 0) {
        out = Json::Value(Json::arrayValue);
        for (const XMLElement* c = e->FirstChildElement(); c; c = c->NextSiblingElement()) {
            Json::Value item;
            if (!value(c, item, error, depth + 1)) return false;
            out.append(item);
        }
        return true;
    }
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0) {
        out = textOf(e);
        return true;
    }
    if (std::strcmp(name, "data") == 0) {
        // Base64 may be wrapped over several lines.
        std::string s;
        for (char c : textOf(e))
            if (c != ' ' && c != '\t' && c != '\r' && c != '\n') s += c;
        out = s;
        return true;
    }
    if (std::strcmp(name, "integer") == 0) {
        const std::string t = trimmed(textOf(e));
        char* end = nullptr;
        errno = 0;
        const long long n = std::strtoll(t.c_str(), &end, 10);
        // strtoll stops at the first character it cannot use: "12x" leaves end on the x and is
        // refused. A number too big for 64 bits sets errno, and empty text would otherwise pass as
        // 0.
        if (t.empty() || errno != 0 || *end != '\0') {
            error = "bad integer \"" + t + "\" (line " + std::to_string(e->GetLineNum()) + ")";
            return false;
        }
        out = static_cast<Json::Int64>(n);
        return true;
    }
    if (std::strcmp(name, "real") == 0) {
        const std::string t = trimmed(textOf(e));
        char* end = nullptr;
        errno = 0;
        const double d = std::strtod(t.c_str(), &end);
        // strtod accepts "inf" and "nan" without an error, so isfinite has to refuse them; "1e999"
        // is caught by ERANGE.
        if (t.empty() || errno == ERANGE || *end != '\0' || !std::isfinite(d)) {
            error = "bad real \"" + t + "\" (line " + std::to_string(e->GetLineNum()) + ")";
            return false;
        }
        out = d;
        return true;
    }
    if (std::strcmp(name, "true") == 0 || std::strcmp(name, "false") == 0) {
        out = std::strcmp(name, "true") == 0;
        return true;
    }
    error = std::string("unknown element <") + name + "> (line " + std::to_string(e->GetLineNum()) + ")";
    return false;
}

}  // namespace

bool PlistReader::parse(const std::string& xml, Json::Value& out, std::string& error) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) {
        error = std::string("not well-formed XML: ") + (doc.ErrorStr() ? doc.ErrorStr() : "?");
        return false;
    }
    const XMLElement* root = doc.RootElement();
    if (!root) {
        error = "empty document";
        return false;
    }
    // The <plist> wrapper is usual but optional.
    if (std::strcmp(root->Name(), "plist") == 0) {
        root = root->FirstChildElement();
        if (!root) {
            error = "<plist> holds no value";
            return false;
        }
    }
    // Filled apart from out, so a failure halfway through leaves the caller's value as it was.
    Json::Value v;
    if (!value(root, v, error, 0)) return false;
    out = std::move(v);
    return true;
}

Json::Value PlistReader::readFile(const std::string& name) {
    // Looked up first so that a missing file gets its own message; an unreadable one comes back as
    // empty text, which parse refuses.
    const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
    if (path.empty()) {
        log("plist: %s not found", name.c_str());
        return {};
    }
    Json::Value v;
    std::string error;
    if (!parse(FileUtils::getInstance()->getStringFromFile(path), v, error)) {
        log("plist: %s: %s", name.c_str(), error.c_str());
        return {};
    }
    return v;
}

}  // namespace eng
