#include "engine/core/JsonNumber.h"

#include <cmath>
#include <limits>

namespace eng {

namespace {

// The value as a whole number within int64, cutting a fraction when `trunc`; false otherwise.
bool wholeOf(const Json::Value& v, bool trunc, int64_t& out) {
    switch (v.type()) {
        case Json::intValue:
            out = v.asLargestInt();
            return true;
        case Json::uintValue: {
            const Json::LargestUInt u = v.asLargestUInt();
            if (u > static_cast<Json::LargestUInt>(std::numeric_limits<int64_t>::max())) return false;
            out = static_cast<int64_t>(u);
            return true;
        }
        case Json::realValue: {
            double d = v.asDouble();
            // With trunc set, NaN would pass both range comparisons below and reach the cast.
            if (!std::isfinite(d)) return false;
            // With trunc, -2.7 becomes -2; without it, 2.5 is refused and 2.0 gives 2.
            if (trunc) d = std::trunc(d);
            else if (d != std::trunc(d)) return false;
            // [-2^63, 2^63): both bounds are exact doubles.
            if (d < -9223372036854775808.0 || d >= 9223372036854775808.0) return false;
            out = static_cast<int64_t>(d);
            return true;
        }
        default:
            return false;
    }
}

int narrow(int64_t n, bool ok, int fallback) {
    // The ok flag comes first, as n means nothing after a failed read. 3000000000 fits int64 but
    // gives the fallback here.
    if (!ok || n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(n);
}

}  // namespace

int64_t JsonNumber::toInt64(const Json::Value& v, int64_t fallback) {
    int64_t n = 0;
    return wholeOf(v, false, n) ? n : fallback;
}

int JsonNumber::toInt(const Json::Value& v, int fallback) {
    int64_t n = 0;
    const bool ok = wholeOf(v, false, n);
    return narrow(n, ok, fallback);
}

int64_t JsonNumber::truncToInt64(const Json::Value& v, int64_t fallback) {
    int64_t n = 0;
    return wholeOf(v, true, n) ? n : fallback;
}

int JsonNumber::truncToInt(const Json::Value& v, int fallback) {
    int64_t n = 0;
    const bool ok = wholeOf(v, true, n);
    return narrow(n, ok, fallback);
}

double JsonNumber::toDouble(const Json::Value& v, double fallback) {
    switch (v.type()) {
        case Json::intValue:
        case Json::uintValue:
        case Json::realValue: {
            const double d = v.asDouble();
            return std::isfinite(d) ? d : fallback;
        }
        default:
            return fallback;
    }
}

bool JsonNumber::inRange(const Json::Value& v, int64_t lo, int64_t hi) {
    int64_t n = 0;
    return wholeOf(v, false, n) && n >= lo && n <= hi;
}

}  // namespace eng
