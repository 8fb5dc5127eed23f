/*
 * Checks that SnapshotText builds the same JSON text, byte for byte, as jsoncpp does through
 * srv::toJson. Each test fills both sides with the same members and compares the strings, so
 * jsoncpp is the reference and no expected text is written out here.
 */
#include "server/core/SnapshotText.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <limits>

#include "server/handlers/HandlerUtil.h"

namespace {

// The snapshot's text must stay what the stored rows have always held: jsoncpp's compact text.
TEST(SnapshotTextTest, WritesWhatJsoncppWritesForTheSameMembers) {
    // Edge cases of number formatting: the sign of -0.0, whole numbers around 1e16 and 1e17,
    // fractions that need up to 17 digits, values JSON has no number for, and 4503599627370497,
    // which is 2^52 + 1.
    const double numbers[] = {0.0,     -0.0,   1.0,   3.5,      0.1,       1e15,    123456789012.0, 1e16,
                              9.99e16, 1e17,   1e-7,  2.5e-300, 1.0 / 3.0, 1e300,   -42.0,          0.30000000000000004,
                              std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity(), 4503599627370497.0};
    for (double d : numbers) {
        srv::SnapshotText s;
        s.number("gold", d);
        Json::Value v(Json::objectValue);
        v["gold"] = d;
        EXPECT_EQ(s.str(), srv::toJson(v)) << d;
    }
    const char* texts[] = {"", "en", "quote\"back\\slash", "tab\tline\nfeed\rform\fbell\b", "\x01\x1f\x7f",
                           "한국어 UTF-8", "/slash/"};
    for (const char* t : texts) {
        srv::SnapshotText s;
        s.text("lan_type", t);
        Json::Value v(Json::objectValue);
        v["lan_type"] = t;
        EXPECT_EQ(s.str(), srv::toJson(v)) << t;
    }
}

// The members go in unsorted, and gold is set to 3 and then 4, so matching text shows both the
// order and the replacement.
TEST(SnapshotTextTest, SortsMembersByNameAndALaterValueReplacesAnEarlierOne) {
    srv::SnapshotText s;
    Json::Value v(Json::objectValue);
    s.number("user_level", 12);
    s.number("gold", 3);
    s.integer("now_version", 1234567890123LL);
    s.text("lan_type", "ko");
    s.number("grocery_10", 7.25);
    s.number("grocery_02", 1);
    s.number("gold", 4);
    v["user_level"] = 12.0;
    v["gold"] = 4.0;
    v["now_version"] = Json::Int64(1234567890123LL);
    v["lan_type"] = "ko";
    v["grocery_10"] = 7.25;
    v["grocery_02"] = 1.0;
    EXPECT_EQ(s.str(), srv::toJson(v));
    EXPECT_EQ(s.numberOr("gold", 0), 4);
    EXPECT_EQ(s.numberOr("now_version", 0), 1234567890123.0);
    // A text member is no number, so the caller's fallback comes back, just as for a missing name.
    EXPECT_EQ(s.numberOr("lan_type", -1), -1);
    EXPECT_EQ(s.numberOr("missing", -2), -2);
    EXPECT_EQ(srv::SnapshotText().str(), srv::toJson(Json::Value(Json::objectValue)));
}

}  // namespace
