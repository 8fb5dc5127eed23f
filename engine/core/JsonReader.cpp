/*
 * Parses text into a scratch value and hands it over by swap only on success, which is how a
 * failed parse leaves the caller's value alone. The overload without limits fills in the defaults,
 * and parseObject adds a holding value of its own, since a wrong type shows only after the parse
 * has succeeded.
 */
#include "engine/core/JsonReader.h"

#include <exception>
#include <memory>

namespace eng {

bool JsonReader::parse(std::string_view text, Json::Value& out, std::string* error) {
    return parse(text, out, Limits{}, error);
}

bool JsonReader::parse(std::string_view text, Json::Value& out, const Limits& limits, std::string* error) {
    auto fail = [error](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // Tested before the parser sees the text, so oversized input costs no parsing; exactly
    // maxBytes is accepted.
    if (text.size() > limits.maxBytes) return fail("too large");
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    builder["allowComments"] = true;
    builder["failIfExtra"] = true;
    builder["stackLimit"] = limits.maxDepth;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value scratch;
    std::string why;
    try {
        if (!reader->parse(text.data(), text.data() + text.size(), &scratch, &why)) return fail(why);
    } catch (const std::exception& e) {
        // The library throws past its nesting limit (and on a few other inputs).
        return fail(e.what());
    }
    out.swap(scratch);
    return true;
}

bool JsonReader::parseObject(std::string_view text, Json::Value& out, std::string* error) {
    Json::Value v;
    if (!parse(text, v, error)) return false;
    if (!v.isObject()) {
        if (error) *error = "not an object";
        return false;
    }
    out.swap(v);
    return true;
}

}  // namespace eng
