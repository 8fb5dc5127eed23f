/*
 * Reads members of server JSON with type checks ahead of each access, so jsoncpp's own type errors
 * are never raised. Lookups that fail give a shared null value, which the converters then turn
 * into the default.
 */
#include "screens/ranking/C_RANK_READ.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {
const Json::Value& nullValue() {
    static const Json::Value v;
    return v;
}

const Json::Value& member(const Json::Value& row, const char* key) {
    if (!row.isObject()) return nullValue();
    // find only looks, so a missing key isn't added to the row.
    const Json::Value* v = row.find(key, key + std::char_traits<char>::length(key));
    return v ? *v : nullValue();
}

// A number's value, or the whole text of a numeric string; false for everything else.
bool numeric(const Json::Value& v, double& out) {
    if (v.isNumeric()) {
        out = v.asDouble();
        return std::isfinite(out);
    }
    if (!v.isString()) return false;
    const std::string s = v.asString();
    if (s.empty()) return false;
    char* end = nullptr;
    errno = 0;
    const double d = std::strtod(s.c_str(), &end);
    // The whole text must convert: "1e3" gives 1000, but "12abc" fails because parsing stops at
    // the "a". strtod also accepts "inf" and "nan", which isfinite turns down.
    if (errno != 0 || end == s.c_str() || *end != '\0' || !std::isfinite(d)) return false;
    out = d;
    return true;
}

long long wholeOf(const Json::Value& v) {
    // Integers skip double, which is exact only up to 2^53.
    if (v.isInt64()) return v.asInt64();
    if (v.isUInt64()) return v.asUInt64() > static_cast<Json::UInt64>(INT64_MAX) ? INT64_MAX : static_cast<long long>(v.asUInt64());
    double d = 0;
    if (!numeric(v, d)) return 0;
    // Casting a double outside the 64-bit range is undefined, so values are clamped a little
    // inside the limit of about 9.223e18.
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<long long>(d);
}
}  // namespace

const Json::Value& C_RANK_READ::row(const Json::Value& list, int i) {
    // The sign is tested before the cast, since -1 would become a huge unsigned index.
    if (!list.isArray() || i < 0 || static_cast<Json::ArrayIndex>(i) >= list.size()) return nullValue();
    return list[static_cast<Json::ArrayIndex>(i)];
}

std::string C_RANK_READ::text(const Json::Value& row, const char* key, const char* fallback) {
    const Json::Value& v = member(row, key);
    return v.isString() ? v.asString() : std::string(fallback);
}

long long C_RANK_READ::whole(const Json::Value& row, const char* key) { return wholeOf(member(row, key)); }

double C_RANK_READ::number(const Json::Value& row, const char* key) {
    double d = 0;
    return numeric(member(row, key), d) ? d : 0;
}

long long C_RANK_READ::wholeAt(const Json::Value& row, const char* key, int i) {
    return wholeOf(C_RANK_READ::row(member(row, key), i));
}
