#pragma once
// The one way the program reads JSON it did not write itself this run (saves, replies, socket
// payloads, settings, asset files): a nesting limit well below the library's own, a size limit,
// one value with nothing after it, and every exception of the library caught. Input that is too
// deep, too large or malformed is unreadable, never an abort.
#include <json/json.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

class JsonReader {
public:
    // Real data nests a handful of levels; the library itself gives up (by throwing) at 1000.
    static constexpr int kMaxDepth = 64;
    static constexpr size_t kMaxBytes = size_t(64) << 20;

    struct Limits {
        int maxDepth = kMaxDepth;
        size_t maxBytes = kMaxBytes;
    };

    // Parses `text` as one JSON value (comments allowed, white space around it) into `out`.
    // False, with `out` untouched and the reason in `error`, when it is not readable.
    static bool parse(std::string_view text, Json::Value& out, std::string* error = nullptr);
    static bool parse(std::string_view text, Json::Value& out, const Limits& limits, std::string* error = nullptr);
    // The same, true only for an object.
    static bool parseObject(std::string_view text, Json::Value& out, std::string* error = nullptr);
};

}  // namespace eng
