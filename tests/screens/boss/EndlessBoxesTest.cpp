// The endless stage's boxes: the automatic restart setting and the upgrade rows with their
// purchase confirmation.
#include <gtest/gtest.h>

#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "screens/boss/C_Infinity_Slot.h"
#include "screens/boss/PopupAutoReset.h"
#include "screens/boss/PopupAutoRestart.h"
#include "screens/boss/PopupInfinityUpgrade.h"
#include "tests/screens/boss/BossFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/PopupOk.h"

using namespace eng;

namespace screens_test {
namespace {

// Works the endless stage's restart, reset floor and upgrade boxes as a player would, and checks
// the box on screen, the data manager and the saved file. Tests put the stored numbers in place
// before opening a box, because it takes its starting value from them. The step buttons and the
// slider change the box's own number, which reaches the store through apply. An upgrade takes a
// longer path: the buy button opens a confirmation, its tagged answer spends the diamonds and
// raises the level, and the row's text follows a little later.
class EndlessBoxesTest : public BossFixture {
protected:
    PopupAutoRestart* restart() { return open<PopupAutoRestart>(C_POPUP_MGR::POPUP_AUTO_RESTART); }
    std::string shown(int n) { return stringFormat(text("TEXT_INFINITY_STAGE_52").c_str(), n); }
    // Leaves the balance at exactly d whatever it was before: the whole present amount is taken
    // off, then d is added. The tests rely on this to stand right at, above or below a price.
    void setDia(double d) {
        dm->minDia(dm->getDia(), true);
        dm->addDia(d, false);
    }
};

// The ends are 0 and 300: minus at 0 and plus at 300 leave the number alone, while a step inward
// gives 1 and 299. The slider can stand between whole numbers and the stage drops the fraction, so
// 150.7 gives 150 where rounding would give 151.
TEST_F(EndlessBoxesTest, TheStepButtonsStopAtTheEndsAndTheSliderTruncates) {
    struct Case {
        int stored;
        bool plus;
        int after;
    } cases[] = {{0, false, 0}, {300, true, 300}, {300, false, 299}, {0, true, 1}, {150, false, 149}};
    for (const Case& c : cases) {
        dm->setItemAutoRestartStage(c.stored);
        PopupAutoRestart* p = restart();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getValueLabel()->getString(), shown(c.stored));
        c.plus ? p->pressPlus() : p->pressMinus();
        EXPECT_EQ(p->getRestartStage(), c.after) << c.stored;
        // The buttons have to move the slider along with the number, or the two controls of one
        // box would disagree.
        EXPECT_FLOAT_EQ(p->getSlider()->getValue(), static_cast<float>(c.after)) << c.stored;
        EXPECT_EQ(p->getValueLabel()->getString(), shown(c.after));
        mgr->deleteAll();
    }
    PopupAutoRestart* p = restart();
    p->getSlider()->setValue(150.7f);
    EXPECT_EQ(p->getRestartStage(), 150);
    EXPECT_EQ(p->getValueLabel()->getString(), shown(150));
}

// Two presses bring the first box to 7 while the store keeps 5. The reopened box therefore starts
// at 5, and one press with apply saves 6; a saved 8 would mean that the dropped presses had
// survived.
TEST_F(EndlessBoxesTest, OnlyApplyStoresTheNumberAndItReachesTheFileAtOnce) {
    dm->setItemAutoRestartStage(5);
    PopupAutoRestart* p = restart();
    p->pressPlus();
    p->pressPlus();
    mgr->deleteAll();
    EXPECT_EQ(dm->getItemAutoRestartStage(), 5) << "closing without apply stores nothing";
    p = restart();
    EXPECT_EQ(p->getRestartStage(), 5);
    p->pressPlus();
    p->pressApply();
    EXPECT_EQ(savedFile()["item_auto_restart_stage"].asInt(), 6);
    EXPECT_EQ(boxesShowing(p, text("TEXT_MAIN_138")), 1);
    // The message from apply is showing at this point and the count is still 1, so the message is
    // not counted as a popup of its own.
    EXPECT_EQ(mgr->getPopupNowCount(), 1) << "the box stays open";
}

class AutoResetTest : public EndlessBoxesTest {
protected:
    PopupAutoReset* floorBox() { return open<PopupAutoReset>(C_POPUP_MGR::POPUP_AUTO_RESET); }
    std::string shownFloor(int n) { return stringFormat(text("TEXT_INFINITY_STAGE_91").c_str(), n); }
    // The setter is handed the difference from the present best, not the best itself: going from
    // 20 to 45 passes 25.
    void setBest(int best) { dm->setStageInfinityNum(best - dm->getStageInfinityNum()); }
};

// The box opens at the stored floor, raised to 30 if it is lower. With a best stage of 20 the top
// is lifted to 30 as well, so the slider runs from 30 to 30 and neither button moves it. With a
// best of 45, a stored 44 steps up to 45, a stored 45 stays there, and a stored 31 steps down to
// 30.
TEST_F(AutoResetTest, TheFloorRunsFromThirtyToTheBestStage) {
    struct Case {
        int best, stored;
        bool plus;
        int opens, after;
        float high;
    };
    // The best stage only grows, so the cases run in its order.
    const Case cases[] = {{20, 0, true, 30, 30, 30}, {20, 0, false, 30, 30, 30}, {45, 0, false, 30, 30, 45},
                          {45, 44, true, 44, 45, 45}, {45, 45, true, 45, 45, 45}, {45, 31, false, 31, 30, 45}};
    for (const Case& c : cases) {
        setBest(c.best);
        dm->setAutoReset(c.stored);
        PopupAutoReset* p = floorBox();
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->getResetStage(), c.opens) << c.best << " " << c.stored;
        EXPECT_EQ(p->getValueLabel()->getString(), shownFloor(c.opens));
        EXPECT_FLOAT_EQ(p->getSlider()->getMinimumValue(), 30);
        EXPECT_FLOAT_EQ(p->getSlider()->getMaximumValue(), c.high) << "the top never below the bottom";
        c.plus ? p->pressPlus() : p->pressMinus();
        EXPECT_EQ(p->getResetStage(), c.after) << c.best << " " << c.stored << " " << c.plus;
        EXPECT_FLOAT_EQ(p->getSlider()->getValue(), static_cast<float>(c.after));
        mgr->deleteAll();
    }
    setBest(45);
    PopupAutoReset* p = floorBox();
    // 37.8 lies well inside 30 to 45, so neither end interferes and the dropped fraction alone
    // decides: 37, not 38.
    p->getSlider()->setValue(37.8f);
    EXPECT_EQ(p->getResetStage(), 37);
    EXPECT_EQ(p->getValueLabel()->getString(), shownFloor(37));
}

// The press before cancel brings the box to 41, but the file keeps 40. The second box starts from
// 40 again, so one press and apply save 41 rather than 42.
TEST_F(AutoResetTest, OnlyOkStoresTheFloorAndTheBoxStays) {
    setBest(60);
    dm->setAutoReset(40);
    PopupAutoReset* p = floorBox();
    p->pressPlus();
    auto* cancel = dynamic_cast<C_Button*>(p->getChildByName("frame")->getChildByName("cancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->releaseUpEvent();
    EXPECT_EQ(savedFile()["infinity_auto_reset_value"].asInt(), 40) << "cancel stores nothing";
    EXPECT_FALSE(isOpen(p));
    p = floorBox();
    p->pressPlus();
    p->pressApply();
    EXPECT_EQ(savedFile()["infinity_auto_reset_value"].asInt(), 41);
    EXPECT_EQ(boxesShowing(p, text("TEXT_MAIN_138")), 1);
    EXPECT_TRUE(isOpen(p));
}

class UpgradeRowsTest : public EndlessBoxesTest {
protected:
    PopupInfinityUpgrade* list() { return open<PopupInfinityUpgrade>(C_POPUP_MGR::POPUP_INFINITY_UPGRADE); }
    // The confirmation is the newest popup, hence the last in the list. Call this right after an
    // accepted buy: with another kind of popup on top the cast gives null, which answer() would
    // dereference.
    PopupOk* confirmation() { return dynamic_cast<PopupOk*>(mgr->getPopupList().back()); }
    // Gives the player's choice without touching a button. The tag must be set before the callback
    // runs, because it tells a yes from a no: the confirm base plus the kind buys that kind, 0
    // cancels.
    void answer(PopupOk* box, int tag) {
        box->setTagNum(tag);
        box->onCallBackFunc();
    }
};

TEST_F(UpgradeRowsTest, PricesFollowTheLevelAndTheRowShowsIt) {
    setLevel(50);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l, nullptr);
    C_Infinity_Slot* kind0 = l->getCell(0);
    EXPECT_EQ(kind0->getLevelLabel()->getString(), "Lv.000");
    EXPECT_EQ(kind0->getCostLabel()->getString(), dm->setBigNum1(10));
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(0), 10);
    // Level 1 of kind 0 and level 2 of kind 1.
    dm->setInfinityUpgradeLevel(0, 1);
    dm->setInfinityUpgradeLevel(1, 2);
    EXPECT_DOUBLE_EQ(dm->getInfinityUpgradeCost(0), 200);
    // A float widened to double carries a rounding error that EXPECT_DOUBLE_EQ would reject, hence
    // the tolerance of 0.0001.
    EXPECT_NEAR(dm->getInfinityUpgradeCost(1), 465, 1e-4) << "the growth is read in single precision";
}

TEST_F(UpgradeRowsTest, TheThreeRowsStackFromTheTopTwoApart) {
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l, nullptr);
    const float h = l->getCell(0)->getSlot()->getContentSize().height;
    // A centre half a row below 150 puts the first row's top edge at 150. With a height of 80, for
    // example, the rows would stand at 110, 28 and -54.
    EXPECT_FLOAT_EQ(l->getCell(0)->getPositionY(), 150 - h / 2);
    for (int k = 1; k < PopupInfinityUpgrade::kKinds; ++k)
        EXPECT_FLOAT_EQ(l->getCell(k - 1)->getPositionY() - l->getCell(k)->getPositionY(), h + 2) << k;
}

// The list clips what leaves it: each row, its picture and price included, lies inside the list,
// and the list and its box on the frame.
TEST_F(UpgradeRowsTest, EachRowLiesWholeInsideTheListOnTheFrame) {
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l, nullptr);
    const Rect view = l->getList()->getWorldBoundingBox();
    for (int k = 0; k < PopupInfinityUpgrade::kKinds; ++k) {
        const Rect row = l->getCell(k)->getSlot()->getWorldBoundingBox();
        EXPECT_GE(row.getMinX(), view.getMinX()) << k;
        EXPECT_LE(row.getMaxX(), view.getMaxX()) << k;
        // The vertical edges get half a unit of slack, the horizontal ones none.
        EXPECT_GE(row.getMinY(), view.getMinY() - 0.5f) << k;
        EXPECT_LE(row.getMaxY(), view.getMaxY() + 0.5f) << k;
    }
    EXPECT_EQ(testing_support::partsOutsideFrame(l->getChildByName("frame")), std::vector<std::string>{});
}

TEST_F(UpgradeRowsTest, ConfirmingAtLevelFiveSpendsItsPriceAndShowsLevelSix) {
    setLevel(20);
    dm->setInfinityUpgradeLevel(2, 5);
    // The price is read before the purchase, since it changes with the level. The 7 diamonds added
    // on top must be what is left, which shows that level 5's price was taken and not level 6's.
    const double price = dm->getInfinityUpgradeCost(2);
    setDia(price + 7);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l->getCell(2)->pressBuy(), nullptr);
    answer(confirmation(), C_Infinity_Slot::kConfirmTagBase + 2);
    EXPECT_DOUBLE_EQ(dm->getDia(), 7);
    EXPECT_EQ(dm->getInfinityUpgradeLevel(2), 6);
    advance(0.5);
    EXPECT_EQ(l->getCell(2)->getLevelLabel()->getString(), "Lv.006");
}

TEST_F(UpgradeRowsTest, BuyingNeedsALevelBelowTheHerosAndThePrice) {
    setLevel(3);
    // The upgrade level equals the hero's level, so the purchase is refused although 1000 diamonds
    // are at hand.
    dm->setInfinityUpgradeLevel(2, 3);
    setDia(1000);
    PopupInfinityUpgrade* l = list();
    const size_t before = mgr->getPopupList().size();
    EXPECT_EQ(l->getCell(2)->pressBuy(), nullptr);
    EXPECT_EQ(boxesShowing(l, text("TEXT_MAIN_82")), 1);
    // Kind 0 at level 0 passes the level rule and costs 10, so 9 diamonds leave the price as the
    // one reason to refuse.
    setDia(9);
    EXPECT_EQ(l->getCell(0)->pressBuy(), nullptr);
    EXPECT_EQ(boxesShowing(l, text("TEXT_MAIN_43")), 1);
    EXPECT_EQ(mgr->getPopupList().size(), before) << "nothing opens";
}

TEST_F(UpgradeRowsTest, ConfirmingSpendsRaisesAndFlagsTogetherAndTheRowCatchesUpWithinHalfASecond) {
    setLevel(10);
    setDia(10);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l->getCell(0)->pressBuy(), nullptr) << "diamonds equal to the price pass";
    answer(confirmation(), C_Infinity_Slot::kConfirmTagBase + 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), 0);
    // The file is read once, before any time passes, so the new level and the raised flag are seen
    // in the same save.
    const Json::Value saved = savedFile();
    EXPECT_EQ(saved["infinity_upgrade_00_level"].asInt(), 1) << "the level reaches the file with the spend";
    EXPECT_TRUE(saved["infinity_upgrade_00"].asBool());
    // The row still shows the old level: it catches up as time advances, and the flag is down
    // again in the file after that.
    EXPECT_EQ(l->getCell(0)->getLevelLabel()->getString(), "Lv.000");
    advance(0.5);
    EXPECT_EQ(l->getCell(0)->getLevelLabel()->getString(), "Lv.001");
    EXPECT_FALSE(savedFile()["infinity_upgrade_00"].asBool());
    EXPECT_EQ(l->getCell(1)->getLevelLabel()->getString(), "Lv.000") << "only the bought kind rises";
}

TEST_F(UpgradeRowsTest, CancelAndAnAnswerThatCanNoLongerPayChangeNothing) {
    setLevel(10);
    setDia(10);
    PopupInfinityUpgrade* l = list();
    ASSERT_NE(l->getCell(0)->pressBuy(), nullptr);
    answer(confirmation(), 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), 10);
    EXPECT_EQ(dm->getInfinityUpgradeLevel(0), 0);
    // The diamonds went elsewhere while the box stood open.
    ASSERT_NE(l->getCell(0)->pressBuy(), nullptr);
    setDia(3);
    // The price is checked again when the answer arrives. The box opened with 10 diamonds, enough
    // for the price of 10, but 3 are left now, so the confirming tag buys nothing and the balance
    // does not go below zero.
    answer(confirmation(), C_Infinity_Slot::kConfirmTagBase + 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), 3);
    EXPECT_EQ(dm->getInfinityUpgradeLevel(0), 0);
    EXPECT_FALSE(dm->getIsInfinityUpgrade(0));
}

}  // namespace
}  // namespace screens_test
