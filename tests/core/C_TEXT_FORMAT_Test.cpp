#include "core/C_TEXT_FORMAT.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"

namespace {

using K = C_TEXT_FORMAT::Kind;

TEST(TextFormatTest, MatchingConversionsFormatLikePrintf) {
    struct Case {
        const char* format;
        std::vector<C_TEXT_FORMAT::Arg> args;
        const char* expected;
    } cases[] = {
        {"Stage %d cleared", {3}, "Stage 3 cleared"},
        {"%s joined (%d)", {"knight", 7}, "knight joined (7)"},
        {"%.1f%%", {12.345}, "12.3%"},
        {"%02d:%02d", {5, 7}, "05:07"},
        {"%5s|%-5s|", {"ab", "cd"}, "   ab|cd   |"},
        {"%ld and %lld and %hd", {1L, 2LL, 3}, "1 and 2 and 3"},
        {"%x %X %o %u", {255, 255, 8, 4}, "ff FF 10 4"},
        {"%c", {'A'}, "A"},
        {"%f", {0.5}, "0.500000"},
        {"%e", {1000.0}, "1.000000e+03"},
        {"100%% sure", {}, "100% sure"},
        {"no conversions", {}, "no conversions"},
        {"%s", {std::string(3000, 'x')}, nullptr},  // longer than any fixed buffer
    };
    for (const auto& c : cases) {
        std::string out = C_TEXT_FORMAT::format(c.format, c.args);
        if (c.expected) EXPECT_EQ(out, c.expected) << c.format;
        else EXPECT_EQ(out, std::string(3000, 'x'));
    }
}

TEST(TextFormatTest, MismatchedOrRefusedTextsShowAsTheirOwnText) {
    eng::LogCapture::instance().setEcho(false);
    struct Case {
        const char* format;
        std::vector<C_TEXT_FORMAT::Arg> args;
    } cases[] = {
        {"%d", {}},                    // missing argument
        {"%d", {1, 2}},                // extra argument
        {"%d", {"text"}},              // wrong kind
        {"%s", {5}},                   // a number where the text expects a string
        {"%f", {5}},                   // an integer where the text expects a double
        {"%d", {2.5}},                 // a double where the text expects an integer
        {"%n", {1}},                   // writes through a pointer: never
        {"%p", {1}},
        {"%*d", {3, 4}},               // width from the arguments
        {"%1$d", {1}},                 // argument numbers
        {"%q", {1}},                   // unknown
        {"50%", {}},                   // lone percent at the end
        {"%99999d", {1}},              // absurd width
        {"%.99999f", {1.0}},           // absurd precision
    };
    for (const auto& c : cases) EXPECT_EQ(C_TEXT_FORMAT::format(c.format, c.args), c.format) << c.format;
    // A text is reported once a process: a text of this run's own is reported whatever ran before.
    static int run = 0;
    const std::string own = "%n (run " + std::to_string(++run) + ")";
    EXPECT_EQ(C_TEXT_FORMAT::format(own, {1}), own);
    EXPECT_TRUE(eng::LogCapture::instance().contains("text format does not match its arguments: \"" + own + "\""));
}

TEST(TextFormatTest, ConversionsListTheArgumentKinds) {
    std::vector<K> kinds;
    ASSERT_TRUE(C_TEXT_FORMAT::conversions("%s won %d gold in %.2f s (100%%)", kinds));
    EXPECT_EQ(kinds, (std::vector<K>{K::String, K::Int, K::Double}));
    EXPECT_TRUE(C_TEXT_FORMAT::matches("%d/%d", {K::Int, K::Int}));
    EXPECT_FALSE(C_TEXT_FORMAT::matches("%d/%d", {K::Int}));
    EXPECT_FALSE(C_TEXT_FORMAT::conversions("%n", kinds));
}

}  // namespace
