/*
 * Drives the platform singletons for ads and sign-in through listeners that count or store
 * callbacks, then compares the results with what each test scripted. A test registers its
 * listener, queues an outcome, starts the request and steps the engine before it checks anything.
 * The singletons outlive a test, so the fixture resets them before each one.
 */
#include <gtest/gtest.h>

#include "platform/AdMob.h"
#include "platform/AdScript.h"
#include "platform/PlatformRecorder.h"
#include "platform/PlayServices.h"
#include "platform/UnityAds.h"
#include "tests/support/EngineFixture.h"

using namespace platform;

namespace {

struct AdListener : AdMobListener, UnityAdsListener {
    int rewards = 0, dismissed = 0, failed = 0;
    // Kept in arrival order, so a test can match each finish to the show that caused it.
    std::vector<FinishState> finishes;
    void reward(const std::string&, const std::string&, double) override { ++rewards; }
    void adViewDidDismissScreen(const std::string&) override { ++dismissed; }
    void adViewDidFailToReceiveAdWithError(const std::string&, const std::string&) override { ++failed; }
    void unityAdsDidFinish(const std::string&, FinishState s) override { finishes.push_back(s); }
};

class PlatformStandInTest : public testing_support::EngineFixture {
protected:
    // The base fixture is set up first. The recorder is cleared last, so anything recorded during
    // the resets is dropped too.
    void SetUp() override {
        EngineFixture::SetUp();
        AdMob::instance().reset();
        UnityAds::instance().reset();
        AdScript::instance().reset();
        PlayServices::instance().reset();
        PlatformRecorder::instance().clear();
    }
};

TEST_F(PlatformStandInTest, AdMobRewardsOnlyACompletedViewAfterThePlayTime) {
    AdListener l;
    AdMob::instance().setListener(&l);
    AdScript::instance().setPlaySeconds(1.0f);
    struct Case { AdOutcome outcome; int rewards, dismissed, failed; };
    for (const Case& c : {Case{AdOutcome::COMPLETED, 1, 1, 0}, Case{AdOutcome::SKIPPED, 0, 1, 0},
                          Case{AdOutcome::FAILED, 0, 0, 1}}) {
        // Assigning in place zeroes the counts while the registered pointer stays valid.
        l = AdListener{};
        AdMob::instance().cache("rewarded");
        step(1);
        AdScript::instance().pushOutcome(c.outcome);
        AdMob::instance().show("rewarded");
        // 30 steps fall short of the one-second play time; the 40 that follow bring the total to
        // 70 and pass it.
        step(30);
        EXPECT_EQ(l.rewards, 0) << "nothing before the ad has played";
        step(40);
        EXPECT_EQ(l.rewards, c.rewards);
        EXPECT_EQ(l.dismissed, c.dismissed);
        EXPECT_EQ(l.failed, c.failed);
        EXPECT_FALSE(AdMob::instance().isShowing());
    }
}

TEST_F(PlatformStandInTest, AdMobShowWithoutACachedAdFails) {
    AdListener l;
    AdMob::instance().setListener(&l);
    // Nothing was cached after the fixture's reset, so the request must end in one failure and no
    // reward.
    AdMob::instance().show("rewarded");
    step(2);
    EXPECT_EQ(l.failed, 1);
    EXPECT_EQ(l.rewards, 0);
}

TEST_F(PlatformStandInTest, UnityAdsReportsTheScriptedFinishState) {
    AdListener l;
    UnityAds::instance().setListener(&l);
    UnityAds::instance().init("game", true);
    AdScript::instance().setPlaySeconds(0.5f);
    // One outcome is queued for two shows: the first uses up SKIPPED, and the second finds the
    // queue empty and finishes as COMPLETED.
    AdScript::instance().pushOutcome(AdOutcome::SKIPPED);
    UnityAds::instance().show("Rewarded_Android");
    advance(1);
    UnityAds::instance().show("Rewarded_Android");
    advance(1);
    ASSERT_EQ(l.finishes.size(), 2u);
    EXPECT_EQ(l.finishes[0], UnityAdsListener::SKIPPED);
    EXPECT_EQ(l.finishes[1], UnityAdsListener::COMPLETED);
}

struct GamesListener : PlayServicesListener {
    std::vector<int> statuses;
    int loads = 0;
    bool delivered = false;
    std::string data, error;
    void onConnectionStatusChanged(int s) override { statuses.push_back(s); }
    void onLoadGameData(const SavedGame* g, const std::string& e) override {
        ++loads;
        delivered = g != nullptr;
        // A null save empties the text, so data from an earlier load can't pass for a new result.
        data = g ? g->data : "";
        error = e;
    }
};

TEST_F(PlatformStandInTest, SignInFollowsTheScriptAndCloudSavesPersistInTheWritableFolder) {
    GamesListener l;
    auto& ps = PlayServices::instance();
    ps.setListener(&l);
    // The refusal covers one sign-in only: the first call reports SIGN_IN_FAILED, the second
    // CONNECTED.
    ps.setNextSignInResult(false);
    ps.signIn();
    step(1);
    ps.signIn();
    step(1);
    EXPECT_EQ(l.statuses, (std::vector<int>{PlayServices::SIGN_IN_FAILED, PlayServices::CONNECTED}));
    ps.saveGameData("RecoverKey", "ABCDEFGHJK");
    step(1);
    ps.loadGameData("RecoverKey");
    step(1);
    EXPECT_TRUE(l.delivered);
    EXPECT_EQ(l.data, "ABCDEFGHJK");
    // No save exists under this key, so the load must turn delivered back to false after the
    // successful one.
    ps.loadGameData("Other");
    step(1);
    EXPECT_FALSE(l.delivered);
    // The backup code is never written to the log.
    for (const auto& c : PlatformRecorder::instance().calls()) EXPECT_EQ(c.detail.find("ABCDEFGHJK"), std::string::npos);
}

}  // namespace
