// The enhancement screen (costs, checks, single attempts and the automatic run), the overlay of
// an enhancement and the single-item sale confirmation.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/PopupEquipItem.h"
#include "screens/equipment/PopupItemSell.h"
#include "screens/equipment/PopupItemUpgrade.h"
#include "screens/equipment/PopupItemUpgradeAni.h"
#include "tests/screens/equipment/ItemPopupsFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Drives the enhancement screen, the overlay shown during an enhancement and the sale
// confirmation, with game time moved on by advance(). A test sets the rolls and cost or success
// tables, opens a popup for an item, presses its buttons and then checks rolls, item and labels at
// chosen moments. An attempt takes its rolls and changes the item at once, while the cell and the
// buttons follow a second later. The automatic run shares one flag in the data manager with the
// overlay, and clearing it ends the run. Tests read the item again through selected() after
// attempts when they need its new values.
class ItemUpgradeTest : public ItemPopupsFixture {
protected:
    PopupItemUpgrade* screen(const C_ITEM* item) { return open<PopupItemUpgrade>(C_POPUP_MGR::POPUP_ITEM_UPGRADE, item); }
    // The enhancement is set after makeItem() returns, so saveItem() follows it and the stored
    // record carries the same value. The defaults give a level 10 weapon at +0, whose first
    // attempt costs 10 rolls.
    C_ITEM* weapon(int level = 10, int enhance = 0) {
        C_ITEM* it = makeItem(0, level, {{NAMEINFO::ATK_MIN, 50}});
        it->nEnhance = enhance;
        it->saveItem(0, false);
        return it;
    }
    // Every attempt succeeds.
    void sureSuccess() {
        // Ten equal cells in each of 22 rows make the outcome the same at any enhancement used
        // here, up to +20. Tests call this before their first attempt.
        std::vector<testing_support::TableOverrides::Row> rows(22, std::vector<std::string>(10, "1000"));
        tables.set("item_upgrade_value", rows);
    }
    // The frame name identifies the button's picture, so a test can see it change and come back
    // without knowing what either picture is called.
    static std::string imageOf(C_Button* b) { return b->getRendererNormal()->getFrameName(); }
};

// With the level held at 10, the price is 10 at +0 and 20 at +4, so the enhancement alone doubles
// it here.
TEST_F(ItemUpgradeTest, TheCostFollowsTheEnhancementAndTheItemLevel) {
    struct Case { int enhance; const char* cost; } cases[] = {{0, "10"}, {4, "20"}};
    for (const Case& c : cases) {
        PopupItemUpgrade* p = screen(weapon(10, c.enhance));
        EXPECT_EQ(p->getPanel().getBarValue()->getString(), c.cost) << "+" << c.enhance;
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

TEST_F(ItemUpgradeTest, ShortOfRollsNothingIsSpent) {
    C_ITEM* it = weapon();
    // One roll less than the price of 10, the closest amount that must still be refused.
    setRolls(9);
    PopupItemUpgrade* p = screen(it);
    // The single attempt and the automatic run apply the same check. A refused run must not leave
    // its flag set, or its caption would offer to cancel a run that never began.
    for (C_Button* b : {p->getEnhanceButton(), p->getAutoButton()}) {
        b->releaseUpEvent();
        EXPECT_EQ(dm->getEnhanceRoll(), 9);
        EXPECT_EQ(it->nEnhance, 0);
        EXPECT_FALSE(dm->getIsAutoUpgrade());
    }
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_44"));
    EXPECT_EQ(p->getAutoCaption()->getString(), text("TEXT_AUTO_UPGRADE"));
}

// At +20 two refusals are possible, and the rolls decide which one shows. With exactly the cost in
// hand the maximum is reported; with one roll less the shortage is, which proves that the cost is
// looked at first.
TEST_F(ItemUpgradeTest, AtTheMaximumTheCostIsCheckedFirst) {
    sureSuccess();
    C_ITEM* it = weapon(10, 19);
    setRolls(100000);
    PopupItemUpgrade* p = screen(it);
    p->getEnhanceButton()->releaseUpEvent();
    // The item is fetched again after the attempt, so the check reads the current inventory entry.
    it = selected();
    EXPECT_EQ(it->nEnhance, 20);
    // The cell's label changes when the attempt's second ends, so the clock passes 1.0 before it
    // is read.
    advance(1.1);
    EXPECT_EQ(p->getPanel().getCell()->getEnhanceLabel()->getString(), "+20");

    const double cost = C_ENHANCE_FOLLOWUP::costOf(*it);
    // A zero cost would leave the shortage case at minus one roll and prove nothing about the
    // order of the checks.
    ASSERT_GT(cost, 0) << "row 21 of the cost table";
    struct Case { double rolls; const char* key; } cases[] = {{cost, "TEXT_MAIN_83"}, {cost - 1, "TEXT_MAIN_44"}};
    for (const Case& c : cases) {
        setRolls(c.rolls);
        p->getEnhanceButton()->releaseUpEvent();
        EXPECT_EQ(dm->getEnhanceRoll(), c.rolls);
        EXPECT_EQ(selected()->nEnhance, 20);
        const auto texts = boxTexts(p);
        // Boxes pile up on the same screen, so the last text belongs to the press just made.
        EXPECT_EQ(texts.back(), text(c.key)) << c.rolls;
    }
}

// The checks at 0.9 and 1.1 seconds bracket the one-second lock. Rolls, toast, effect and next
// price change at the press, while the cell keeps "+0" until the lock ends.
TEST_F(ItemUpgradeTest, AnAttemptDimsTheButtonsForOneSecond) {
    sureSuccess();
    setRolls(100);
    PopupItemUpgrade* p = screen(weapon());
    dm->setIsEnhanced(false);
    p->getEnhanceButton()->releaseUpEvent();
    EXPECT_EQ(dm->getEnhanceRoll(), 90);
    EXPECT_TRUE(dm->getIsEnhanced());
    EXPECT_TRUE(logged("toast: Success!"));
    EXPECT_EQ(p->getEffect()->getCurrentAnimation(), "success");
    EXPECT_EQ(p->getPanel().getBarValue()->getString(), C_ITEM_TEXTS::amount(C_ENHANCE_FOLLOWUP::costOf(*selected())));
    // Both ways of leaving are dimmed along with the two enhancing buttons, so the screen cannot
    // be closed by touch during a single attempt.
    const C_Button* buttons[] = {p->getExitButton(), p->getEnhanceButton(), p->getAutoButton(), p->getCloseButton()};
    advance(0.9);
    for (const C_Button* b : buttons) {
        EXPECT_EQ(b->getOpacity(), 100);
        EXPECT_FALSE(b->isTouchEnabled());
    }
    EXPECT_EQ(p->getPanel().getCell()->getEnhanceLabel()->getString(), "+0") << "the cell follows at the end";
    advance(0.2);
    for (const C_Button* b : buttons) {
        EXPECT_EQ(b->getOpacity(), 255);
        EXPECT_TRUE(b->isTouchEnabled());
    }
    EXPECT_EQ(p->getPanel().getCell()->getEnhanceLabel()->getString(), "+1");
}

// Attempts fall at 0, 1.5 and 3.0 seconds, each costing a flat 10. The rolls therefore read 90
// until 1.4, 80 from 1.6 to 2.9, and 70 at 3.1.
TEST_F(ItemUpgradeTest, TheRunMakesOneAttemptEveryOneAndAHalfSeconds) {
    flatCost(10);
    setRolls(100);
    PopupItemUpgrade* p = screen(weapon());
    p->getAutoButton()->releaseUpEvent();
    EXPECT_TRUE(dm->getIsAutoUpgrade());
    EXPECT_EQ(p->getAutoCaption()->getString(), text("TEXT_AUTO_UPGRADE_CANCEL"));
    EXPECT_TRUE(p->getAutoButton()->isTouchEnabled()) << "the run can be cancelled during an attempt";
    struct Point { double at, rolls; } points[] = {{0.1, 90}, {1.4, 90}, {1.6, 80}, {2.9, 80}, {3.1, 70}};
    double now = 0;
    for (const Point& pt : points) {
        // The points are absolute times but advance() takes a step, so the time already passed is
        // subtracted: 0.1, then 1.3, then 0.2 and so on.
        advance(pt.at - now);
        now = pt.at;
        EXPECT_EQ(dm->getEnhanceRoll(), pt.rolls) << pt.at << " s";
    }
}

// The button that starts the run also cancels it. An attempt lasts until 1.0 and the next begins
// at 1.5, so 1.2 falls in the pause and 0.5 within the attempt.
TEST_F(ItemUpgradeTest, ACancelEndsTheRunWithoutAnotherAttempt) {
    // During the pause before the next step, and during an attempt.
    for (double cancelAt : {1.2, 0.5}) {
        flatCost(10);
        setRolls(100);
        PopupItemUpgrade* p = screen(weapon());
        p->getAutoButton()->releaseUpEvent();
        advance(cancelAt);
        p->getAutoButton()->releaseUpEvent();
        EXPECT_FALSE(dm->getIsAutoUpgrade()) << cancelAt;
        EXPECT_EQ(p->getAutoCaption()->getString(), text("TEXT_AUTO_UPGRADE"));
        // Four more seconds would cover the attempts due at 1.5 and 3.0 had the run gone on. Rolls
        // still at 90 show that the first attempt was the only one paid for.
        advance(4);
        EXPECT_EQ(dm->getEnhanceRoll(), 90) << "cancelled at " << cancelAt << " s";
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

TEST_F(ItemUpgradeTest, ARunShortOfRollsEndsWithTheFlagClearAndTheCaptionBack) {
    flatCost(10);
    setRolls(25);
    PopupItemUpgrade* p = screen(weapon());
    // Taken before the run starts, so the picture can be compared both while it differs and after
    // it is restored.
    const std::string autoImage = imageOf(p->getAutoButton());
    p->getAutoButton()->releaseUpEvent();
    EXPECT_NE(imageOf(p->getAutoButton()), autoImage);
    advance(3.2);
    EXPECT_EQ(dm->getEnhanceRoll(), 5);
    EXPECT_FALSE(dm->getIsAutoUpgrade());
    EXPECT_EQ(p->getAutoCaption()->getString(), text("TEXT_AUTO_UPGRADE"));
    EXPECT_EQ(imageOf(p->getAutoButton()), autoImage);
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_44"));
    // With rolls again in hand, one press must start a run. This would fail if the ended run had
    // left the button in its cancelling state.
    setRolls(100);
    p->getAutoButton()->releaseUpEvent();
    EXPECT_TRUE(dm->getIsAutoUpgrade()) << "a new run starts at the next touch";
}

// The screen is opened from the detail's own button, so the detail is its opener and has to
// refresh itself once the screen closes.
TEST_F(ItemUpgradeTest, ClosingMidRunClearsTheFlagAndTheDetailShowsTheNewValues) {
    sureSuccess();
    standIn(C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI);
    setRolls(1000);
    C_ITEM* it = weapon();
    PopupEquipItem* detail = open<PopupEquipItem>(C_POPUP_MGR::POPUP_EQUIP_ITEM, it);
    detail->getEnhanceButton()->releaseUpEvent();
    ASSERT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_UPGRADE), 1);
    // The newest popup is last in the manager's list, and the cast confirms that it is the
    // enhancement screen.
    auto* p = dynamic_cast<PopupItemUpgrade*>(C_POPUP_MGR::getInstance()->getPopupList().back());
    ASSERT_NE(p, nullptr);
    p->getAutoButton()->releaseUpEvent();
    advance(1.6);
    // The price rises with the enhancement here, so the remaining amount is remembered instead of
    // worked out.
    const double rolls = dm->getEnhanceRoll();
    // The release is called directly just after the second attempt at 1.5 seconds, so the next
    // step of the run is still to come when the screen goes away.
    p->getCloseButton()->releaseUpEvent();
    EXPECT_FALSE(dm->getIsAutoUpgrade());
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_UPGRADE), 0);
    advance(4);
    EXPECT_EQ(dm->getEnhanceRoll(), rolls);
    it = selected();
    // Attempts at 0 and 1.5 seconds both succeeded, which makes at least +2.
    EXPECT_GE(it->nEnhance, 2);
    EXPECT_EQ(detail->getSelectedPanel().getCell()->getEnhanceLabel()->getString(), "+" + std::to_string(it->nEnhance));
    EXPECT_EQ(detail->getSelectedPanel().basicRow(0).value->getString(), eng::stringFormat("%.0f", it->fBasicValue_1));
}

TEST_F(ItemUpgradeTest, ThePlusAsksForTheDiamondTabOfTheShop) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    PopupItemUpgrade* p = screen(weapon());
    p->getPlusButton()->releaseUpEvent();
    ASSERT_NE(lastMade(), nullptr);
    EXPECT_EQ(lastMade()->tabs, std::vector<int>{4});
}

class UpgradeOverlayTest : public ItemPopupsFixture {};

// The child reports 12 while the run's flag is set, and the detail answers with the real overlay.
// Its label says 90 and not 100, so the cost is taken before the overlay reads the rolls.
TEST_F(UpgradeOverlayTest, ARunShowsTheStopBlockWithTheRollsAfterTheCost) {
    flatCost(10);
    setRolls(100);
    C_ITEM* it = makeItem(0, 10, {{NAMEINFO::ATK_MIN, 5}});
    PopupEquipItem* detail = open<PopupEquipItem>(C_POPUP_MGR::POPUP_EQUIP_ITEM, it);
    // Set before the report, because the overlay has a stop button and a rolls label only while a
    // run is on. Without the flag both getters return null.
    dm->setIsAutoUpgrade(true);
    childOf(detail, C_POPUP_MGR::POPUP_ITEM_UPGRADE)->report(12);
    auto* overlay = dynamic_cast<PopupItemUpgradeAni*>(C_POPUP_MGR::getInstance()->getPopupList().back());
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->getStopButton(), nullptr);
    EXPECT_EQ(overlay->getRollsLabel()->getString(), "x 90");
    overlay->getStopButton()->releaseUpEvent();
    EXPECT_FALSE(dm->getIsAutoUpgrade());
    advance(4);
    EXPECT_EQ(dm->getEnhanceRoll(), 90) << "the stop ends the run after the current attempt";
}

// The overlay closes itself between 1.4 and 1.6 seconds and holds the back key for exactly as
// long. If the lock outlived it, the key would stay dead on the screens below.
TEST_F(UpgradeOverlayTest, WithoutARunOnlyTheTitleAndAnimationAndTheBackKeyIsLockedForItsTime) {
    auto* overlay = open<PopupItemUpgradeAni>(C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI);
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->getStopButton(), nullptr);
    EXPECT_EQ(overlay->getRollsLabel(), nullptr);
    EXPECT_EQ(overlay->getAnimation()->getCurrentAnimation(1), "upgrade");
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(1.4);
    EXPECT_TRUE(onStack(overlay));
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(0.2);
    // Counted by id instead of through the pointer, since the overlay has removed itself by now.
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI), 0);
    EXPECT_FALSE(dm->getBackKeyLock());
}

class ItemSellTest : public ItemPopupsFixture {};

// The confirmation stands 99 units left of the middle for a worn item and 129 right of it for one
// that is not.
TEST_F(ItemSellTest, TheConfirmationSitsByWhetherTheItemIsWorn) {
    const float w = eng::Director::getInstance()->getWinSize().width;
    for (bool worn : {true, false}) {
        C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}}, {}, worn);
        auto* p = open<PopupItemSell>(C_POPUP_MGR::POPUP_ITEM_SELL, it);
        EXPECT_FLOAT_EQ(p->getPanel().getPanel()->getPositionX(), w / 2 + (worn ? -99 : 129)) << worn;
        EXPECT_EQ(p->getPanel().getBarValue()->getString(), "100");
        C_POPUP_MGR::getInstance()->deletePopup(p);
        // The worn item is taken off, so the next round starts with nothing equipped.
        unwearAll();
    }
}

// The confirmation does not sell anything by itself: it reports 14 and stays open, leaving the
// closing to whoever opened it. Its three other controls close it without a report.
TEST_F(ItemSellTest, SellReportsFourteenAndTheClosersReportNothing) {
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}});
    auto* p = open<PopupItemSell>(C_POPUP_MGR::POPUP_ITEM_SELL, it);
    C_POPUP_OWNER::bindResult(p, owner());
    p->getSellButton()->releaseUpEvent();
    EXPECT_EQ(owner()->tags, std::vector<int>{14});
    EXPECT_TRUE(onStack(p)) << "the opener closes it";
    C_POPUP_MGR::getInstance()->deletePopup(p);
    for (int control = 0; control < 3; ++control) {
        p = open<PopupItemSell>(C_POPUP_MGR::POPUP_ITEM_SELL, it);
        C_POPUP_OWNER::bindResult(p, owner());
        C_Button* b[] = {p->getExitButton(), p->getCancelButton(), p->getCatcher()};
        b[control]->releaseUpEvent();
        EXPECT_FALSE(onStack(p)) << control;
        // The single tag is the one from the sale above, so an unchanged size means that the
        // closer added nothing.
        EXPECT_EQ(owner()->tags.size(), 1u) << control;
    }
}

}  // namespace
}  // namespace screens_test
