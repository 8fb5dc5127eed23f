/*
 * Checks digit grouping, number and time formatting, local clock text and stored preferences. The
 * fixture starts the engine fixture first and then takes the shared object from init, and the
 * formatting tests call through that pointer. Most of them walk a table of inputs and expected
 * texts. The date test pins the engine clock beforehand, while the preference test goes through
 * the CustomPrefs wrapper, which is in place once init has run.
 */
#include "core/C_STATIC_CLASS.h"

#include <gtest/gtest.h>

#include "core/CustomPrefs.h"
#include "engine/core/Clock.h"
#include "tests/support/EngineFixture.h"

namespace {

class StaticClassTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        s = C_STATIC_CLASS::init();
    }
    C_STATIC_CLASS* s = nullptr;
};

TEST_F(StaticClassTest, InitCreatesOnceAndMakesThePrefsWrapper) {
    // SetUp has already called init, so this second call must hand back the same object rather
    // than make another.
    EXPECT_EQ(C_STATIC_CLASS::init(), s);
    EXPECT_EQ(C_STATIC_CLASS::getInstance(), s);
    EXPECT_NE(CustomPrefs::getInstance(), nullptr);
}

TEST_F(StaticClassTest, Separators) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"1234567", "1,234,567"}, {"123", "123"}, {"1000", "1,000"}, {"", ""}, {"1", "1"},
        {"123456", "123,456"}, {"2147483647", "2,147,483,647"}, {"-1000", "-1,000"}, {"-123", "-123"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, because the reference form below changes it. Groups are
        // counted from the right and a leading minus is not a digit: "-123" stays whole, while
        // "-1000" becomes "-1,000".
        std::string text = c.in;
        EXPECT_EQ(s->insert_separator(&text, ',', 3), c.out) << c.in;
        EXPECT_EQ(text, c.in) << "the pointer form leaves its text alone";
        EXPECT_EQ(s->insert_separator(text, ',', 3), c.out) << c.in;
        EXPECT_EQ(text, c.out) << "the reference form edits in place";
    }
    std::string digits = "1234567";
    EXPECT_EQ(s->insert_separator(&digits, '.', 2), "1.23.45.67");
    EXPECT_EQ(s->insert_separator(&digits, ',', 0), "1234567") << "a group below 1 must not loop forever";
    EXPECT_EQ(s->insert_separator(&digits, ',', -3), "1234567");
}

TEST_F(StaticClassTest, SeparatorsLeaveTheFractionOut) {
    struct Case {
        const char* in;
        int tail;
        const char* out;
    } cases[] = {
        {"1234567.89", 3, "1,234,567.89"}, {"1000.5", 2, "1,000.5"}, {"999.99", 3, "999.99"},
        {"12", 5, "12"}, {"1234", 0, "1,234"},
    };
    // The tail is the number of closing characters kept out of the grouping, the point included:
    // for "1234567.89" a tail of 3 sets ".89" aside and groups "1234567". A tail longer than the
    // text, as with "12" and 5, gives the text back unchanged.
    for (const auto& c : cases) {
        std::string text = c.in;
        EXPECT_EQ(s->insert_separator_float(&text, ',', 3, c.tail), c.out) << c.in;
    }
}

TEST_F(StaticClassTest, NumbersAndTimes) {
    EXPECT_EQ(s->intToString(0), "0");
    EXPECT_EQ(s->intToString(-42), "-42");
    // The width counts the minus sign, so -5 at width 3 gets one zero, "-05". A value already as
    // wide as asked is never cut.
    struct Pad {
        int v, width;
        const char* out;
    } pads[] = {{5, 2, "05"}, {123, 2, "123"}, {0, 3, "000"}, {7, 0, "7"}, {-5, 3, "-05"}, {-50, 2, "-50"}};
    for (const auto& p : pads) EXPECT_EQ(s->intToString(p.v, p.width), p.out) << p.v << "/" << p.width;

    // The largest unit in each format takes the overflow. 90061 seconds is 86400 + 3600 + 60 + 1,
    // which reads as 1501 minutes, as 25 hours, or as 1 day and 1 hour.
    struct Time {
        int secs;
        const char *mmss, *hhmmss, *days;
    } times[] = {
        {0, "00:00", "00:00:00", "00d 00:00:00"},
        {59, "00:59", "00:00:59", "00d 00:00:59"},
        {3600, "60:00", "01:00:00", "00d 01:00:00"},
        {7507, "125:07", "02:05:07", "00d 02:05:07"},
        {3725, "62:05", "01:02:05", "00d 01:02:05"},
        {90061, "1501:01", "25:01:01", "01d 01:01:01"},
        {360000, "6000:00", "100:00:00", "04d 04:00:00"},
    };
    for (const auto& t : times) {
        EXPECT_EQ(s->intToTimeFormat(t.secs), t.mmss) << t.secs;
        EXPECT_EQ(s->intToTimeFormat1(t.secs), t.hhmmss) << t.secs;
        EXPECT_EQ(s->intToTimeFormat2(t.secs), t.days) << t.secs;
    }
}

TEST_F(StaticClassTest, LocalDateAndTimeAreUnpadded) {
    // The expected texts are in UTC, so the zone has to be set, and tzset has to apply it, before
    // local time is read.
    setenv("TZ", "UTC", 1);
    tzset();
    eng::Clock::instance().pin(1709629507);  // 2024-03-05 09:05:07 UTC
    EXPECT_EQ(s->getCurrentDate(), "2024/3/5");
    EXPECT_EQ(s->getCurrentTime(), "9:5:7");
    // tm_year counts from 1900, so 2024 reads as 124.
    EXPECT_EQ(s->getLocalTime()->tm_year, 124);
}

TEST_F(StaticClassTest, PrefsForwardToTheEngineStore) {
    CustomPrefs* p = CustomPrefs::getInstance();
    p->setIntegerForKey("volume", 7);
    p->setStringForKey("name", "x");
    p->setBoolForKey("on", true);
    p->setDoubleForKey("d", 0.25);
    p->setFloatForKey("f", 1.5f);
    EXPECT_EQ(p->getIntegerForKey("volume"), 7);
    EXPECT_EQ(p->getStringForKey("name"), "x");
    EXPECT_TRUE(p->getBoolForKey("on"));
    // 0.25 and 1.5 are exact in binary, so plain equality holds here.
    EXPECT_EQ(p->getDoubleForKey("d"), 0.25);
    EXPECT_EQ(p->getFloatForKey("f"), 1.5f);
}

}  // namespace
