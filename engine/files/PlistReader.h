#pragma once
// Property-list XML (frame lists, particle files) into a JSON value tree:
//   dict -> object, array -> array, string/date/data -> string, integer -> integer,
//   real -> double, true/false -> bool. Key order inside a dict is not kept.
#include <json/json.h>

#include <string>

namespace eng {

class PlistReader {
public:
    // Parses a whole document; the root is the plist's single top-level value.
    // False with a message in `error` on malformed XML or property-list structure.
    static bool parse(const std::string& xml, Json::Value& out, std::string& error);
    // Reads a resource (search paths apply). A missing or malformed file gives a null value
    // and a log line.
    static Json::Value readFile(const std::string& name);
};

}  // namespace eng
