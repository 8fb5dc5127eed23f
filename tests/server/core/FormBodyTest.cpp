/*
 * Feeds literal form bodies to srv::FormBody::parse and compares the decoded fields, the refusals
 * and the redacted text with what is written beside them. A body is accepted or refused as a
 * whole: one bad escape, empty name or repeated name leaves no form to ask. The strict number
 * parsers are tried directly on texts, without a form.
 */
#include "server/core/FormBody.h"

#include <gtest/gtest.h>

namespace {

// Splitting comes before decoding, so an escaped separator is data: "a=%26%3d%2B" is the single
// field a with the value "&=+", not two fields.
TEST(FormBody, DecodesPlusAndEscapesInKeysAndValues) {
    struct Case {
        std::string body;
        std::string key, value;
    } cases[] = {
        {"a=b", "a", "b"},
        {"a=b+c", "a", "b c"},
        {"a=%26%3d%2B", "a", "&=+"},
        {"a=%c3%a9", "a", "\xc3\xa9"},
        {"a=", "a", ""},
        {"a", "a", ""},
        {"x%5Fy=1", "x_y", "1"},
        {"a=1=2", "a", "1=2"},  // split on the first "=" only
        {"z=1&b=%41%42+c&a=2", "b", "AB c"},
        {"z=1&b=2&a=3", "z", "1"},
    };
    for (const auto& c : cases) {
        auto f = srv::FormBody::parse(c.body);
        ASSERT_TRUE(f) << c.body;
        // The fallback tells a field that is absent from one that is empty: "a=" and "a" must both
        // give "", never "<missing>".
        EXPECT_EQ(f->text(c.key).value_or("<missing>"), c.value) << c.body;
    }
    // Escapes cut short or with a digit that is not hex, in a value or in a name, then empty
    // names, then names repeated, next to each other or apart.
    for (const char* bad : {"a=%", "a=%1", "a=%xy", "a=%G1", "a=%1G", "a=x%4", "%=1", "=1", "a=1&a=2",
                            "b=1&a=2&b=3"})
        EXPECT_FALSE(srv::FormBody::parse(bad)) << bad;
}

TEST(FormBody, TheLastRawFieldTakesTheRestOfTheBody) {
    auto raw = srv::FormBody::parse("user_num=1&user_data={\"a\":\"x&y=z%41+\"}", "user_data");
    ASSERT_TRUE(raw);
    // Nothing in the raw value is split or decoded: "&y=" starts no new field, "%41" does not
    // become "A" and "+" stays a plus.
    EXPECT_EQ(raw->text("user_data").value(), "{\"a\":\"x&y=z%41+\"}");
    EXPECT_EQ(raw->text("user_num").value(), "1");
    // Naming the field as raw does not rule out an escaped value: one that starts with %7B is
    // decoded as usual.
    auto encoded = srv::FormBody::parse("user_num=1&user_data=%7B%22a%22%3A1%7D", "user_data");
    ASSERT_TRUE(encoded);
    EXPECT_EQ(encoded->text("user_data").value(), "{\"a\":1}");
    // Only a field that starts a segment counts: a value mentioning the name does not.
    auto inside = srv::FormBody::parse("note=user_data%3Dx&user_data={}", "user_data");
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->text("note").value(), "user_data=x");
    EXPECT_EQ(inside->text("user_data").value(), "{}");
    // The field named again after it is a repeated field, refused like any other (raw or encoded).
    EXPECT_FALSE(srv::FormBody::parse("user_data=1&user_data={}", "user_data"));
    // Taking the rest of the body does not hide a second user_data inside that rest.
    EXPECT_FALSE(srv::FormBody::parse("user_data={\"a\":1}&user_data={}", "user_data"));
    EXPECT_FALSE(srv::FormBody::parse("user_num=1&user_num=2&user_data={}", "user_data"));
}

TEST(FormBody, NumbersParseStrictly) {
    struct Case {
        const char* text;
        bool integer, number;
    } cases[] = {
        {"12", true, true},   {"-3", true, true},  {"1.5", false, true}, {"1e3", false, true},
        {"12a", false, false}, {" 12", false, false}, {"", false, false}, {"+1", false, false},
        {"nan", false, false}, {"inf", false, false}, {"0x10", false, false},
        {"99999999999999999999", false, true},
    };
    // Twenty nines do not fit in 64 bits, so parseInteger refuses them instead of wrapping or
    // clamping, while parseNumber takes them as a double. "1e3" is a whole value but still no
    // integer, because of how it is written.
    for (const auto& c : cases) {
        EXPECT_EQ(srv::parseInteger(c.text).has_value(), c.integer) << c.text;
        EXPECT_EQ(srv::parseNumber(c.text).has_value(), c.number) << c.text;
    }
}

TEST(FormBody, RedactedFormHidesCredentialsAndTexts) {
    auto f = srv::FormBody::parse("user_num=5&user_uuid=abc&backup_id=B&backup_code=C&secret_key=K&sceret_key=A&gold=9");
    ASSERT_TRUE(f);
    // The whole string is compared, so the order counts too: fields come out sorted by name, not
    // as sent. Both spellings, secret_key and sceret_key, must be hidden.
    EXPECT_EQ(f->redacted(), "backup_code=***&backup_id=***&gold=9&sceret_key=***&secret_key=***&user_num=5&user_uuid=***");
    // A guild master's uuid, a reported line, a name, a save and a code made of digits only.
    auto g = srv::FormBody::parse("master_uuid=00112233445566778899aabbccddeeff&report_chatting=you+are+bad"
                                  "&user_name=Hero&user_data=%7B%7D&backup_code=2345678923&member_key=77&level=12");
    ASSERT_TRUE(g);
    // Digits alone do not make a value fit to show: level=12 stays, member_key=77 does not.
    EXPECT_EQ(g->redacted(),
              "backup_code=***&level=12&master_uuid=***&member_key=***&report_chatting=***&user_data=***&user_name=***");
}

}  // namespace
