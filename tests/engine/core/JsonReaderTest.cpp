// The guarded reader and the range-checked number reads at their edges: nesting at the limit and
// one past it, bytes after the value, the size limit, and numbers at and past each type's bounds.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/JsonNumber.h"
#include "engine/core/JsonReader.h"

namespace {

// Wraps a single 1 in depth levels: nested(2, "[", "]") gives [[1]].
std::string nested(int depth, const char* open, const char* close) {
    std::string s;
    for (int i = 0; i < depth; ++i) s += open;
    s += "1";
    for (int i = 0; i < depth; ++i) s += close;
    return s;
}

// For texts that ought to parse. It uses EXPECT because gtest's ASSERT macros need a function that
// returns void; after a failure the caller goes on with whatever v holds.
Json::Value read(const std::string& text) {
    Json::Value v;
    EXPECT_TRUE(eng::JsonReader::parse(text, v)) << text;
    return v;
}

// White space and comments around the value are accepted, a second value or stray text is not. The
// deepest case is there for the stack: a reader that recursed without a limit could exhaust it
// instead of returning false.
TEST(JsonReaderTest, ReadsOneValueAndRefusesWhatIsNotExactlyOne) {
    struct Case {
        std::string text;
        bool readable;
    } cases[] = {
        {"{\"a\":1}", true},
        {"  [1, 2]\n", true},
        {"// note\n{\"a\": /* inline */ 1}", true},
        {"\"text\"", true},
        {"{\"a\":1}GARBAGE", false},
        {"{\"a\":1}{\"b\":2}", false},
        {"{\"a\":1", false},
        {"", false},
        {"{\"a\":}", false},
        {nested(eng::JsonReader::kMaxDepth - 1, "[", "]"), true},
        {nested(1000, "[", "]"), false},
        {nested(1000, "{\"k\":", "}"), false},
        {nested(100000, "[", "]"), false},
    };
    for (const auto& c : cases) {
        Json::Value out("untouched");
        std::string why;
        // Prints at most 80 characters, as the longest text here has 200001.
        EXPECT_EQ(eng::JsonReader::parse(c.text, out, &why), c.readable) << c.text.substr(0, 80);
        if (!c.readable) {
            EXPECT_EQ(out.asString(), "untouched") << "a refused text leaves the output as it was";
            EXPECT_FALSE(why.empty());
        }
    }
}

TEST(JsonReaderTest, TheLimitsAreTheCallersToSet) {
    eng::JsonReader::Limits small;
    small.maxDepth = 3;
    small.maxBytes = 16;
    Json::Value v;
    // Two levels and five bytes, inside both limits.
    EXPECT_TRUE(eng::JsonReader::parse("[[1]]", v, small));
    EXPECT_FALSE(eng::JsonReader::parse(nested(10, "[", "]"), v, small));
    // One level deep but 24 bytes long, so the size limit alone refuses it.
    EXPECT_FALSE(eng::JsonReader::parse("[\"" + std::string(20, 'x') + "\"]", v, small));

    EXPECT_TRUE(eng::JsonReader::parseObject("{}", v));
    // Each is valid JSON, but none has an object at the top; the third is a string that merely
    // contains braces.
    for (const char* notObject : {"[]", "null", "\"{}\"", "7"}) EXPECT_FALSE(eng::JsonReader::parseObject(notObject, v)) << notObject;
}

// The first two reads take a number only if it is whole and fits the type; truncToInt first cuts
// the fraction towards zero, so -3.9 gives -3. No case has -1 as its true answer, so -1 always
// means the fallback. The value ending in 7856 is the next double below -2^63, the first that
// cannot fit.
TEST(JsonNumberTest, WholeNumbersConvertOnlyWhenTheyFit) {
    struct Case {
        const char* json;
        int asInt;       // fallback -1
        int64_t asInt64; // fallback -1
        int truncInt;    // fallback -1
    } cases[] = {
        {"7", 7, 7, 7},
        {"-7", -7, -7, -7},
        {"3.0", 3, 3, 3},
        {"3.9", -1, -1, 3},
        {"-3.9", -1, -1, -3},
        {"2147483647", 2147483647, 2147483647, 2147483647},
        {"2147483648", -1, 2147483648LL, -1},
        {"-2147483649", -1, -2147483649LL, -1},
        {"9223372036854775807", -1, INT64_MAX, -1},
        {"9223372036854775808", -1, -1, -1},
        {"18446744073709551615", -1, -1, -1},
        {"-9223372036854775808", -1, INT64_MIN, -1},
        // Read as a double, this one rounds to -2^63 exactly, which fits.
        {"-9223372036854775809", -1, INT64_MIN, -1},
        {"-9223372036854777856", -1, -1, -1},
        {"1e308", -1, -1, -1},
        {"\"7\"", -1, -1, -1},
        {"true", -1, -1, -1},
        {"null", -1, -1, -1},
        {"[7]", -1, -1, -1},
    };
    for (const auto& c : cases) {
        // Copies the element out, since the array that read() returns is gone at the end of this
        // statement.
        const Json::Value v = read(std::string("[") + c.json + "]")[0];
        EXPECT_EQ(eng::JsonNumber::toInt(v, -1), c.asInt) << c.json;
        EXPECT_EQ(eng::JsonNumber::toInt64(v, -1), c.asInt64) << c.json;
        EXPECT_EQ(eng::JsonNumber::truncToInt(v, -1), c.truncInt) << c.json;
    }
    EXPECT_EQ(eng::JsonNumber::truncToInt64(read("[-2.5e18]")[0], -1), -2500000000000000000LL);
    // The largest int64 is about 9.22e18, so 9.3e18 gives the fallback.
    EXPECT_EQ(eng::JsonNumber::truncToInt64(read("[9.3e18]")[0], -1), -1);
}

TEST(JsonNumberTest, DoublesAndRangesTakeOnlyFiniteNumbers) {
    // 2^64 - 1 has no exact double; both sides round to 2^64 and so compare equal.
    EXPECT_DOUBLE_EQ(eng::JsonNumber::toDouble(read("[18446744073709551615]")[0], -1), 18446744073709551615.0);
    EXPECT_DOUBLE_EQ(eng::JsonNumber::toDouble(read("[-0.5]")[0], -1), -0.5);
    EXPECT_DOUBLE_EQ(eng::JsonNumber::toDouble(read("[\"1\"]")[0], -1), -1);

    // Both bounds belong to the range, and 1.0 below counts as whole. 1.5 lies between the bounds
    // but is refused for its fraction.
    EXPECT_TRUE(eng::JsonNumber::inRange(read("[5]")[0], 1, 5));
    EXPECT_TRUE(eng::JsonNumber::inRange(read("[1.0]")[0], 1, 5));
    EXPECT_FALSE(eng::JsonNumber::inRange(read("[6]")[0], 1, 5));
    EXPECT_FALSE(eng::JsonNumber::inRange(read("[1.5]")[0], 1, 5));
    // One past INT64_MAX. Compared as doubles the two would be equal, since INT64_MAX rounds up to
    // 2^63, so the check has to be made on integers.
    EXPECT_FALSE(eng::JsonNumber::inRange(read("[9223372036854775808]")[0], 0, INT64_MAX));
}

}  // namespace
