// The victory screens: what they pay at opening, the counting labels, the experience bar through
// level-ups, the stars, the materials, the guide quests, the buttons, the video bonus and the
// collection roll, and the day dungeon's twin.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "engine/visuals/SpriteFrameCache.h"
#include "platform/AdMob.h"
#include "platform/UnityAds.h"
#include "screens/stages/PopupClearResult.h"
#include "screens/stages/PopupClearWeekDungeon.h"
#include "tests/screens/stages/StagesFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "ui/C_REWARD_MGR.h"

namespace screens_test {
namespace {

// Opens the victory popups over a prepared run and follows them frame by frame, at 60 frames a
// second. A test first puts the run's gains, stage and flags into dm, since the popup pays them as
// it opens; only then does it step frames to watch the labels, bar and stars catch up. Many times
// come in pairs just before and after an event, which pins its moment. The ad services are
// singletons that outlive a test, so the set-up resets them, or an ad cached by one test would be
// ready in the next.
class ClearResultTest : public StagesFixture {
protected:
    void SetUp() override {
        StagesFixture::SetUp();
        hero = dm->getCharacterType();
        dm->resetExp(hero);  // a started hero: level 1, no experience
        // Stage 4 of type 1 counts no guide quest, so tests that keep this default leave the quest
        // values alone.
        dm->setSelectStageType(1);
        dm->setSelectStageNum(4);
        platform::AdMob::instance().reset();
        platform::UnityAds::instance().reset();
    }
    PopupClearResult* openResult() {
        result = open<PopupClearResult>(C_POPUP_MGR::POPUP_CLEAR_RESULT, bgLayer);
        return result;
    }
    std::string shown(int kind) const { return result->getValueLabel(kind)->getString(); }
    // Runs the frames up to `seconds` after opening.
    void until(double seconds) {
        // Turns an absolute time into the frames still to run, rounded to the nearest: until(2.0)
        // reaches frame 120, then until(2.05) reaches 123 and steps 3. A time already passed gives
        // zero or less and steps nothing.
        const int frames = static_cast<int>(seconds * 60 + 0.5) - m_frames;
        if (frames > 0) step(frames);
        m_frames += std::max(frames, 0);
    }

    int hero = 0;
    PopupClearResult* result = nullptr;

private:
    // Counts frames for the whole test and openResult does not reset it, so until() means seconds
    // after opening only for a popup opened before the first call.
    int m_frames = 0;
};

TEST_F(ClearResultTest, TheRunsAmountsArePaidAtOnceAndCountedUp) {
    dm->addInGameGold(12345);
    dm->addInGameEnhanceRoll(30);
    dm->addInGameManaStone(7);
    // 40 stays below the 100 that level 1 needs, so no level-up mixes into this run.
    dm->setInGameExp(40);
    const double gold = dm->getGold();
    openResult();
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 12345) << "paid before any count";
    for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(k), "+0");
    until(0.8);
    EXPECT_NE(shown(PopupClearResult::BONUS_GOLD), "+12,345") << "still counting";
    until(2.1);
    EXPECT_EQ(shown(PopupClearResult::BONUS_GOLD), "+12,345");
    EXPECT_EQ(shown(PopupClearResult::BONUS_UPGRADE_STONE), "+30");
    EXPECT_EQ(shown(PopupClearResult::BONUS_MANA_STONE), "+7");
    EXPECT_EQ(shown(PopupClearResult::BONUS_EXP), "+40");
    EXPECT_EQ(dm->getComboMax(), 0);
    EXPECT_EQ(dm->getStagePlayTime(), 0) << "a replay starts from zero";
}

TEST_F(ClearResultTest, ARunWithNothingShowsZeroes) {
    openResult();
    until(2.1);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(shown(k), "+0") << k;
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_LEVEL_UP), 0);
}

TEST_F(ClearResultTest, OneLevelFillsTheBarRaisesTheLabelAndOpensTheLevelUp) {
    ASSERT_EQ(dm->getLevel(hero), 1);
    // Level 1 takes 100 of the 150, and the remaining 50 of 146 is 34.2 percent. The bar first
    // runs to full, the label changes between 2.05 and 2.15 seconds, and the bar then refills to
    // that percent.
    dm->setInGameExp(150);  // level 2 with 50 of 146
    openResult();
    EXPECT_EQ(result->getLevelLabel()->getString(), "Lv.01");
    until(2.0);
    EXPECT_NEAR(result->getBarPercent(), 100, 0.01) << "full by 2.0 s";
    until(2.05);
    EXPECT_EQ(result->getLevelLabel()->getString(), "Lv.01");
    until(2.15);
    EXPECT_EQ(result->getLevelLabel()->getString(), "Lv.02");
    until(3.2);
    EXPECT_NEAR(result->getBarPercent(), 50 * 100.0 / 146, 0.05) << "refilled to the new percent";
    until(3.55);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_LEVEL_UP), 0);
    until(3.65);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_LEVEL_UP), 1);
    EXPECT_EQ(topOf(C_POPUP_MGR::POPUP_LEVEL_UP)->getParent(), dm->getGameSceneLayer());
    EXPECT_FALSE(dm->getIsLevelUp());
}

TEST_F(ClearResultTest, ThreeLevelsStepOnceASecond) {
    // Levels 1 to 3 take 100, 146 and 204, which makes 450 and leaves 10. Each further level adds
    // one second, so the popup that opened near 3.6 seconds after one level opens near 5.6 after
    // three.
    dm->setInGameExp(460);  // level 4 with 10 of 274
    openResult();
    const struct {
        double at;
        const char* label;
    } steps[] = {{2.05, "Lv.01"}, {2.15, "Lv.02"}, {3.15, "Lv.03"}, {4.15, "Lv.04"}};
    for (const auto& s : steps) {
        until(s.at);
        EXPECT_EQ(result->getLevelLabel()->getString(), s.label) << s.at;
    }
    until(5.55);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_LEVEL_UP), 0);
    until(5.65);
    EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_LEVEL_UP), 1);
    EXPECT_EQ(result->getLevelUpCount(), 0);
}

TEST_F(ClearResultTest, MaterialsShowWhatTheRunGained) {
    // Each triple is row, column and value: row 4 lists material 5 in column 30 and material 7 in
    // column 31. Only 5 is gained, so slot 0 is bright with a count, slot 1 is faded, and slot 2,
    // with no material, has id 0 and cannot be pressed.
    stageTable(1, 4, {{4, 30, 5}, {4, 31, 7}});
    dm->setInGameGrocery(5, 3);
    openResult();
    EXPECT_EQ(result->getGroceryId(0), 5);
    EXPECT_EQ(result->getGroceryCountLabel(0)->getString(), "x3");
    EXPECT_EQ(result->getGroceryIcon(0)->getOpacity(), 255);
    EXPECT_EQ(result->getGroceryIcon(1)->getOpacity(), 50) << "listed but not gained";
    EXPECT_FALSE(result->getGroceryCountLabel(1)->isVisible());
    EXPECT_EQ(result->getGroceryId(2), 0);
    EXPECT_FALSE(result->getGroceryButton(2)->isTouchEnabled());
}

TEST_F(ClearResultTest, TheFirstAreasFirstStagesCountGuideQuests) {
    struct Case {
        int type, number, quest;
    };
    // A quest of -1 matches none of the three numbers, so all must stay 0. The other rows also
    // prove that a stage counts its own quest and not the other two.
    const Case cases[] = {{1, 1, 8}, {1, 2, 28}, {1, 3, 32}, {1, 4, -1}, {2, 1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "-" << c.number);
        dm->resetQuest_Tutorial();
        dm->setSelectStageType(c.type);
        dm->setSelectStageNum(c.number);
        openResult();
        for (int q : {8, 28, 32}) EXPECT_EQ(dm->getQuest_Tutorial_Value(q), q == c.quest ? 1 : 0) << q;
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(ClearResultTest, StarsLandForEveryMissionEverDone) {
    // Columns 28 and 29 hold the numbers of the second and third missions, here 3 and 0, which
    // choose the texts ending in 03 and 00. Number 0 has a text of its own and does not mean an
    // empty line.
    stageTable(1, 4, {{4, 28, 3}, {4, 29, 0}});
    dm->setSelectStageNum(4);
    dm->setClearStageStarMission02(1, 0, 4);
    openResult();
    until(0.45);
    EXPECT_EQ(result->getStarFilled(0)->getOpacity(), 0);
    until(2.2);
    EXPECT_EQ(result->getStarFilled(0)->getOpacity(), 255);
    EXPECT_EQ(result->getStarFilled(1)->getOpacity(), 255) << "mission 2 from an earlier clear";
    EXPECT_EQ(result->getStarFilled(2)->getOpacity(), 0);
    EXPECT_EQ(result->getMissionLabel(0)->getTextColor().r, 228);
    EXPECT_EQ(result->getMissionLabel(2)->getTextColor().r, 150);
    EXPECT_EQ(result->getMissionLabel(1)->getString(), text("TEXT_STAGE_STAR_MISSION_03"));
    EXPECT_EQ(result->getMissionLabel(2)->getString(), text("TEXT_STAGE_STAR_MISSION_00")) << "mission number 0";
}

// The stars as the frame shows them: each earned one filled over its frame, the one not earned
// an empty frame (the first area's second stage, its second mission done).
TEST_F(ClearResultTest, ATwoStarClearShowsTwoFilledStarsAndOneEmptyFrame) {
    // The sheet is loaded before the popup opens and the test stops here without it, because the
    // look of each star is compared, not just its opacity.
    ASSERT_TRUE(eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_enter_result.plist"));
    dm->setSelectStageNum(2);
    dm->setClearStageStarMission02(1, 0, 2);
    openResult();
    until(2.2);
    const StarLook expected[3] = {StarLook::FILLED, StarLook::FILLED, StarLook::EMPTY_FRAME};
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(result->getStarFilled(k)->getOpacity(), k < 2 ? 255 : 0);
        EXPECT_EQ(starLook(result->getStarFilled(k)), expected[k]);
    }
}

TEST_F(ClearResultTest, TheButtonsHandTheirTagsToTheScene) {
    openResult();
    std::vector<int> tags;
    result->setCallBackFunc2([&tags](eng::Ref*, int tag) { tags.push_back(tag); });
    for (int tag : {4, 3, 5}) result->getButton(tag)->releaseUpEvent();
    EXPECT_EQ(tags, (std::vector<int>{4, 3, 5}));
}

TEST_F(ClearResultTest, TheLevelBarAndCountsEachKeepTheirOwnRoomOnTheirPills) {
    using testing_support::boxesMeet;
    using testing_support::boxOf;
    using testing_support::insideOf;
    openResult();
    // The widest level the label shows, and amounts of a long run.
    result->getLevelLabel()->setString("Lv.99");
    // Set by hand to wide texts; no frames are stepped afterwards, so the counting cannot
    // overwrite them before the boxes are measured.
    for (int k = 0; k < 4; ++k) result->getValueLabel(k)->setString("+99,999");
    eng::Node* box = result->getVictoryBox();
    eng::Node* expPill = result->getRewardPill(PopupClearResult::BONUS_EXP);
    eng::Node* barBack = box->getChildByName("result_exp_bar_back");
    ASSERT_TRUE(barBack);
    eng::Node* level = result->getLevelLabel();
    for (eng::Node* part : {level, barBack, static_cast<eng::Node*>(result->getExpBar())})
        EXPECT_TRUE(insideOf(part, expPill)) << part->getName() << " " << boxOf(part) << " off " << boxOf(expPill);
    for (eng::Node* bar : {barBack, static_cast<eng::Node*>(result->getExpBar())})
        EXPECT_FALSE(boxesMeet(level, bar)) << boxOf(level) << " meets " << boxOf(bar);
    const auto& parts = box->getChildren();
    EXPECT_GT(std::find(parts.begin(), parts.end(), level), std::find(parts.begin(), parts.end(), expPill))
        << "the label is drawn over its pill";
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        eng::Node* pill = result->getRewardPill(k);
        eng::Node* count = result->getAdBonusLabel(k);
        EXPECT_TRUE(insideOf(count, pill)) << boxOf(count) << " off " << boxOf(pill);
        EXPECT_FALSE(boxesMeet(count, result->getValueLabel(k))) << boxOf(count) << " meets "
                                                                  << boxOf(result->getValueLabel(k));
    }
    EXPECT_FALSE(boxesMeet(result->getAdBonusLabel(PopupClearResult::BONUS_EXP), barBack));
    EXPECT_EQ(testing_support::labelsUnderButtons(box), std::vector<std::string>{});
}

TEST_F(ClearResultTest, TheGoldBonusPaysFourTimesMoreOnceWithRemoveAds) {
    dm->addInGameGold(1000);
    dm->setRemoveAds(true);
    dm->setIsServerConnect(true);
    openResult();
    until(2.1);
    // Read after opening has already paid the run's 1000, so the difference is the bonus alone: 4
    // × 1000 = 4000, and the label ends at 5,000.
    const double gold = dm->getGold();
    result->getAdButton(PopupClearResult::BONUS_GOLD)->releaseUpEvent();
    // Only the pressed button hides at once. The grant comes at a later poll, and then all four
    // buttons and their bonus labels go, so the other amounts can no longer be multiplied on this
    // result.
    EXPECT_FALSE(result->getAdButton(PopupClearResult::BONUS_GOLD)->isVisible());
    EXPECT_TRUE(result->getAdButton(PopupClearResult::BONUS_EXP)->isVisible()) << "until the grant";
    until(2.7);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 4000) << "granted at the next poll";
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(result->getAdButton(k)->isVisible()) << k;
        EXPECT_FALSE(result->getAdBonusLabel(k)->isVisible()) << k;
    }
    until(5.5);
    EXPECT_EQ(shown(PopupClearResult::BONUS_GOLD), "+1,000") << "the recount starts 3 s after the grant";
    until(6.8);
    EXPECT_EQ(shown(PopupClearResult::BONUS_GOLD), "+5,000");
    until(8);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 4000) << "once";
    EXPECT_FALSE(dm->getIsAdGoldReward());
}

TEST_F(ClearResultTest, WithoutTheServerNoVideoStarts) {
    dm->setRemoveAds(true);
    // Having ads removed is not enough: without the connection the press is refused, so the button
    // stays and the reward flag stays down.
    dm->setIsServerConnect(false);
    openResult();
    result->getAdButton(PopupClearResult::BONUS_GOLD)->releaseUpEvent();
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"Server connect error!"});
    EXPECT_TRUE(result->getAdButton(PopupClearResult::BONUS_GOLD)->isVisible());
    EXPECT_FALSE(dm->getIsAdGoldReward());
}

TEST_F(ClearResultTest, TheVideoPaysOnlyAfterItsRewardArrives) {
    dm->addInGameManaStone(10);
    dm->setIsServerConnect(true);
    platform::AdMob::instance().cache("rewarded");
    openResult();
    until(2.1);
    const double mana = dm->getManaStone();
    result->getAdButton(PopupClearResult::BONUS_MANA_STONE)->releaseUpEvent();
    EXPECT_EQ(dm->getAdmobRewardType(), 14);
    until(3.5);
    EXPECT_DOUBLE_EQ(dm->getManaStone(), mana) << "no reward yet";
    EXPECT_TRUE(result->getAdButton(PopupClearResult::BONUS_GOLD)->isVisible()) << "others still usable";
    // Setting the flag by hand stands in for the listener; a later poll finds it and pays 4 × 10 =
    // 40.
    dm->setIsAdManaStoneReward(true);  // the ad listener's answer to a completed video
    until(4.1);
    EXPECT_DOUBLE_EQ(dm->getManaStone(), mana + 40);
}

TEST_F(ClearResultTest, NoAdOnEitherNetworkLeavesTheButton) {
    dm->setIsServerConnect(true);
    openResult();
    result->getAdButton(PopupClearResult::BONUS_EXP)->releaseUpEvent();
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"AD Loading Error!"});
    EXPECT_TRUE(result->getAdButton(PopupClearResult::BONUS_EXP)->isVisible());
}

TEST_F(ClearResultTest, CollectionPiecesByPlaceAndDifficulty) {
    struct Case {
        int stage, difficulty, piece, chance;
    };
    // Piece 0 with chance 0 means nothing to win. On stages 5 and 15 the chance climbs from 10 to
    // 20 to 30 over difficulties 0 to 2; on stage 20 the piece changes with the difficulty too,
    // from 3 to 4.
    const Case cases[] = {{5, 0, 1, 10}, {15, 1, 1, 20}, {15, 2, 1, 30}, {10, 0, 2, 15}, {20, 1, 3, 10},
                          {20, 2, 4, 5},  {20, 3, 0, 0},  {7, 2, 0, 0},   {25, 3, 0, 0}};
    for (const Case& c : cases) {
        const auto p = PopupClearResult::collectionPiece(c.stage, c.difficulty);
        EXPECT_EQ(p.piece, c.piece) << c.stage << "/" << c.difficulty;
        EXPECT_EQ(p.chance, c.chance) << c.stage << "/" << c.difficulty;
    }
}

TEST_F(ClearResultTest, TheRollWinsBelowItsChanceAndKeepsAWonPiece) {
    // Stage 15 at difficulty 2 is the row with piece 1 and a chance of 30, so a draw of 29 wins
    // and 30 loses.
    dm->setSelectStageType(3);
    dm->setSelectStageNum(15);
    dm->setStageDifficulty(3, 2);
    // The test picks its own seeds, so the lock comes off here and is put back with seed 1 at the
    // end for the tests that follow.
    eng::unlockRandomSeed();
    int wins = 0, losses = 0;
    for (unsigned seed = 1; seed <= 40 && (wins == 0 || losses == 0); ++seed) {
        // Draws once to foretell the outcome, then seeds again so that the popup's roll gets the
        // same number. This holds only while opening the popup draws nothing itself before the
        // roll.
        eng::csrand(seed);
        const bool wins30 = eng::crand() % 100 < 30;
        eng::csrand(seed);
        openResult();
        result->setAchieveCollection();
        EXPECT_EQ(dm->getIsAchieveCollection(3, 1), wins30) << seed;
        // A won piece is announced: its notice holds the one cell until it closes.
        EXPECT_EQ(onStack(C_POPUP_MGR::POPUP_COLLECTION_RESULT), wins30 ? 1 : 0) << seed;
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), wins30 ? 1 : 0) << seed;
        if (wins30) {
            ++wins;
            // An owned piece is never rolled again: the sequence is where it was.
            eng::csrand(seed + 1000);
            const int next = eng::crand();
            eng::csrand(seed + 1000);
            result->setAchieveCollection();
            EXPECT_EQ(eng::crand(), next) << "no draw";
            // Takes the piece away again, or the next seed would find it owned and skip the roll.
            dm->resetCollection();
        } else {
            ++losses;
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), 0) << "the notice's close takes the cell";
    }
    // The loop ends early once both outcomes were met; these checks make sure the 40 seeds did not
    // all fall on one side.
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    eng::lockRandomSeed(1);
}

TEST_F(ClearResultTest, TheDayDungeonsTwinUsesItsOwnRowsAndRecords) {
    // Dragon number 2 reads the table ending in 03, one higher, and difficulty 4 picks its row 4.
    // The 75 seconds show as 01:15.
    dm->setBossWeekNum(2);
    dm->setBossWeekDifficulty(2, 4);
    dm->setWeekDungeonClearTimeNow(75);
    dm->setWeekDungeonClearComboNow(33);
    // On the ordinary screen, stage 1 of type 1 would count guide quest 8, so a 0 at the end shows
    // that the twin leaves that quest alone.
    dm->setSelectStageType(1);
    dm->setSelectStageNum(1);
    dm->resetQuest_Tutorial();
    auto* twin = open<PopupClearWeekDungeon>(C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON, bgLayer);
    ASSERT_NE(twin, nullptr);
    const int material = dm->getXmlGameInt("thorn_wick_stage_weekdungeon_03", 4, 30);
    // Makes sure the table names a material; otherwise the next check could pass by comparing 0
    // with 0.
    ASSERT_GT(material, 0);
    EXPECT_EQ(twin->getGroceryId(0), material);
    eng::Node* box = twin->getVictoryBox();
    EXPECT_EQ(dynamic_cast<eng::Label*>(box->getChildByName("result_time"))->getString(),
              text("TEXT_CLEAR_TIME") + " : 01:15");
    EXPECT_EQ(dynamic_cast<eng::Label*>(box->getChildByName("result_combo"))->getString(),
              text("TEXT_COMBO_MAX") + " : 33");
    EXPECT_EQ(twin->getMissionLabel(0)->getString(), "Level 4") << "the difficulty played";
    EXPECT_EQ(twin->getMissionLabel(1)->getString(), "Ruby Dragon defeated") << "the dragon fought";
    EXPECT_EQ(twin->getMissionLabel(2)->getString(), text("TEXT_WEEK_CLEAR_NEXT"));
    EXPECT_EQ(twin->getStarFilled(0), nullptr) << "frames only";
    EXPECT_EQ(dm->getQuest_Tutorial_Value(8), 0) << "no guide quests";
    EXPECT_NE(twin->getAdButton(0), nullptr) << "the same video bonus";
}

TEST_F(ClearResultTest, TheDayDungeonsLinesNameEachDragonInThePlayersLanguage) {
    const char* const dragons[5] = {"Emerald", "Sapphire", "Ruby", "Topaz", "Amethyst"};
    for (int n = 0; n < 5; ++n) {
        dm->setBossWeekNum(n);
        // Each dragon gets a different difficulty, 1 to 5, so a line that read another dragon's
        // record would show the wrong level.
        dm->setBossWeekDifficulty(n, n + 1);
        auto* twin = open<PopupClearWeekDungeon>(C_POPUP_MGR::POPUP_CLEAR_WEEK_DUNGEON, bgLayer);
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->getMissionLabel(0)->getString(), "Level " + std::to_string(n + 1));
        EXPECT_EQ(twin->getMissionLabel(1)->getString(), std::string(dragons[n]) + " Dragon defeated");
        C_POPUP_MGR::getInstance()->deletePopup(twin);
    }
}

}  // namespace
}  // namespace screens_test
