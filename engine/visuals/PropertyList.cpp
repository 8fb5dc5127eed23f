/*
 * Wraps the plist reader with an optional error message and pulls bare numbers out of bracketed
 * text.
 */
#include "engine/visuals/PropertyList.h"

#include <cstdlib>

#include "engine/files/PlistReader.h"

namespace eng {

bool PropertyList::parse(const std::string& xml, Json::Value& out, std::string* error) {
    std::string err;
    bool ok = PlistReader::parse(xml, out, err);
    if (!ok && error) *error = err;
    return ok;
}

std::vector<float> PropertyList::numbers(const std::string& text) {
    std::vector<float> v;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '+' || *p == '.') {
            char* end = nullptr;
            float f = std::strtof(p, &end);
            // A sign or dot with no number after it converts nothing, so step past it or the loop
            // would never end. "{10,-5}" yields 10 and -5.
            if (end == p) {
                ++p;
                continue;
            }
            v.push_back(f);
            p = end;
        } else {
            ++p;
        }
    }
    return v;
}

}  // namespace eng
