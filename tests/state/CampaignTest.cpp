// The kingdom campaign's episodes and map types, the endless climb and its resets.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Walks the kingdom stages and the endless climb across their edges: episode borders, last stages,
// map types and resets. Starting stages are written into the store and read in by initDataAll(),
// because the stage setters add to the present value. Progress is then checked together with the
// quest values that follow it.
class CampaignTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    void kingdomAt(int stage) {
        json()->setIntegerForKey("stage_kingdom_num", stage, true);
        dm->initDataAll();
    }
};

TEST_F(CampaignTest, EpisodesClearOnceAsTheStageCrossesThem) {
    kingdomAt(239);
    // 239 + 1 = 240 crosses the border of episode 1.
    dm->setKingdomStageNum(1);
    EXPECT_EQ(dm->getKingdomStageNum(), 240);
    EXPECT_TRUE(dm->getIsEpisodeClear(1));
    EXPECT_EQ(dm->getEpisodeNum(), 1);
    EXPECT_EQ(dm->getQuest_Story_Value(4), 240);  // the episode stores the stage as that quest's value
    // Set to 0 so that a second clearing would be visible: stage 241 must leave it there.
    dm->setEpisodeNum(0);
    dm->setKingdomStageNum(1);
    EXPECT_EQ(dm->getEpisodeNum(), 0);  // episode 1 was cleared already
    EXPECT_EQ(dm->getQuest_Story_Value(4), 241);
    reload();
    EXPECT_EQ(dm->getKingdomStageNum(), 241);
    EXPECT_TRUE(dm->getIsEpisodeClear(1));
}

TEST_F(CampaignTest, PastTheLastStageStopsAtItWithoutTheEpisode) {
    kingdomAt(438);
    // 438 + 5 = 443 is past the end, so the stage stops at 440, but this step does not clear
    // episode 5.
    dm->setKingdomStageNum(5);
    EXPECT_EQ(dm->getKingdomStageNum(), 440);
    EXPECT_FALSE(dm->getIsEpisodeClear(5));
    EXPECT_FALSE(dm->getIsKingdomStageNumChange());
    // Adding nothing still runs the episode check, now with the stage at 440, and that clears it.
    dm->setKingdomStageNum(0);
    EXPECT_TRUE(dm->getIsEpisodeClear(5));
}

TEST_F(CampaignTest, MapTypeOfTheSelectedStage) {
    struct Case {
        int stage, type;
    };
    // Each map type covers 20 stages: 20 is still type 1, 21 starts type 2 and 401 starts type 21.
    // Stage 441 keeps the last type, while 0 and 500 fall back to 1.
    for (const Case& c : std::vector<Case>{{1, 1}, {20, 1}, {21, 2}, {40, 2}, {401, 21}, {420, 21}, {421, 22}, {440, 22},
                                           {441, 22}, {0, 1}, {500, 1}}) {
        dm->setSelectKnigdomStageNum(c.stage);
        EXPECT_EQ(dm->getKingdomMapType(), c.type) << c.stage;
    }
}

TEST_F(CampaignTest, EndlessClimbKeepsBestAndTotalsAndStopsAtTheTop) {
    json()->setIntegerForKey("stage_infinity_num", 3499, true);
    dm->initDataAll();
    dm->setStageInfinityNum(1);
    EXPECT_EQ(dm->getStageInfinityNum(), 3500);
    EXPECT_EQ(dm->getInfinityMax(), 3500);
    EXPECT_EQ(dm->getCumulativeInfinityValue(), 1);
    EXPECT_EQ(dm->getQuest_Story_Value(5), 3500);
    // At the top nothing is climbed, so the running total must stay at 1 too.
    dm->setStageInfinityNum(1);
    EXPECT_EQ(dm->getStageInfinityNum(), 3500);
    EXPECT_EQ(dm->getCumulativeInfinityValue(), 1);
    // 3500 - 3600 = -100 is raised to 1, and the best stage is kept.
    dm->setStageInfinityNum(-3600);  // sent back below the first stage
    EXPECT_EQ(dm->getStageInfinityNum(), 1);
    EXPECT_EQ(dm->getInfinityMax(), 3500);
    EXPECT_EQ(dm->getInfinityMapType(), 1);
    dm->setStageInfinityNum(250);
    EXPECT_EQ(dm->getInfinityMapType(), 3);
}

TEST_F(CampaignTest, ResetPaysSoulStonesAndSendsBackByTheUpgrade) {
    // Upgrade 0 scales the payment, upgrade 1 the stage kept (value = effect per level x level).
    const double per0 = dm->getXmlGameDouble("infinity_stage_upgrade", 1, 3);
    const double per1 = dm->getXmlGameDouble("infinity_stage_upgrade", 2, 3);
    // Dividing by the effect per level gives the level whose value is 100, and likewise 50 for
    // upgrade 1. The cast drops any fraction, so the assertion below confirms that 50 was really
    // reached.
    dm->setInfinityUpgradeLevel(0, static_cast<int>(100 / per0));
    dm->setInfinityUpgradeLevel(1, static_cast<int>(50 / per1));
    ASSERT_DOUBLE_EQ(dm->getInfinityUpgradeValue(1), 50);
    json()->setIntegerForKey("stage_infinity_num", 301, true);
    dm->initDataAll();
    // Read before the reset, since the payment depends on stage 301, which the reset gives up.
    // With upgrade 0 at 100 it equals the table's amount for that row.
    const double pay = dm->getSoulStoneValueFromReset();
    EXPECT_NEAR(pay, dm->getXmlGameDouble("infinity_reset", 301, 2), 1e-3);
    dm->setInfinityStageReset();
    // Upgrade 1 keeps 50 percent: half of 301 is 150.5, cut to 150.
    EXPECT_EQ(dm->getStageInfinityNum(), 150);
    EXPECT_EQ(dm->getCumulativeResetCount(), 1);
    EXPECT_DOUBLE_EQ(dm->getCumulativeSoulStone(), pay);
    EXPECT_EQ(dm->getQuest_Story_Value(6), 1);
    EXPECT_EQ(dm->getQuest_Daily_Value(1), 1);
    dm->setInfinityStageReset();  // the daily quest counts once
    EXPECT_EQ(dm->getQuest_Daily_Value(1), 1);
    // A reset without the upgrade returns to the first stage.
    dm->setInfinityUpgradeLevel(1, -dm->getInfinityUpgradeLevel(1));
    dm->setInfinityStageReset();
    EXPECT_EQ(dm->getStageInfinityNum(), 1);
}

}  // namespace
