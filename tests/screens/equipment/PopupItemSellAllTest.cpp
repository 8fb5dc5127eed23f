// The sell-all filter: level slider, grade and part locks, save and sell.
#include <gtest/gtest.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "screens/equipment/PopupItemSellAll.h"
#include "tests/screens/ScreensFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace screens_test {
namespace {

class SellAllTest : public ScreensFixture {
protected:
    // Goes through the popup manager as the game does, so the popup is on the stack and closing it
    // can be checked there.
    PopupItemSellAll* open() {
        auto* p = dynamic_cast<PopupItemSellAll*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_ITEM_SELL_ALL));
        p->showPopup(mainLayer);
        return p;
    }
    // Builds the expected label from the same text table the popup uses, so the tests don't depend
    // on its wording.
    std::string levelText(int level) const {
        return C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_SELL_ITEM_3"), {level});
    }
};

TEST_F(SellAllTest, TheSliderShowsWholeLevelsUpToTwentyFour) {
    PopupItemSellAll* p = open();
    EXPECT_EQ(p->getSlider()->getValue(), 0) << "no stored level";
    EXPECT_EQ(p->getLevelLabel()->getString(), levelText(0));
    // Fractions are cut off, not rounded: 6.9 gives level 6.
    p->getSlider()->setValue(6.9f);
    EXPECT_EQ(p->getLevelLimit(), 6);
    EXPECT_EQ(p->getLevelLabel()->getString(), levelText(6));
    // A value beyond the range is held at the top level, 24.
    p->getSlider()->setValue(99);
    EXPECT_EQ(p->getLevelLimit(), 24);
    EXPECT_EQ(dm->getItemSellLevel(), 0) << "nothing is stored until save or sell";
}

TEST_F(SellAllTest, ChecksShowWhatIsSoldAndToggleTheLocks) {
    // The lock is set before opening, so the first check covers how the popup reads stored state.
    dm->setIsSellItemPartsLock(2, true);
    PopupItemSellAll* p = open();
    // The marks are the inverse of the locks: a locked part is kept and its mark is invisible,
    // while an unlocked one is sold and shows fully.
    EXPECT_EQ(p->getPartCheck(2)->getOpacity(), 0);
    EXPECT_EQ(p->getGradeCheck(1)->getOpacity(), 255);
    p->getGradeCheck(1)->releaseUpEvent();
    EXPECT_TRUE(dm->getIsSellItemGradeLock(1));
    EXPECT_EQ(p->getGradeCheck(1)->getOpacity(), 0);
    p->getPartCheck(2)->releaseUpEvent();
    EXPECT_FALSE(dm->getIsSellItemPartsLock(2));
    EXPECT_EQ(p->getPartCheck(2)->getOpacity(), 255);
    EXPECT_TRUE(p->getGradeCheck(1)->isTouchEnabled()) << "a hidden mark still takes touches";
    // Presses the mark while it is invisible. If hiding it also stopped touches, a lock could not
    // be taken off again.
    p->getGradeCheck(1)->releaseUpEvent();
    EXPECT_FALSE(dm->getIsSellItemGradeLock(1));
}

TEST_F(SellAllTest, SaveWritesTheLevelAndTheLocksAndStaysOpen) {
    PopupItemSellAll* p = open();
    p->getSlider()->setValue(9);
    p->getPartCheck(3)->releaseUpEvent();
    p->getSaveButton()->releaseUpEvent();
    const Json::Value file = savedFile();
    EXPECT_EQ(file["item_sell_level"].asInt(), 9);
    EXPECT_EQ(file["item_sell_grade"].asInt(), 0);
    // The key ends in the part number with two digits, so part 3 is stored under "03".
    EXPECT_TRUE(file["is_sell_itemparts_lock_03"].asBool());
    // Still attached to the layer, so saving confirms with a text box and does not close the
    // popup.
    EXPECT_EQ(p->getParent(), mainLayer);
    const auto texts = boxTexts(p);
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_POP_SELL_ITEM_16")), texts.end());
}

TEST_F(SellAllTest, SellStoresTheLevelAndReportsFifteen) {
    PopupItemSellAll* p = open();
    // Starts at a value that differs from the expected tag, so a callback that never runs is
    // noticed.
    int reported = -1;
    p->setCallBackFunc2([&reported](eng::Ref*, int tag) { reported = tag; });
    p->getSlider()->setValue(12);
    p->getSellButton()->releaseUpEvent();
    EXPECT_EQ(reported, 15);
    // The level must reach both the data manager and the file, because selling stores it without a
    // press on save.
    EXPECT_EQ(dm->getItemSellLevel(), 12);
    EXPECT_EQ(savedFile()["item_sell_level"].asInt(), 12);
}

TEST_F(SellAllTest, ExitAndCancelCloseWithoutReporting) {
    for (int control = 0; control < 2; ++control) {
        PopupItemSellAll* p = open();
        bool reported = false;
        p->setCallBackFunc2([&reported](eng::Ref*, int) { reported = true; });
        // Leaves a changed level unsaved, so the last check proves that closing discards it.
        p->getSlider()->setValue(20);
        (control == 0 ? p->getExitButton() : p->getCancelButton())->releaseUpEvent();
        EXPECT_FALSE(reported);
        EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), 0);
        EXPECT_EQ(dm->getItemSellLevel(), 0);
    }
}

}  // namespace
}  // namespace screens_test
