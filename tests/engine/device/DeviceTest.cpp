/*
 * Exercises the static Device calls: which URLs are accepted, how a language option becomes a code
 * and an enum value, and how requests show up in the harness JSON. Records and settings are static
 * and outlast a test, so tests that count records clear them first, and changed settings are put
 * back at the end.
 */
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/device/DeviceHarness.h"

using namespace eng;

namespace {

TEST(DeviceTest, OpenUrlNeedsASchemeAndIsRecorded) {
    Device::clearRecords();
    struct Case { const char* url; bool ok; } cases[] = {
        {"https://example.org/page", true}, {"market://details?id=x", true}, {"mailto:a@b.c", true},
        {"", false}, {"no scheme here", false}, {"://x", false}, {"1http://x", false}, {"http:", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Device::openURL(c.url), c.ok) << c.url;
    // Refused URLs are recorded too, with ok false, so the count matches all eight cases and index
    // 3 is the first refusal.
    ASSERT_EQ(Device::openedUrls().size(), std::size(cases));
    EXPECT_EQ(Device::openedUrls()[0].url, "https://example.org/page");
    EXPECT_FALSE(Device::openedUrls()[3].ok);
}

TEST(DeviceTest, LanguageCodeAndEnumeration) {
    struct Case { const char* option; const char* code; LanguageType type; } cases[] = {
        {"ko", "ko", LanguageType::KOREAN}, {"ko-KR", "ko", LanguageType::KOREAN},
        {"EN_us", "en", LanguageType::ENGLISH}, {"ja", "ja", LanguageType::JAPANESE},
        {"zh_TW", "zh", LanguageType::CHINESE}, {"xx", "xx", LanguageType::ENGLISH}, {"", "en", LanguageType::ENGLISH},
    };
    // The code is the lower-cased part before '-' or '_', so "EN_us" gives "en". An unknown "xx"
    // keeps its code but maps to ENGLISH.
    for (const auto& c : cases) {
        Device::setLanguageCode(c.option);
        EXPECT_EQ(Device::getCurrentLanguageCode(), c.code) << c.option;
        EXPECT_EQ(Device::getCurrentLanguage(), c.type) << c.option;
    }
    Device::setLanguageCode("en");
}

TEST(DeviceTest, HarnessStateShowsWhatTheGameAskedFor) {
    Device::clearRecords();
    Device::vibrate(0.3f);
    Device::showMessageBox("Network error", "Notice");
    Device::setKeepScreenOn(true);
    Json::Value v = deviceStateJson();
    ASSERT_EQ(v["vibrations"].size(), 1u);
    EXPECT_FLOAT_EQ(v["vibrations"][0].asFloat(), 0.3f);
    EXPECT_EQ(v["message_boxes"][0]["title"].asString(), "Notice");
    EXPECT_EQ(v["message_boxes"][0]["text"].asString(), "Network error");
    EXPECT_TRUE(v["keep_screen_on"].asBool());
    Device::setKeepScreenOn(false);
    Device::clearRecords();
}

}  // namespace
