// The save upload's check: exactly one JSON object, within the depth, nothing after it.
#include "server/core/JsonCheck.h"

#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

namespace {

// Comments are allowed before and inside the object, but one left open after it is refused, as is
// a second value. The raw literals hand their backslashes to the check as they stand, while the
// "tab" case is an ordinary literal and so puts a real tab inside a JSON string, which must be
// escaped there.
TEST(JsonCheck, AcceptsOnlyOneWholeObject) {
    struct Case {
        const char* text;
        bool ok;
    } cases[] = {
        {"{}", true},
        {" \n{ }\r\n", true},
        {R"({"a":1,"b":[true,false,null,-0.5e+3,"x\"\u00e9\n"],"c":{"d":{}}})", true},
        {"// a note\n{\"a\" /* here */ : 1}", true},
        {R"({"a":[]} )", true},
        {"", false},
        {"[]", false},
        {"\"text\"", false},
        {"12", false},
        {"null", false},
        {R"({"a":1}GARBAGE)", false},
        {R"({"a":1}{"b":2})", false},
        {R"({"a":1)", false},
        {R"({"a" 1})", false},
        {R"({a:1})", false},
        {R"({'a':1})", false},
        {R"({"a":1,})", false},
        {R"({"a":[1,]})", false},
        {R"({"a":01})", false},
        {R"({"a":1.})", false},
        {R"({"a":.5})", false},
        {R"({"a":-})", false},
        {R"({"a":1e})", false},
        {R"({"a":tru})", false},
        {R"({"a":"\x"})", false},
        {R"({"a":"\u12g4"})", false},
        {"{\"a\":\"tab\there\"}", false},
        {R"({"a":"unterminated})", false},
        {"{\"a\":1} /* open", false},
    };
    for (const auto& c : cases) EXPECT_EQ(srv::JsonCheck::isOneObject(c.text), c.ok) << c.text;
}

TEST(JsonCheck, RefusesNestingPastTheLimit) {
    // The outermost object counts as depth 1: nested(1) is "{}" and nested(3) is {"a":{"a":{}}}.
    auto nested = [](int depth) {
        std::string s;
        for (int i = 1; i < depth; ++i) s += "{\"a\":";
        s += "{}";
        for (int i = 1; i < depth; ++i) s += "}";
        return s;
    };
    EXPECT_TRUE(srv::JsonCheck::isOneObject(nested(srv::JsonCheck::kMaxDepth)));
    // This text is whole and balanced, so its depth is the only ground for refusing it.
    EXPECT_FALSE(srv::JsonCheck::isOneObject(nested(srv::JsonCheck::kMaxDepth + 1)));
    EXPECT_FALSE(srv::JsonCheck::isOneObject(std::string(100000, '[')));
}

// A save as the client writes it passes, and so does every rendering JsonCpp makes of it.
TEST(JsonCheck, AcceptsWhatTheClientsWriterProduces) {
    // The name holds quotes and a tab, which the writers must escape for the text to pass, and the
    // list and the empty array bring in nested and empty containers.
    Json::Value save(Json::objectValue);
    save["gold"] = 1.5e12;
    save["user_name"] = "Hero \"One\" é\t";
    save["list"].append(Json::Value(Json::objectValue));
    save["list"].append(-7);
    save["empty"] = Json::Value(Json::arrayValue);
    // One writer spreads the object over indented lines, the other puts it on a single line; both
    // end with a line break, which must not count as something after the object.
    for (const std::string& text : {Json::StyledWriter().write(save), Json::FastWriter().write(save)})
        EXPECT_TRUE(srv::JsonCheck::isOneObject(text)) << text;
}

}  // namespace
