// Ad rewards by reward type, completed versus skipped views, and the cloud-save load.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "items/StoreCalls.h"
#include "platform/ActivityBridge.h"
#include "platform/AdScript.h"
#include "platform/PlatformRecorder.h"
#include "platform/UnityAds.h"
#include "tests/state/StoreFixture.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace state_test {
namespace {

// Drives dm's platform callbacks the way ads, cloud saves and activity calls would, and checks
// what reaches the player. For ads, setAdmobRewardType chooses the reward and a finished view
// grants it, either by calling reward directly or through UnityAds with scripted outcomes.
// Currencies are read back through the store or dm, and shown rewards as cells in C_REWARD_MGR.
// The reward manager, ad script, ad network, log and activity bridge are shared objects, so tests
// clear or reset them to keep state from leaking between cases.
class PlatformRewardsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        // Begins each test with an empty cell list, as several tests expect an exact number of
        // cells.
        C_REWARD_MGR::init()->deleteAll();
    }
    void TearDown() override {
        // These objects outlive the fixture, so scripted outcomes and cells must be cleared here
        // or the next test would meet them. The base TearDown runs last, after everything built on
        // top of it.
        C_REWARD_MGR::release();
        platform::AdScript::instance().reset();
        platform::UnityAds::instance().reset();
        StoreFixture::TearDown();
    }
    static std::vector<std::pair<int, int>> cells() {
        std::vector<std::pair<int, int>> out;
        for (C_Reward_Slot* s : C_REWARD_MGR::getInstance()->getSlotArrary())
            out.push_back({0, s->getAmount()});
        return out;
    }
};

TEST_F(PlatformRewardsTest, EachRewardTypeGrantsItsCurrencyCellAndQuest) {
    struct Case {
        int type;
        std::function<double()> value;
        double gain;
        // A value of -1 marks a type for which no quest counter is compared.
        int quest;
        int cellAmount;
    } cases[] = {
        {1, [] { return store::getGold(); }, 500, 26, 500},
        {2, [] { return store::getDia(); }, 20, 25, 20},
        {3, [] { return store::getPowerRoll(); }, 20, -1, 20},
        {4, [] { return store::getEnhanceRoll(); }, 10, -1, 10},
        {5, [] { return store::getManaStone(); }, 5, -1, 5},
        {6, [this] { return static_cast<double>(dm->getKeySilver()); }, 1, 26, 1},
        {7, [this] { return static_cast<double>(dm->getKeyGold()); }, 1, 26, 1},
    };
    for (const Case& c : cases) {
        // Drops the cell of the previous type, so the count of 1 below belongs to this case alone.
        C_REWARD_MGR::getInstance()->deleteAll();
        // The gain is taken as a difference, so the check does not depend on the balance the case
        // starts with.
        const double before = c.value();
        const int quest = c.quest > 0 ? dm->getQuest_Tutorial_Value(c.quest) : 0;
        // The arguments of reward are the same for each type; what is granted depends on the type
        // set here.
        dm->setAdmobRewardType(c.type);
        dm->reward("rewarded", "reward", 1);
        EXPECT_DOUBLE_EQ(c.value() - before, c.gain) << "type " << c.type;
        if (c.quest > 0) {
            EXPECT_GE(dm->getQuest_Tutorial_Value(c.quest), quest) << c.type;
        }
        ASSERT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 1) << c.type;
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getSlotArrary()[0]->getAmount(), c.cellAmount);
    }
}

TEST_F(PlatformRewardsTest, BonusTypesOnlySetTheirFlag) {
    struct Case { int type; std::function<bool()> flag; } cases[] = {
        {11, [this] { return dm->getIsAdExpReward(); }},
        {12, [this] { return dm->getIsAdGoldReward(); }},
        {13, [this] { return dm->getIsAdUpgradeStoneReward(); }},
        {14, [this] { return dm->getIsAdManaStoneReward(); }},
        {21, [this] { return dm->getIsAdResurrectionReward(); }},
    };
    for (const Case& c : cases) {
        dm->setAdmobRewardType(c.type);
        // Choosing the type must not raise the flag yet; only the finished view does.
        EXPECT_FALSE(c.flag());
        dm->reward("rewarded", "reward", 1);
        EXPECT_TRUE(c.flag()) << c.type;
    }
    EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 0);
    // A type with no reward behind it must also pass through without adding a cell.
    dm->setAdmobRewardType(99);
    dm->reward("rewarded", "reward", 1);
    EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 0);
}

TEST_F(PlatformRewardsTest, SkippedOrFailedViewsGrantNothing) {
    using FS = platform::UnityAdsListener::FinishState;
    struct Case { FS state; double gain; } cases[] = {{FS::SKIPPED, 0}, {FS::ERROR, 0}, {FS::COMPLETED, 500}};
    // Set once for all three views. The completed view comes last and still pays 500, so a skipped
    // or failed view does not use up the chosen type.
    dm->setAdmobRewardType(1);
    for (const Case& c : cases) {
        const double before = store::getGold();
        dm->unityAdsDidFinish("Rewarded_Android", c.state);
        EXPECT_DOUBLE_EQ(store::getGold() - before, c.gain) << c.state;
    }
}

TEST_F(PlatformRewardsTest, SkippedUnityAdThroughTheNetworkGrantsNothing) {
    dm->initAd();
    platform::UnityAds::instance().init("game", true);
    // Each ad plays for half a second, so advance(1.0) after show is enough for its outcome to
    // arrive.
    platform::AdScript::instance().setPlaySeconds(0.5f);
    // Outcomes are used in the order they are pushed: the first show is skipped and pays nothing,
    // the second completes and pays 20.
    platform::AdScript::instance().pushOutcome(platform::AdOutcome::SKIPPED);
    platform::AdScript::instance().pushOutcome(platform::AdOutcome::COMPLETED);
    dm->setAdmobRewardType(2);
    const double before = store::getDia();
    runScene();
    platform::UnityAds::instance().show("Rewarded_Android");
    advance(1.0);
    EXPECT_DOUBLE_EQ(store::getDia(), before);
    platform::UnityAds::instance().show("Rewarded_Android");
    advance(1.0);
    EXPECT_DOUBLE_EQ(store::getDia(), before + 20);
}

TEST_F(PlatformRewardsTest, KeysStayWithinNinetyNine) {
    // The setter cuts 200 down to 99, which puts the count at its ceiling before the reward
    // arrives.
    dm->setKeySilver(200, false);
    ASSERT_EQ(dm->getKeySilver(), 99);
    dm->setAdmobRewardType(6);
    dm->reward("rewarded", "reward", 1);
    EXPECT_EQ(dm->getKeySilver(), 99);
    // The reward is still shown as a cell, although the key count could not rise.
    EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 1);
}

TEST_F(PlatformRewardsTest, FirstCloudLoadRestoresTheCodeWithoutShowingIt) {
    // Both the success message and the absence of the code are checked in the log, so it must hold
    // nothing but the output of this load.
    eng::LogCapture::instance().clear();
    platform::SavedGame game{"RecoverKey", "SECRET-CODE-123"};
    dm->onLoadGameData(&game, "");
    EXPECT_STREQ(dm->getBackupCode(), "SECRET-CODE-123");
    EXPECT_TRUE(dm->getIsRecover());
    EXPECT_EQ(dm->getCloudLoadCount(), 1);
    EXPECT_TRUE(eng::LogCapture::instance().contains("load success"));
    // The code is restored to the store but must not be written to the log.
    EXPECT_FALSE(eng::LogCapture::instance().contains("SECRET-CODE-123"));
    // Later loads only report.
    platform::SavedGame other{"RecoverKey", "OTHER"};
    dm->onLoadGameData(&other, "");
    // The second load carries another code, and the first one must survive it.
    EXPECT_STREQ(dm->getBackupCode(), "SECRET-CODE-123");
    EXPECT_TRUE(eng::LogCapture::instance().contains("load data array error"));
}

TEST_F(PlatformRewardsTest, CloudLoadOutcomes) {
    platform::SavedGame named{"Other", "x"};
    dm->onLoadGameData(&named, "");
    // A saved game under another name still counts as a load, but restores nothing.
    EXPECT_EQ(dm->getCloudLoadCount(), 1);
    EXPECT_FALSE(dm->getIsRecover());
    eng::LogCapture::instance().clear();
    // A null game with an error text takes the first error path; a null game with an empty text,
    // below, takes the second.
    dm->onLoadGameData(nullptr, "broken");
    EXPECT_TRUE(eng::LogCapture::instance().contains("Load error 1"));
    EXPECT_TRUE(eng::LogCapture::instance().contains("load data fail"));
    dm->onLoadGameData(nullptr, "");
    EXPECT_TRUE(eng::LogCapture::instance().contains("Load error 2"));
    // A load was already counted above, so an empty result no longer means a new account. The same
    // call as the very first load does, as EmptyFirstLoadMarksANewAccount shows.
    EXPECT_FALSE(dm->getIsNewAccount());
}

TEST_F(PlatformRewardsTest, EmptyFirstLoadMarksANewAccount) {
    eng::LogCapture::instance().clear();
    dm->onLoadGameData(nullptr, "");
    EXPECT_TRUE(dm->getIsNewAccount());
    EXPECT_TRUE(eng::LogCapture::instance().contains("load data empty error"));
}

// The generic calls run a method only when the activity has one of that name and signature.
TEST_F(PlatformRewardsTest, GenericActivityCallsReachOnlyMethodsTheActivityHas) {
    auto& bridge = platform::ActivityBridge::instance();
    auto& recorder = platform::PlatformRecorder::instance();
    struct Case {
        const char* what;
        std::function<void()> call;
        const char* recorded;  // the activity method that ran, or nullptr
        // What the recorder keeps of the argument: a false bool appears as off, and the ten
        // characters of clipboard text appear only as their length.
        std::string detail;
    };
    const std::vector<Case> cases = {
        {"void", [&] { dm->jniVoid("openIronSourceRewardAd"); }, "openIronSourceRewardAd", ""},
        {"bool", [&] { dm->jniBool("setIsPush", false); }, "setIsPush", "off"},
        {"string", [&] { dm->jniString("setToastMessage", "hello"); }, "setToastMessage", "hello"},
        {"string keeps secrets out of the log", [&] { dm->jniString("setClipboardText", "CODE123456"); },
         "setClipboardText", "10 bytes"},
        {"unknown name", [&] { dm->jniVoid("noSuchMethod"); }, nullptr, ""},
        {"known name, other signature", [&] { dm->jniString("setIsPush", "true"); }, nullptr, ""},
        {"integer: the activity has none", [&] { dm->jniInteger("setIsPush", 1); }, nullptr, ""},
        {"double: the activity has none", [&] { dm->jniDouble("setIsPush", 1.0); }, nullptr, ""},
        {"a method the activity lacks", [&] {
             bridge.removeMethod("setToastMessage");
             dm->jniString("setToastMessage", "lost");
         }, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops toasts and recorded calls of the previous case, so each case is judged by its own
        // call.
        bridge.reset();
        recorder.clear();
        c.call();
        const auto calls = recorder.callsOf("activity");
        // For calls that match no method, success means that nothing was recorded at all.
        if (!c.recorded) {
            EXPECT_TRUE(calls.empty());
            continue;
        }
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].call, c.recorded);
        EXPECT_EQ(calls[0].detail, c.detail);
    }
    // The earlier hello toast went with the later resets, so an entry here could only come from
    // the last case, whose method had been removed.
    EXPECT_TRUE(bridge.toasts().empty());
    // The last case took a method off the shared bridge, and that change must not reach later
    // tests.
    bridge.reset();
}

}  // namespace
}  // namespace state_test
