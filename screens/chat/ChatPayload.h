#pragma once
// Reading the chat server's event payloads without trusting their member types: the JSON
// library's typed reads abort on a member of another type, and the server (or anything posing as
// it) may send any type. Every read falls back to the member's default instead.
#include <json/json.h>

#include <string>

class ChatPayload {
public:
    // Parses `data`; false (and `out` null) when it is not JSON at all.
    static bool parse(const std::string& data, Json::Value& out);
    // A text member: a string as it is, a number as decimal text; otherwise `fallback`.
    static std::string text(const Json::Value& object, const char* member, const std::string& fallback);
    // An integer member: a JSON number (truncated toward zero) or decimal text, within 32 bits;
    // otherwise `fallback`.
    static int integer(const Json::Value& object, const char* member, int fallback);
    // Decimal text (optional sign, digits only) within 32 bits; otherwise `fallback`.
    static int decimal(const std::string& text, int fallback);
    // A member that says yes: true or the text "true" (exactly).
    static bool isTrue(const Json::Value& object, const char* member);

    // The chat server's own limits for one line and one name: nothing longer is ever a real one.
    static constexpr size_t kLineMaxChars = 34, kLineMaxBytes = 136, kNameMaxBytes = 30;
    // `text` cut (at a character boundary) to at most `maxChars` characters and `maxBytes` bytes,
    // so a peer's huge text costs no layout; an invalid UTF-8 byte counts as one character.
    static std::string cut(const std::string& text, size_t maxChars = kLineMaxChars, size_t maxBytes = kLineMaxBytes);
};
