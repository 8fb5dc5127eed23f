// The stage list's star chests: which glow, what a claim pays and writes, and the refusals.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/ProgressTimer.h"
#include "screens/stages/PopupStageList.h"
#include "tests/screens/stages/StagesFixture.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace screens_test {
namespace {

class StarRewardsTest : public StagesFixture {
protected:
    void SetUp() override {
        StagesFixture::SetUp();
        standIn(C_POPUP_MGR::POPUP_REWARD);
    }
    // Difficulty d of area `type` holds `stars` stars (three a stage, the rest on the last).
    void earn(int type, int d, int stars) {
        // A difficulty's stages start at index 10 * d. For 10 stars the loop writes 3, 3, 3 and 1
        // to the first four. Above 30 stars it would run into the indices of the next difficulty.
        for (int i = 0; stars > 0; ++i, stars -= 3) dm->setClearStageStar(type, d, 10 * d + i, std::min(stars, 3));
    }
    // Area and difficulty go into the store before the popup is built, since the list is handed
    // neither and takes both from there.
    PopupStageList* openList(int type, int d) {
        dm->setSelectStageType(type);
        dm->setStageDifficulty(type, d);
        return open<PopupStageList>(C_POPUP_MGR::POPUP_STAGE_LIST);
    }
    // Rows count from 1, four to an area: area 7 at difficulty 2 gives 2 + 28 - 3 = 27.
    static int row(int type, int d) { return d + 4 * type - 3; }
    // Expected payouts come from the table itself, so new amounts in it do not break the claims
    // tested here.
    int cell(int r, int c) { return dm->getXmlGameInt("stage_star_rewards", r, c); }
};

TEST_F(StarRewardsTest, ChestsBrightenAndGlowByTheStarsOfTheShownDifficulty) {
    struct Case {
        int stars;
        bool claimedTen;
        bool bright[3], glow[3];
    };
    // Nine stars is one short of the first tier and ten is exactly on it. With 25 stars and the
    // first chest claimed, that chest stays bright but loses its glow, which shows that the two
    // looks follow different rules.
    const Case cases[] = {{9, false, {false, false, false}, {false, false, false}},
                          {10, false, {true, false, false}, {true, false, false}},
                          {25, true, {true, true, false}, {false, true, false}},
                          {30, false, {true, true, true}, {true, true, true}}};
    int type = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.stars << " stars");
        earn(type, 0, c.stars);
        // The tier is named by its star count, 10, and not by the chest's position.
        if (c.claimedTen) dm->setIsStarRewardByStage(type, 0, 10, true);
        PopupStageList* list = openList(type, 0);
        // The bar is full at 30 stars, so 25 stars read 83.33 percent.
        EXPECT_NEAR(list->getChestBar(0)->getPercentage(), c.stars / 30.0f * 100, 0.01f);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(list->getChestIcon(0, k)->getOpacity(), c.bright[k] ? 255 : 100) << k;
            EXPECT_EQ(list->getChestGlow(0, k)->isVisible(), c.glow[k]) << k;
            EXPECT_TRUE(list->getChestIcon(0, k)->isTouchEnabled());
            EXPECT_FALSE(list->getChestIcon(1, k)->isVisible()) << "other difficulties hide theirs";
            EXPECT_FALSE(list->getChestIcon(1, k)->isTouchEnabled());
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        ++type;  // a fresh area for every case
    }
}

TEST_F(StarRewardsTest, AClaimPaysItsRowOnceAndOpensTheRewardList) {
    earn(1, 0, 10);
    PopupStageList* list = openList(1, 0);
    // Gold and diamonds are compared with their balance before the tap; the keys are compared with
    // the bare cell, which relies on a fresh store holding none.
    const double gold = dm->getGold(), dia = dm->getDia();
    list->getChestIcon(0, 0)->releaseUpEvent();
    EXPECT_TRUE(savedFile()["get_star_reward_stage01_0_10"].asBool());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + cell(1, 3));
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + cell(1, 4));
    EXPECT_EQ(dm->getKeySilver(), cell(1, 5));
    EXPECT_EQ(dm->getKeyGold(), cell(1, 6));
    // Four reward cells in the order of columns 3 to 6: gold, diamonds, silver keys, gold keys.
    ASSERT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 4);
    for (int g = 0; g < 4; ++g)
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getSlotArrary()[g]->getAmount(), cell(1, 3 + g)) << g;
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_REWARD), 1);
    EXPECT_EQ(topOf(C_POPUP_MGR::POPUP_REWARD)->getParent(), mainLayer);
    EXPECT_FALSE(list->getChestGlow(0, 0)->isVisible());
    EXPECT_EQ(list->getChestIcon(0, 0)->getOpacity(), 255);

    list->getChestIcon(0, 0)->releaseUpEvent();
    EXPECT_EQ(toasts("TEXT_REWARD_ALREADY"), 1);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + cell(1, 3)) << "paid once";
    // Ten stars miss the second tier at 20, so this tap must leave that tier's flag unset.
    list->getChestIcon(0, 1)->releaseUpEvent();
    EXPECT_EQ(toasts("TEXT_STAR_REWARD_NOT_ENOUGH"), 1);
    EXPECT_FALSE(savedFile()["get_star_reward_stage01_0_20"].asBool());
}

TEST_F(StarRewardsTest, RowsGoFourPerAreaInDifficultyOrder) {
    EXPECT_EQ(row(1, 0), 1);
    EXPECT_EQ(row(1, 3), 4);
    EXPECT_EQ(row(2, 0), 5);
    EXPECT_EQ(row(7, 2), 27);
    // The claim reads the row of the stored area and difficulty: area 7, difficulty 2, 20 stars.
    earn(7, 2, 20);
    PopupStageList* list = openList(7, 2);
    const double gold = dm->getGold();
    list->getChestIcon(2, 1)->releaseUpEvent();
    // A tier takes four columns from column 3 on, so the 20-star tier's gold stands in column 7.
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + cell(27, 7));
    EXPECT_TRUE(savedFile()["get_star_reward_stage07_2_20"].asBool());
}

TEST_F(StarRewardsTest, KeysStopAtNinetyNine) {
    dm->setKeySilver(98, false);
    dm->setKeyGold(99, false);
    earn(1, 0, 30);
    PopupStageList* list = openList(1, 0);
    list->getChestIcon(0, 2)->releaseUpEvent();
    // The 30-star tier starts at column 11, which puts its silver keys in column 13. With one key
    // or none due there, ending on 99 would not prove that the sum was cut.
    ASSERT_GT(cell(1, 13), 1);
    EXPECT_EQ(dm->getKeySilver(), 99);
    EXPECT_EQ(dm->getKeyGold(), 99);
    EXPECT_EQ(savedFile()["key_silver_value"].asInt(), 99);
}

TEST_F(StarRewardsTest, ABattleThatPassesATierLightsItWithinASecond) {
    earn(1, 0, 9);
    PopupStageList* list = openList(1, 0);
    EXPECT_FALSE(list->getChestGlow(0, 0)->isVisible());
    // One star on a fourth stage lifts the total from 9 to 10, the first tier.
    dm->setClearStageStar(1, 0, 3, 1);
    // This flag tells the open list that a battle has ended, and the second that follows gives its
    // periodic check time to see it.
    dm->setIsBattle1(true);
    advance(1.0);
    EXPECT_TRUE(list->getChestGlow(0, 0)->isVisible());
    EXPECT_NEAR(list->getChestBar(0)->getPercentage(), 100.0f / 3, 0.01f);
}

}  // namespace
}  // namespace screens_test
