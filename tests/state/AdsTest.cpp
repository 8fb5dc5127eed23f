// Ad counters, the ad reward, the install bonus and the free draws.
#include "engine/device/Device.h"
#include "platform/PlatformRecorder.h"
#include "tests/state/FakeLinks.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Drives the ad counters, the reward, the install bonus and the free draws with the UI and server
// replaced by fakes. The manager reports popups, sounds and auto-saves to those fakes, and the
// tests read them back from there. Tables are loaded before the links are set.
class AdsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        dm->setUiLink(&ui);
        dm->setServerLink(&server);
    }
    void TearDown() override {
        // Both fakes are members of this fixture and die with it, so the manager must let go of
        // their addresses first.
        dm->setUiLink(nullptr);
        dm->setServerLink(nullptr);
        StoreFixture::TearDown();
    }
    FakeUiLink ui;
    FakeServerLink server;
};

TEST_F(AdsTest, DailyCountStopsAtTwentyFiveAndCounterWraps) {
    json()->setIntegerForKey("ads_daily_count", 24, true);
    dm->initDataAll();
    // The setter adds: 24 + 3 would be 27 and stops at 25.
    dm->setAdsDailyCount(3);
    EXPECT_EQ(dm->getAdsDailyCount(), 25);
    dm->setAdsDailyCount(1);
    EXPECT_EQ(dm->getAdsDailyCount(), 25);
    dm->resetAdsDailyCount();
    EXPECT_EQ(dm->getAdsDailyCount(), 0);

    struct Case {
        int start, add, after;
    };
    // A sum of ten or more goes to 0 and carries no remainder: 7 + 4 = 11 gives 0, not 1, while 7
    // + 2 stays 9. The same wrap lets the loop below reach any start by adding ones.
    for (const Case& c : std::vector<Case>{{7, 4, 0}, {7, 2, 9}, {9, 1, 0}, {0, 3, 3}}) {
        while (dm->getAdCount() != c.start) dm->addAdCount(1);
        dm->addAdCount(c.add);
        EXPECT_EQ(dm->getAdCount(), c.after) << c.start << "+" << c.add;
    }
}

TEST_F(AdsTest, RewardGivesOneDiamondAtOnceAndPlaysItsSound) {
    dm->setReward();
    EXPECT_DOUBLE_EQ(dm->getDia(), 1);
    EXPECT_TRUE(dm->getIsAds());
    EXPECT_TRUE(dm->getIsAdsRewardSuccess());
    dm->setFail();
    EXPECT_TRUE(dm->getIsAdsRewardFail());
    EXPECT_EQ(ui.effects, (std::vector<std::string>{"sounds/healing.mp3", "sounds/miracle.mp3"}));
    reload();
    EXPECT_DOUBLE_EQ(dm->getDia(), 1);
}

TEST_F(AdsTest, InstallBonusOnceAtTwenty) {
    json()->setIntegerForKey("reward_suess_count", 19, true);
    // Counted beforehand because the list may already hold boxes; the test checks the difference.
    const size_t boxes = eng::Device::messageBoxes().size();
    platform::PlatformRecorder::instance().clear();
    dm->setRewardAdsSuccessCount(1);
    EXPECT_EQ(dm->getRewardAdsSuccessCount(), 20);
    EXPECT_TRUE(json()->getBoolForKey("reward_plus"));
    // The step from 19 to 20 earned the bonus. Going on to 21 must add neither a second box nor a
    // second activity call.
    dm->setRewardAdsSuccessCount(1);
    EXPECT_EQ(dm->getRewardAdsSuccessCount(), 21);
    EXPECT_EQ(eng::Device::messageBoxes().size(), boxes + 1);
    EXPECT_EQ(platform::PlatformRecorder::instance().callsOf("activity", "igawAdbrixRT").size(), 1u);
}

TEST_F(AdsTest, FreeDrawTypesPopupAndAutoSave) {
    struct Case {
        int type, gachaType;
        bool popup;
    };
    // The draw kind is the type minus 9: 10 gives 1, 15 gives 6 and 19 gives 10. Types 9 and 20,
    // outside that range, also end at 10. Popup 19 is expected for 10 and 15 but not from 16 on.
    const std::vector<Case> cases = {{10, 1, true}, {15, 6, true}, {16, 7, false}, {19, 10, false}, {20, 10, false},
                                     {9, 10, false}};
    int saves = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ui.popups.clear();
        dm->freeGacha(c.type);
        EXPECT_EQ(dm->getGachaType(), c.gachaType);
        EXPECT_EQ(ui.popups, c.popup ? std::vector<int>{19} : std::vector<int>{});
        // One auto-save is due per draw, even for the types out of range.
        EXPECT_EQ(server.autoSaves, ++saves);
    }
}

TEST_F(AdsTest, ShopGoldAmountOfARow) {
    EXPECT_DOUBLE_EQ(dm->getPurchaseGoldDest(1), dm->getXmlGameInt("shop", 1, 6));
    EXPECT_GT(dm->getPurchaseGoldDest(1), 0);
}

}  // namespace
