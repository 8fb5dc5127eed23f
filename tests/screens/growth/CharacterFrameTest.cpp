// The character screen's frame: pages, tabs, the played hero, previews, counters, closing and
// the tutorial marks.
#include <gtest/gtest.h>

#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/input/Touch.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "screens/growth/C_SKIN_MGR.h"
#include "tests/screens/growth/CharacterFixture.h"

namespace screens_test {
namespace {

using CharacterFrameTest = CharacterFixture;

// The played hero is stored before open(), because the stored type decides which page shows first.
// With played = 1, page 1 must show and page 0 (1 - played) must hide; the second round repeats
// this with the roles swapped.
TEST_F(CharacterFrameTest, OpensOnThePlayedHerosPageOverAHiddenHub) {
    for (int played : {0, 1}) {
        SCOPED_TRACE(played);
        dm->setCharacterType(played, false);
        ASSERT_NE(open(), nullptr);
        EXPECT_FALSE(lobby->isVisible());
        EXPECT_EQ(screen->getShownHero(), played);
        EXPECT_TRUE(screen->getHeroPage(played)->isVisible());
        EXPECT_FALSE(screen->getHeroPage(1 - played)->isVisible());
        EXPECT_EQ(screen->getSelectLabel(played)->getString(), dm->getTextData("TEXT_SELECTED"));
        EXPECT_EQ(normalFrame(screen->getSelectButton(played)), "06_inventory_index_square.png");
        EXPECT_EQ(screen->getSelectLabel(1 - played)->getString(), dm->getTextData("TEXT_SELECT"));
        // The played hero's select button stays on the page; its frame and its text are what tell
        // it from the other hero's.
        EXPECT_TRUE(screen->getSelectButton(played)->isVisible());
        EXPECT_TRUE(screen->getTabScroll(played, 0)->isVisible());
        close();
        EXPECT_TRUE(lobby->isVisible());
        // The hub coming back does not prove that the popup is gone, so the manager's stack is
        // checked as well.
        EXPECT_FALSE(onStack(140));
    }
}

TEST_F(CharacterFrameTest, APageSwitchLandsOnTheStatsTab) {
    open();
    // Hero 0 is left on tab 2 on purpose. If a page switch carried the tab along, hero 1 would
    // open on tab 2 and the checks below would catch it.
    tap(screen->getPageTabButton(0, 2));
    EXPECT_TRUE(screen->getTabScroll(0, 2)->isVisible());
    tap(screen->getHeroTabButton(1));
    EXPECT_EQ(screen->getShownHero(), 1);
    EXPECT_TRUE(screen->getHeroPage(1)->isVisible());
    EXPECT_FALSE(screen->getHeroPage(0)->isVisible());
    EXPECT_TRUE(screen->getTabScroll(1, 0)->isVisible());
    EXPECT_FALSE(screen->getTabScroll(1, 1)->isVisible());
    EXPECT_FALSE(screen->getTabScroll(1, 2)->isVisible());
    EXPECT_EQ(normalFrame(screen->getPageTabButton(1, 0)), "06_inventory_left_index_sqaure_select.png");
    EXPECT_EQ(dm->getCharacterType(), 0) << "looking at a page plays nobody";
}

TEST_F(CharacterFrameTest, TheArcherIsPlayedFromWarriorLevelThirty) {
    struct Case {
        int warriorLevel;
        bool played;
    } cases[] = {{29, false}, {30, true}};
    // The two levels stand on either side of the limit: 29 is refused and 30 is accepted. They
    // must stay in rising order, since setLevel cannot take a hero back down.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warriorLevel);
        setLevel(0, c.warriorLevel);
        // The second round must start from hero 0 again, so that a type of 1 read after the press
        // can come from nothing but the press.
        dm->setCharacterType(0, true);
        open();
        tap(screen->getHeroTabButton(1));
        // Lowered after the page switch and right before the press, so the flag read below reports
        // this press alone. A refusal must leave it down.
        dm->setSkillChange(false);
        tap(screen->getSelectButton(1));
        EXPECT_EQ(dm->getCharacterType(), c.played ? 1 : 0);
        EXPECT_EQ(savedFile()["character_type"].asInt(), c.played ? 1 : 0);
        EXPECT_EQ(dm->getSkillChange(), c.played);
        if (c.played) {
            EXPECT_EQ(screen->getHeroEffect(1)->getCurrentAnimation(0), "archer");
            EXPECT_EQ(screen->getSelectLabel(1)->getString(), dm->getTextData("TEXT_SELECTED"));
        } else {
            EXPECT_EQ(lastToast(), dm->getTextData("TEXT_NOT_ENOUGH_WARRIOR_LEVEL"));
        }
        close();
    }
}

TEST_F(CharacterFrameTest, ThePlayedHerosSelectDoesNothing) {
    open();
    dm->setSkillChange(false);
    // Marked after opening, so writes made while the screen was built do not count against the
    // press.
    markWrites();
    tap(screen->getSelectButton(0));
    EXPECT_FALSE(dm->getSkillChange());
    EXPECT_EQ(fileWrites(), 0);
}

TEST_F(CharacterFrameTest, PlusButtonsOpenTheShopAtTheirPages) {
    open();
    const C_CURRENCY_BAR& bar = screen->getCurrencyBar();
    struct Case {
        C_Button* plus;
        int tab;
    } cases[] = {{bar.goldPlus, 5}, {bar.energyPlus, 6}, {bar.diaPlus, 4}};
    // The screen stays open through the three presses, and lastMade() moves on to the newest popup
    // after each. The popup index is the same for the three buttons; what tells them apart is the
    // tab list, which must hold exactly one entry, such as {5} for gold.
    for (const Case& c : cases) {
        tap(c.plus);
        ASSERT_NE(lastMade(), nullptr);
        EXPECT_EQ(lastMade()->getPopIndex(), 25);
        EXPECT_EQ(lastMade()->tabs, std::vector<int>{c.tab});
    }
}

TEST_F(CharacterFrameTest, CountersFollowTheStoreEveryTenthOfASecond) {
    open();
    // addGold takes a difference, so subtracting the present gold lands on exactly 12500 whatever
    // the store held before.
    dm->addGold(12500 - dm->getGold(), false);
    // Long enough to pass one tenth-of-a-second refresh. Checking straight after the store changed
    // would still read the old label.
    advance(0.15);
    EXPECT_EQ(screen->getCurrencyBar().goldLabel->getString(), "12,500");
}

TEST_F(CharacterFrameTest, TutorialMarksFollowTheGuideStep) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    struct Case {
        int guide;
        bool rewarded;
        bool mark;
        eng::Vec2 at;
        bool statMarks;
        bool invisibleButton;
    } cases[] = {
        {8, false, false, {}, false, false},
        {9, false, true, {win.width - 20, win.height - 20}, false, false},
        {10, false, true, {win.width / 2 + 200, win.height / 2 - 95}, true, false},  // 25 over the buttons
        {11, false, true, {win.width / 2 + 88, win.height / 2 - 50}, false, true},
        {12, false, true, {win.width / 2 + 88, win.height / 2 + 50}, false, true},
        {9, true, false, {}, false, false},
        {10, true, false, {}, false, false},
        {11, true, false, {}, false, false},
        {12, true, false, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.guide << (c.rewarded ? " rewarded" : ""));
        // The setter is given a difference as well. Going from step 12 back to step 9 for the
        // first rewarded case passes 9 - 12 = -3.
        dm->setQuest_Tutorial_AchieveNum(c.guide - dm->getQuest_Tutorial_AchieveNum());
        // The reward flag belongs to one guide step and is written in both kinds of case. It must
        // be set before open(), because the marks are read straight after opening.
        dm->setIsReward_Quest_Tutorial(c.guide, c.rewarded);
        open();
        eng::SkeletonNode* mark = screen->getEffectSkeleton();
        EXPECT_EQ(mark != nullptr, c.mark);
        // A failed EXPECT does not end the test, so the position is read only when a mark exists.
        if (mark) {
            EXPECT_EQ(mark->getPosition(), c.at);
        }
        EXPECT_EQ(screen->getStatTutorialMark(0) != nullptr, c.statMarks);
        // Step 10 is the one case with marks on the stat rows, and it has a main mark too, so mark
        // is not null here. The row mark's expected height works out as -20 + 79 - 105 = 46 below
        // the centre.
        if (c.statMarks) {
            EXPECT_FALSE(mark->isVisible()) << "shown once every point is spent";
            EXPECT_TRUE(screen->getStatTutorialMark(5)->isVisible());
            // 20 under the sixth stat row (rows from 79 over the centre, 21 apart).
            EXPECT_EQ(screen->getStatTutorialMark(5)->getPosition(), eng::Vec2(win.width / 2 + 220, win.height / 2 - 20 + 79 - 21 * 5));
        }
        EXPECT_EQ(screen->getSkillTutorialButton() != nullptr, c.invisibleButton);
        close();
    }
}

TEST_F(CharacterFrameTest, OpeningCountsGuideStepNine) {
    const int before = dm->getQuest_Tutorial_Value(9);
    open();
    // The counter stops at the quest's goal, found in column 3 of the row one past the quest's
    // number (quest 9, row 10). With a goal of 1, a counter at 0 goes to 1 and a counter at 1
    // stays there.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(9), std::min(before + 1, dm->getXmlGameInt("quest_tutorial", 10, 3)));
}

TEST_F(CharacterFrameTest, ACostumeChangeHereRebuildsBothPreviewsNextFrame) {
    open();
    // Kept for comparing addresses only. After the rebuild these nodes may be gone, so they must
    // not be dereferenced.
    eng::SkeletonNode* before[2] = {screen->getHeroSkeleton(0), screen->getHeroSkeleton(1)};
    dm->setIsSelectCostume(1, true);
    dm->setCostumeSelectedNum(1, 2);
    // The flag goes up after the costume is written, since the next frame reads the costume,
    // rebuilds the previews and lowers the flag. Hero 0's preview is replaced too, although only
    // hero 1 changed.
    dm->setCostumeChangedPop(true);
    step(1);
    EXPECT_FALSE(dm->getCostumeChangedPop());
    EXPECT_NE(screen->getHeroSkeleton(0), before[0]);
    EXPECT_NE(screen->getHeroSkeleton(1), before[1]);
    // The worn number is the table row: number 2 reads its skeleton file from row 2, column 11.
    EXPECT_EQ(screen->getHeroSkeleton(1)->getSkeletonData()->file(), std::string(dm->getXmlGameData("skin_archer", 2, 11)));
    EXPECT_EQ(screen->getHeroSkeleton(0)->getAttachment("we"), "01/we") << "the warrior keeps its equipment";
    EXPECT_EQ(screen->getHeroSkeleton(0)->getCurrentAnimation(0), "idle");
}

TEST_F(CharacterFrameTest, WornNumbersWithoutSkinDataShowTheBaseSkeleton) {
    // One worn number serves skins and paid costumes; only skins 1 to 3 have skeletons.
    C_SPINE_MGR* spine = C_SPINE_MGR::init();
    spine->loadSpineDataByCharacter();
    // Both numbers lie beyond the three skins, so a lookup by worn number finds no skeleton and
    // the base one has to take over.
    for (int worn : {7, 21}) {
        SCOPED_TRACE(worn);
        dm->setIsSelectCostume(0, true);
        dm->setCostumeSelectedNum(0, worn);
        // Item 10 in the first slot shows up as the attachment "10/we", which proves that the
        // fallback skeleton is still dressed with the worn equipment.
        dm->setEquipItemNum(0, 0, 10);
        open();
        ASSERT_NE(screen->getHeroSkeleton(0), nullptr);
        EXPECT_EQ(screen->getHeroSkeleton(0)->getSkeletonData(), spine->getSkeletonData_Character(0));
        EXPECT_EQ(screen->getHeroSkeleton(0)->getAttachment("we"), "10/we");
        // The same fallback is checked a second time through the rebuild of an open screen, which
        // is another way in than opening it.
        dm->setCostumeChangedPop(true);
        step(1);
        ASSERT_NE(screen->getHeroSkeleton(0), nullptr);
        EXPECT_EQ(screen->getHeroSkeleton(0)->getSkeletonData(), spine->getSkeletonData_Character(0));
        close();
    }
}

TEST_F(CharacterFrameTest, MissingBaseDataShowsNoPreviewAndSaysSo) {
    open();
    // The data goes away after opening, so the previews already exist and it is the rebuild that
    // finds nothing to build from.
    C_SPINE_MGR::init()->deleteAll_Character();
    // Cleared just before the rebuild, so the message found below cannot be left over from
    // opening.
    eng::LogCapture::instance().clear();
    dm->setCostumeChangedPop(true);
    step(1);
    // The old previews must not linger: both pointers have to be null, and the screen must still
    // close in that state.
    EXPECT_EQ(screen->getHeroSkeleton(0), nullptr);
    EXPECT_EQ(screen->getHeroSkeleton(1), nullptr);
    EXPECT_TRUE(eng::LogCapture::instance().contains("no skeleton data for hero 0"));
    close();
}

TEST_F(CharacterFrameTest, ATouchPlaysTheClickWhereItLanded) {
    open();
    eng::Touch* t = eng::Touch::create(0, eng::Vec2(120, 80));
    EXPECT_TRUE(screen->onTouchBegan(t, nullptr));
    EXPECT_TRUE(screen->getClickEffect()->isVisible());
    EXPECT_EQ(screen->getClickEffect()->getCurrentAnimation(0), "click");
}

TEST_F(CharacterFrameTest, ReopeningAfterAPopupCloseKeepsTheSkinCellsWhole) {
    open();
    C_POPUP_MGR::getInstance()->deleteAll();
    // deleteAll() takes the popup down without the exit button, so the pointer is dropped by hand.
    // Otherwise a later close() would press a button on a screen that is gone.
    screen = nullptr;
    step(1);
    open();
    // Three cells a hero, the same as after a first opening. A list that still held the first
    // screen's cells would report more.
    EXPECT_EQ(C_SKIN_MGR::getInstance()->getListSizeWarriorSlot(), 3);
    EXPECT_EQ(C_SKIN_MGR::getInstance()->getListSizeArcherSlot(), 3);
    // Cells count from 0 and costumes from 1, so cell 1 stores costume 2.
    tap(screen->getSkinCell(0, 1)->getSelectButton());
    EXPECT_EQ(dm->getCostumeSelectedNum(0), 2);
    EXPECT_TRUE(screen->getSkinCell(0, 1)->getSelectSprite()->isVisible());
}

}  // namespace
}  // namespace screens_test
