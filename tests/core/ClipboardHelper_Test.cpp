/*
 * Checks that ClipboardHelper calls arrive at the platform's activity bridge with the right
 * arguments. Each test calls the helper and then reads back what the bridge kept, or what the
 * platform recorder logged about the call. Both are process-wide, so the fixture clears them
 * before a test and resets the bridge again afterwards. The last test takes methods away from the
 * bridge to see what callers get then.
 */
#include "core/ClipboardHelper.h"

#include <gtest/gtest.h>

#include "core/InterfaceJNI.h"
#include "platform/ActivityBridge.h"
#include "platform/PlatformRecorder.h"
#include "tests/support/EngineFixture.h"

namespace {

class ClipboardHelperTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        bridge().reset();
        platform::PlatformRecorder::instance().clear();
    }
    void TearDown() override {
        bridge().reset();
        EngineFixture::TearDown();
    }
    static platform::ActivityBridge& bridge() { return platform::ActivityBridge::instance(); }
};

TEST_F(ClipboardHelperTest, CallsReachTheActivityWithTheirArguments) {
    ClipboardHelper::copyStr("USER-1234");
    ClipboardHelper::pushClient("come back", 3600, 1);
    ClipboardHelper::pushClient("", 86400, 7);
    ClipboardHelper::setIsPush(false);
    ClipboardHelper::setUUID("acc-uuid");
    ClipboardHelper::setToastMessage("saved");
    // The second argument is shown above the first, joined by a line break.
    ClipboardHelper::setToastMessage("second line", "first line");
    // This delay is in milliseconds, two hours here, whereas pushClient above takes seconds.
    ClipboardHelper::setLocalPush("Title", "Text", 7200000);
    ClipboardHelper::setGoToGooglePlayStore("");
    ClipboardHelper::openIronSourceRewardAd();
    ClipboardHelper::setSingularRevenue("a", "b", "c", "d", 1, 2);

    EXPECT_EQ(InterfaceJNI::getClipboardText(), "USER-1234");
    ASSERT_EQ(bridge().pushes().size(), 2u);
    EXPECT_EQ(bridge().pushes()[0].seconds, 3600);
    EXPECT_EQ(bridge().pushes()[1].text, "") << "an empty text still schedules";
    EXPECT_EQ(bridge().pushes()[1].id, 7);
    EXPECT_FALSE(bridge().pushEnabled());
    EXPECT_EQ(bridge().accountUuid(), "acc-uuid");
    EXPECT_EQ(bridge().toasts(), (std::vector<std::string>{"saved", "first line\nsecond line"}));
    ASSERT_EQ(bridge().localPushes().size(), 1u);
    EXPECT_EQ(bridge().localPushes()[0].milliseconds, 7200000);
    EXPECT_EQ(bridge().storeOpens(), (std::vector<std::string>{""}));
    EXPECT_EQ(bridge().rewardAdsOpened(), 1);
    ASSERT_EQ(bridge().revenues().size(), 1u);
    EXPECT_EQ(bridge().revenues()[0].d, "d");
    EXPECT_EQ(bridge().revenues()[0].f, 2);
    EXPECT_FALSE(ClipboardHelper::getDeviceInfo().empty());
    // A UUID in text form has 32 hex digits and 4 hyphens, 36 characters. The "acc-uuid" set above
    // has 8, so setUUID does not change what getUUID returns, and repeated calls must agree.
    EXPECT_EQ(ClipboardHelper::getUUID().size(), 36u);
    EXPECT_EQ(ClipboardHelper::getUUID(), ClipboardHelper::getUUID());
}

TEST_F(ClipboardHelperTest, ClipboardAndAccountIdAreNotRecordedInTheClear) {
    ClipboardHelper::copyStr("BACKUP-CODE-XYZ");
    ClipboardHelper::setUUID("secret-uuid");
    for (const auto& c : platform::PlatformRecorder::instance().calls()) {
        EXPECT_EQ(c.detail.find("BACKUP-CODE-XYZ"), std::string::npos);
        EXPECT_EQ(c.detail.find("secret-uuid"), std::string::npos);
    }
    // Both calls must still be recorded, just without their values; otherwise the loop above could
    // pass on an empty list.
    EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("activity").size(), 2u);
}

TEST_F(ClipboardHelperTest, MissingMethodsGiveNotAvailableOrNothing) {
    const char* methods[] = {"getClipboardText", "getUUID", "getDeviceInfo", "setToastMessage", "setClientPush"};
    // These are the activity's own method names, so removing setClientPush is what disables
    // pushClient. Getters then answer "N / A", the other calls do nothing, and neither kind leaves
    // a record.
    for (const char* m : methods) bridge().removeMethod(m);
    EXPECT_EQ(InterfaceJNI::getClipboardText(), "N / A");
    EXPECT_EQ(ClipboardHelper::getUUID(), "N / A");
    EXPECT_EQ(ClipboardHelper::getDeviceInfo(), "N / A");
    ClipboardHelper::setToastMessage("x");
    ClipboardHelper::pushClient("x", 1, 1);
    EXPECT_TRUE(bridge().toasts().empty());
    EXPECT_TRUE(bridge().pushes().empty());
    EXPECT_TRUE(platform::PlatformRecorder::instance().callsOf("activity").empty());
}

}  // namespace
