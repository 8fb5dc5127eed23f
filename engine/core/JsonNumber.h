#pragma once
// Numbers out of JSON the program did not write, range-checked before any conversion: the
// library aborts the program when asked to convert a number that does not fit (a check such as
// isIntegral() followed by asInt64() still lets 2^63 through). Each read returns `fallback`
// unless the value is a number that fits.
#include <json/json.h>

#include <cstdint>

namespace eng {

class JsonNumber {
public:
    // A whole number (a real without a fraction counts) within the type's range.
    static int64_t toInt64(const Json::Value& v, int64_t fallback = 0);
    static int toInt(const Json::Value& v, int fallback = 0);
    // Any number, a fraction cut toward zero, when the result fits.
    static int64_t truncToInt64(const Json::Value& v, int64_t fallback = 0);
    static int truncToInt(const Json::Value& v, int fallback = 0);
    // Any finite number.
    static double toDouble(const Json::Value& v, double fallback = 0);
    // True for a whole number within [lo, hi].
    static bool inRange(const Json::Value& v, int64_t lo, int64_t hi);
};

}  // namespace eng
