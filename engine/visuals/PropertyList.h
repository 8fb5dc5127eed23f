#pragma once
// Property lists for the visuals: frame lists and particle descriptions as JSON value trees,
// and the "{x,y}" number lists inside them.
#include <json/json.h>

#include <string>

namespace eng {

class PropertyList {
public:
    // False with `error` set when the text is not a property list.
    static bool parse(const std::string& xml, Json::Value& out, std::string* error = nullptr);
    // "{x,y}" / "{{x,y},{w,h}}" number lists as they appear in frame lists.
    static std::vector<float> numbers(const std::string& text);
};

}  // namespace eng
