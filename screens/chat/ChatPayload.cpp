/*
 * Reads single members out of parsed JSON by checking the actual type before each typed access.
 * The named reads go through member(), which yields null for an absent member, and then convert
 * what they can. Numbers sent as text and text sent as numbers are both accepted, and cut() bounds
 * the length of any string.
 */
#include "screens/chat/ChatPayload.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/JsonReader.h"

namespace {

// The object check is needed because Json::Value::find asserts on arrays and scalars. The pointer
// refers into `object` and lives no longer than it.
const Json::Value* member(const Json::Value& object, const char* name) {
    if (!object.isObject()) return nullptr;
    return object.find(name, name + std::char_traits<char>::length(name));
}

}  // namespace

bool ChatPayload::parse(const std::string& data, Json::Value& out) {
    out = Json::Value();
    return eng::JsonReader::parse(data, out);
}

std::string ChatPayload::text(const Json::Value& object, const char* name, const std::string& fallback) {
    const Json::Value* v = member(object, name);
    if (!v) return fallback;
    if (v->isString()) return v->asString();
    if (v->isInt64()) return std::to_string(v->asInt64());
    if (v->isUInt64()) return std::to_string(v->asUInt64());
    if (v->isDouble()) {
        const double d = v->asDouble();
        // The 1e15 bound keeps the cast to long long in range: 12.9 becomes "12", while 1e20 gives
        // the fallback.
        if (std::isfinite(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(std::trunc(d)));
    }
    return fallback;
}

int ChatPayload::decimal(const std::string& text, int fallback) {
    size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    // At most ten digits, leading zeros included, so the int64_t sum cannot overflow before the
    // 32-bit test. "2147483648" passes here but fails that test, and a lone "-" stops here.
    if (i >= text.size() || text.size() - i > 10) return fallback;
    int64_t value = 0;
    for (; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return fallback;
        value = value * 10 + (text[i] - '0');
    }
    if (negative) value = -value;
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) return fallback;
    return static_cast<int>(value);
}

int ChatPayload::integer(const Json::Value& object, const char* name, int fallback) {
    const Json::Value* v = member(object, name);
    if (!v) return fallback;
    if (v->isString()) return decimal(v->asString(), fallback);
    if (v->isNumeric() && !v->isBool()) {
        const double d = v->asDouble();
        if (!std::isfinite(d)) return fallback;
        // Truncated and range-checked as a double, because casting an out-of-range double to int
        // is undefined.
        const double t = std::trunc(d);
        if (t < std::numeric_limits<int32_t>::min() || t > std::numeric_limits<int32_t>::max()) return fallback;
        return static_cast<int>(t);
    }
    return fallback;
}

bool ChatPayload::isTrue(const Json::Value& object, const char* name) {
    const Json::Value* v = member(object, name);
    if (!v) return false;
    return (v->isBool() && v->asBool()) || (v->isString() && v->asString() == "true");
}

std::string ChatPayload::cut(const std::string& text, size_t maxChars, size_t maxBytes) {
    size_t at = 0, chars = 0;
    while (at < text.size() && chars < maxChars) {
        const unsigned char lead = static_cast<unsigned char>(text[at]);
        size_t len = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xe ? 3 : (lead >> 3) == 0x1e ? 4 : 1;
        // Clamped before the continuation bytes are read, so a sequence broken off at the end is
        // not read past it.
        if (at + len > text.size()) len = 1;
        for (size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(text[at + k]) & 0xc0) != 0x80) len = 1;
        // Stops ahead of a character that does not fit whole: two 3-byte characters with a limit
        // of 4 bytes leave 3 bytes.
        if (at + len > maxBytes) break;
        at += len;
        ++chars;
    }
    return text.substr(0, at);
}
