// The auto-enhance goal and result popups, opened by a stand-in of the item detail that runs
// the enhancement on tag 15 as the detail does.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "engine/visuals/Label.h"
#include "items/C_ITEM.h"
#include "screens/growth/PopupAutoUpgrade.h"
#include "screens/growth/PopupAutoUpgradeResult.h"
#include "tests/screens/growth/CharacterFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {
namespace {

// Runs the goal popup, the enhancement and the result popup as one chain, with the fixture playing
// the screen that opened them. A test selects an item by its unique number, opens the goal and
// taps a button; tag 15 then makes the fixture close the goal, enhance the item and show the
// result. The two popups share no pointers here: the chosen goal and the run's counts pass through
// dm. Tests that want to see the goal popup alone replace the callback after openGoal, which cuts
// the chain at the tag.
class AutoUpgradeTest : public ScreensFixture {
protected:
    void SetUp() override {
        ScreensFixture::SetUp();
        loadEnglishTexts();
    }
    // The item detail's part: open the goal over itself; on 15 close it, enhance the selected
    // item to the goal and open the result.
    PopupAutoUpgrade* openGoal() {
        // A refused creation gives null, the cast keeps it null, and the caller gets null before a
        // callback is set.
        goal = dynamic_cast<PopupAutoUpgrade*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_AUTO_UPGRADE));
        if (!goal) return nullptr;
        goal->showPopup(mainLayer);
        goal->setCallBackFunc2([this](eng::Ref* sender, int tag) {
            tags.push_back(tag);
            // Tags other than 15 are recorded and have no further effect.
            if (tag != 15) return;
            C_POPUP_MGR::getInstance()->deletePopup(dynamic_cast<Custom_Pop*>(sender));
            // Cleared along with the popup, so after a confirmed run the tests must use result and
            // not goal.
            goal = nullptr;
            im->enhanceItemAtOnce(im->getSelectItemFromNum());
            // Created after the run, because its text reports the counts which that run leaves in
            // dm.
            result = dynamic_cast<PopupAutoUpgradeResult*>(
                C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_AUTO_UPGRADE_RESULT));
            if (result) result->showPopup(mainLayer);
        });
        step(1);
        return goal;
    }
    C_ITEM* selectNew(int level, int enhance) {
        C_ITEM* item = addItem(0, level, 2, enhance);
        // Selection goes by unique number and not by pointer, and the opener looks the item up
        // again from it when the run starts.
        im->setSelectItemNum(item->nUniqueNum);
        return item;
    }
    // Looks through the manager's live list by popup index; in these tests 92 is the goal popup
    // and 93 the result.
    bool onStack(int value) const {
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList())
            if (p->getPopIndex() == value) return true;
        return false;
    }
    // Calls the button's release handler directly, with no touch sent through the layers.
    static void tap(C_Button* b) { b->releaseUpEvent(); }
    PopupAutoUpgrade* goal = nullptr;
    PopupAutoUpgradeResult* result = nullptr;
    std::vector<int> tags;
};

TEST_F(AutoUpgradeTest, TheSliderRunsFromTheNextLevelToTwenty) {
    // The minimum is the item's enhancement plus one, so +7 gives a slider from 8 to 20 that
    // starts on 8. At +19 both ends are 20 and a single goal is left.
    struct Case {
        int enhance;
        float min, max;
    } cases[] = {{19, 20, 20}, {0, 1, 20}, {7, 8, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enhance);
        selectNew(12, c.enhance);
        ASSERT_NE(openGoal(), nullptr);
        EXPECT_FLOAT_EQ(goal->getSlider()->getMinimumValue(), c.min);
        EXPECT_FLOAT_EQ(goal->getSlider()->getMaximumValue(), c.max);
        EXPECT_FLOAT_EQ(goal->getSlider()->getValue(), c.min);
        EXPECT_EQ(goal->getGoalLabel()->getString(), eng::stringFormat("Enhance up to +%d", c.enhance + 1));
        tap(goal->getExitButton());
        EXPECT_FALSE(onStack(92));
    }
}

TEST_F(AutoUpgradeTest, NoGoalWithoutAnItemOrForOneAtTheTop) {
    // Creation itself refuses in two cases: no selected item, which also leaves a log line, and an
    // item already at +20, for which no higher goal exists.
    im->setSelectItemNum(-1);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_AUTO_UPGRADE), nullptr);
    EXPECT_TRUE(eng::LogCapture::instance().contains("auto enhance: no item selected"));
    selectNew(10, 20);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_AUTO_UPGRADE), nullptr);
    EXPECT_FALSE(onStack(92));
}

TEST_F(AutoUpgradeTest, AnUntouchedConfirmAimsOneHigherAndStaysForTheOpener) {
    selectNew(35, 4);
    dm->setEnhanceSettingGoalValue(0);
    openGoal();
    // An attempt costs as many rolls as the item's level, here 35. The tests below rely on the
    // same rule.
    EXPECT_EQ(goal->getCostLabel()->getString(), "35");
    // Replaces the opener's callback with one that just records, so no run starts and goal stays
    // valid for the checks after the confirm.
    goal->setCallBackFunc2([this](eng::Ref*, int tag) { tags.push_back(tag); });
    tap(goal->getConfirmButton());
    // The slider was not moved, so the stored 0 gives way to the slider's starting value, 4 + 1 =
    // 5.
    EXPECT_EQ(dm->getEnhanceSettingGoalValue(), 5);
    EXPECT_EQ(tags, std::vector<int>{15});
    EXPECT_TRUE(onStack(92)) << "the opener closes it";
}

TEST_F(AutoUpgradeTest, TheSliderSetsTheGoalAndCancelKeepsTheOldOne) {
    selectNew(10, 2);
    dm->setEnhanceSettingGoalValue(6);
    openGoal();
    // A fractional slider value is cut down and not rounded: 14.7 aims at 14, not 15.
    goal->getSlider()->setValue(14.7f);
    EXPECT_EQ(goal->getGoal(), 14);
    EXPECT_EQ(goal->getGoalLabel()->getString(), "Enhance up to +14");
    tap(goal->getCancelButton());
    EXPECT_FALSE(onStack(92));
    // Moving the slider changes the popup's own goal; after a cancel the store still holds 6.
    EXPECT_EQ(dm->getEnhanceSettingGoalValue(), 6);
}

TEST_F(AutoUpgradeTest, TheRunsNumbersReachTheResultInOrder) {
    const int unique = selectNew(10, 0)->nUniqueNum;
    // Adds the difference to 500, so the stock is the same whatever the fixture began with. At 10
    // rolls an attempt it lasts for 50 attempts.
    dm->addEnhanceRoll(500 - dm->getEnhanceRoll(), false);
    openGoal();
    goal->getSlider()->setValue(20);
    tap(goal->getConfirmButton());
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(onStack(92));
    EXPECT_TRUE(onStack(93));
    // The expected text is built from dm's counts, so the check holds for whatever mix of
    // successes and failures the run gives.
    const std::string expected =
        eng::stringFormat("Attempts %d, enhance rolls used %d, successes %d, failures %d, reached +%d",
                          dm->getEnhanceTotalCount(), dm->getEnhanceRollMinValue(), dm->getEnhanceSuccessCount(),
                          dm->getEnhanceFailCount(), dm->getEnhanceResult());
    EXPECT_EQ(result->getBodyLabel()->getString(), expected);
    // Read again: the run may have reloaded the lists the first pointer came from.
    const C_ITEM* item = im->getItemFromUniqueNum(unique);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(dm->getEnhanceResult(), item->nEnhance);
    EXPECT_EQ(dm->getEnhanceTotalCount(), dm->getEnhanceSuccessCount() + dm->getEnhanceFailCount());
    // A level 10 item uses 10 rolls an attempt, failed ones included: 24 attempts would use 240.
    EXPECT_EQ(dm->getEnhanceRollMinValue(), 10 * dm->getEnhanceTotalCount());
    tap(result->getOkButton());
    EXPECT_FALSE(onStack(93));
}

TEST_F(AutoUpgradeTest, TooFewRollsShowANothingRun) {
    selectNew(40, 3);
    // Empties the stock by taking away its own amount, then leaves 39 rolls, one short of the 40
    // that a level 40 item needs.
    dm->minEnhanceRoll(dm->getEnhanceRoll());
    dm->addEnhanceRoll(39, false);
    openGoal();
    tap(goal->getConfirmButton());
    ASSERT_NE(result, nullptr);
    // With no attempt made the result still opens, and it reports the item's starting enhancement
    // as the one reached.
    EXPECT_EQ(result->getBodyLabel()->getString(),
              "Attempts 0, enhance rolls used 0, successes 0, failures 0, reached +3");
}

TEST_F(AutoUpgradeTest, AChildsTagOneReportsFifteen) {
    selectNew(10, 1);
    openGoal();
    goal->setCallBackFunc2([this](eng::Ref*, int tag) { tags.push_back(tag); });
    auto* child = StandInPopup::create();
    child->setTagNum(1);
    // Hands the child popup to the handler directly; its tag 1 must come out as the same 15 that
    // the confirm button reports.
    goal->popCallback_Sell(child);
    EXPECT_EQ(tags, std::vector<int>{15});
}

}  // namespace
}  // namespace screens_test
