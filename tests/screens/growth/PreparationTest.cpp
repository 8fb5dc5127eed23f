// The battle preparation screen: its tabs and their tutorial boxes, the gold label, the weight
// gauge, the potion reset, closing in place and the paid-costume purchase it completes.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "screens/growth/C_COSTUME_PURCHASE.h"
#include "screens/growth/C_Costume_Purchase_Slot.h"
#include "screens/growth/C_Costume_Slot.h"
#include "screens/growth/C_Pet_Slot.h"
#include "screens/growth/C_Skill_Slot.h"
#include "tests/screens/growth/PreparationFixture.h"
#include "tests/support/FrameBounds.h"

namespace screens_test {
namespace {

// The tests open the real screen over the main scene layer and compare its nodes with the store
// behind it. Some changes show at once, such as a tab press or the reset. Others wait for a timer:
// the weight and gold labels refresh every 0.1 s, and the shop cells look for a purchase about
// once a second, so tests call `advance()` before they read them. A confirmation is answered by
// setting the tag of the pressed button on the box and calling its callback. Values read on
// opening, such as the gold, have to be set before `openPreparation()`.
class PreparationTest : public PreparationFixture {
protected:
    int tutorialsMade() const {
        int n = 0;
        for (StandInPopup* p : made()) n += p->getPopIndex() == C_POPUP_MGR::POPUP_TUTORIAL;
        return n;
    }
    // The whole balance is taken away before `d` is added, so the result is exactly `d`: with 700
    // held, `setDia(500)` goes to 0 and then to 500.
    void setDia(double d) {
        dm->minDia(dm->getDia(), false);
        dm->addDia(d, false);
    }
};

TEST_F(PreparationTest, TheScreenOpensOnThePotionTabWithEveryList) {
    ASSERT_NE(openPreparation(), nullptr);
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_PREPARATION));
    EXPECT_EQ(prep->getScreenName(), "pop_potion");
    EXPECT_EQ(prep->getTabCount(), 5);
    EXPECT_EQ(tutorialsMade(), 0) << "no tutorial box until a tab is pressed";
    // Exactly one tab may look pressed and one list may show, and both have to be number 0.
    for (int t = 0; t < PopupPreparation::kTabs; ++t) {
        EXPECT_EQ(prep->getList(t)->isVisible(), t == 0) << t;
        EXPECT_EQ(normalFrame(prep->getTabButton(t)), t == 0 ? "equip_tab_on.png" : "equip_tab_off.png") << t;
        EXPECT_EQ(prep->getList(t)->getInnerContainerSize().height, PopupPreparation::listHeight(t)) << t;
    }
    for (int i = 0; i < PopupPreparation::kSkillRows; ++i) ASSERT_NE(prep->getSkillCell(i), nullptr);
    EXPECT_EQ(prep->getCostumeCells().size(), 21u);
    EXPECT_EQ(prep->getPaidCostumeCells().size(), 16u);
    EXPECT_EQ(C_COSTUME_MGR::getInstance()->getListSize(), 21) << "the registry knows the cells for its marks";
    EXPECT_EQ(C_COSTUME_MGR::getInstance()->getListSizePurchase(), 16);

    // Rows hang from the top of their list, 2 apart.
    C_Potion_Slot* first = prep->getPotionCell(0);
    C_Potion_Slot* second = prep->getPotionCell(1);
    const float h = first->getSlot()->getContentSize().height;
    // A row's position lies half its height below the top edge at 300. With rows 80 high the first
    // stands at 260 and the second at 178, which is 80 + 2 lower.
    EXPECT_FLOAT_EQ(first->getPositionY(), 300 - h / 2);
    EXPECT_FLOAT_EQ(first->getPositionY() - second->getPositionY(), h + 2);
}

// The window stays in the game's window with every part on it; the plate stands between the
// tabs and the weight bar and holds two rows and more, and no tab's rows run past its sides.
TEST_F(PreparationTest, TheRowsOfEveryTabStayOnThePlateBetweenTabsAndWeightBar) {
    ASSERT_NE(openPreparation(), nullptr);
    const eng::Rect window = prep->getBackground()->getWorldBoundingBox();
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    EXPECT_GE(window.getMinY(), 0);
    EXPECT_LE(window.getMaxY(), win.height);
    EXPECT_GE(window.getMinX(), 0);
    EXPECT_LE(window.getMaxX(), win.width);
    // The lists are hidden for the frame check because rows in a scrolling list can lie beyond its
    // view. The loop below shows them again and measures them sideways only.
    for (int t = 0; t < PopupPreparation::kTabs; ++t) prep->getList(t)->setVisible(false);
    EXPECT_EQ(testing_support::partsOutsideFrame(prep->getBackground()), std::vector<std::string>{});
    const eng::Rect plate = prep->getPanel()->getWorldBoundingBox();
    // Y grows upwards, so the plate's lower edge has to be at or above the top of the weight bar,
    // and its upper edge at or below the bottom of the tabs.
    EXPECT_GE(plate.getMinY(), prep->getWeightBar()->getWorldBoundingBox().getMaxY());
    for (int t = 0; t < PopupPreparation::kTabs; ++t) {
        EXPECT_LE(plate.getMaxY(), prep->getTabButton(t)->getWorldBoundingBox().getMinY()) << t;
        prep->getList(t)->setVisible(true);
        EXPECT_GE(prep->getList(t)->getContentSize().height, 2 * prep->getPotionCell(0)->getSlot()->getContentSize().height);
        EXPECT_EQ(testing_support::partsOutsideAcross(prep->getList(t), prep->getPanel()), std::vector<std::string>{})
            << "tab " << t;
    }
}

TEST_F(PreparationTest, EachTabOpensItsTutorialBoxUntilItWasShown) {
    openPreparation();
    // Pairs of tab and tutorial kind. The kinds do not follow the tab order: tab 2 has 12 and tab
    // 3 has 11. A kind of 0 stands for a tab without a tutorial.
    const struct {
        int tab, kind;
    } cases[] = {{0, 9}, {1, 10}, {2, 12}, {3, 11}, {4, 0}};
    for (const auto& c : cases) {
        const int before = tutorialsMade();
        tap(prep->getTabButton(c.tab));
        EXPECT_TRUE(prep->getList(c.tab)->isVisible()) << c.tab;
        EXPECT_EQ(normalFrame(prep->getTabButton(c.tab)), "equip_tab_on.png") << c.tab;
        for (int other = 0; other < PopupPreparation::kTabs; ++other) {
            if (other != c.tab) {
                EXPECT_FALSE(prep->getList(other)->isVisible()) << c.tab << " " << other;
            }
        }
        if (c.kind == 0) {
            EXPECT_EQ(tutorialsMade(), before) << "tab 4 has no tutorial";
            // Skips the marking below, so kind 0 is not recorded as a shown tutorial.
            continue;
        }
        EXPECT_EQ(tutorialsMade(), before + 1) << c.tab;
        EXPECT_EQ(dm->getTutorialPopNow(), c.kind) << c.tab;
        // The box marks its kind once the player finishes it; then the tab opens none.
        dm->setIsTutorialPop(true, c.kind);
        // The same tab is pressed again with its kind marked, and the count has to stay where the
        // first press left it.
        tap(prep->getTabButton(c.tab));
        EXPECT_EQ(tutorialsMade(), before + 1) << c.tab;
    }
}

TEST_F(PreparationTest, ALongGoldBalanceIsSqueezed) {
    // The label's usual scale, read from the store; only the longer balance in the table is
    // expected to leave it for 0.85.
    const float slotScale = dm->getFontScaleX()[2];
    const struct {
        double gold;
        const char* text;
        float scaleX;
    } cases[] = {{1234567, "1,234,567", slotScale}, {1234567890, "1,234,567,890", 0.85f}};
    for (const auto& c : cases) {
        setGold(c.gold);
        openPreparation();
        EXPECT_EQ(prep->getGoldLabel()->getString(), c.text);
        EXPECT_FLOAT_EQ(prep->getGoldLabel()->getScaleX(), c.scaleX) << c.text;
        // The next case needs a newly opened screen, since it sets its gold before opening.
        C_POPUP_MGR::getInstance()->deletePopup(prep);
    }
}

TEST_F(PreparationTest, TheGaugeIsTheCarriedShareAndEmptyWithoutCapacity) {
    const struct {
        double carried, capacity;
        float percent;
    } cases[] = {{0, 0, 0}, {6, 0, 0}, {4, -2, 0}, {0, 10, 0}, {3, 10, 30}, {10, 10, 100}};
    // The percentage is carried / capacity x 100, so 3 of 10 gives 30. A capacity of zero or less
    // gives an empty gauge, whatever is carried, and no division by zero.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(PopupPreparation::weightPercent(c.carried, c.capacity), c.percent) << c.carried << "/" << c.capacity;

    dm->resetPotionEa();
    setCapacity(0);
    openPreparation();
    EXPECT_EQ(prep->getWeightLabel()->getString(), "0/0");
    EXPECT_FLOAT_EQ(prep->getWeightGauge()->getPercentage(), 0);

    // The capacity and the load both change in the store while the screen is open, and the timed
    // refresh has to pick up both: 4 of 20 is 20 percent.
    setCapacity(20);
    dm->setPotionEa(0, 2);  // 2 x weight 2
    advance(0.15);
    EXPECT_EQ(prep->getWeightLabel()->getString(), "4/20") << "the 0.1-s refresh";
    EXPECT_FLOAT_EQ(prep->getWeightGauge()->getPercentage(), 20);
    setGold(4321);
    advance(0.15);
    EXPECT_EQ(prep->getGoldLabel()->getString(), "4,321");
}

TEST_F(PreparationTest, TheResetEmptiesEveryPotionAndRefreshesAtOnce) {
    setCapacity(100);
    dm->resetPotionEa();
    openPreparation();
    for (int p = 0; p < 6; ++p) {
        dm->setPotionEa(p, p + 1);
        // The count is written straight to the store, without the cell's buttons, so the cell is
        // told to redraw its number.
        prep->getPotionCell(p)->setStringPotionEa();
    }
    // Lets the weight label leave its opening "0/100"; otherwise the check after the reset could
    // pass on the old text.
    advance(0.15);
    // No time passes between this tap and the checks, so the reset itself has to update the label
    // and the cells.
    tap(prep->getResetButton());
    EXPECT_EQ(prep->getWeightLabel()->getString(), "0/100") << "before the next refresh";
    EXPECT_EQ(dm->getPotionTotalWeight(), 0);
    for (int p = 0; p < 6; ++p) {
        EXPECT_EQ(dm->getPotionEa(p), 0) << p;
        EXPECT_EQ(prep->getPotionCell(p)->getCountLabel()->getString(), "0") << p;
    }
    tap(prep->getResetButton());  // everything at 0 already
    EXPECT_EQ(prep->getWeightLabel()->getString(), "0/100");

    tap(prep->getWeightButton());
    EXPECT_EQ(boxes("TEXT_POP_POTION_25"), 1);
}

TEST_F(PreparationTest, TheExitHidesTheScreenInPlace) {
    eng::Layer* under = mainLayer;
    openPreparation();
    EXPECT_FALSE(under->isTouchEnabled()) << "the covered layer waits while the screen is up";
    // Cleared before the exit, so the true value below has to come from closing; the same is done
    // again before the gold button.
    dm->setStatChange(false);
    tap(prep->getExitButton());
    EXPECT_FALSE(prep->isVisible());
    EXPECT_FALSE(prep->isTouchEnabled());
    EXPECT_TRUE(under->isTouchEnabled());
    EXPECT_TRUE(dm->getStatChange());
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_PREPARATION)) << "closing only hides it";

    dm->setStatChange(false);
    tap(prep->getGoldPlus());
    EXPECT_TRUE(dm->getStatChange()) << "the gold \"+\" marks the stats changed";
    EXPECT_TRUE(made().empty()) << "and opens nothing";
}

TEST_F(PreparationTest, ThePurchaseConfirmationBuysThePaidCostumeOfItsTag) {
    const int price = dm->getPurchaseCostumePrice(3);
    ASSERT_GT(price, 0);
    // Rows in the table count from one, so paid costume 3 is read from row 4.
    EXPECT_EQ(price, dm->getXmlGameInt("pay_costume_info", 4, 9));
    openPreparation();

    // Cancel (tag 0) only closes the box.
    setDia(price);
    Custom_Pop* box = C_COSTUME_PURCHASE::confirm(3, prep);
    ASSERT_NE(box, nullptr);
    box->setTagNum(0);
    box->onCallBackFunc();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_OK));
    EXPECT_EQ(dm->getDia(), price);
    EXPECT_FALSE(dm->getPurchaseCostumeIsPayment(3));

    // Starts the count that `fileWrites()` reads below, so earlier writes do not pass for the
    // purchase's own.
    markWrites();
    // The cancel closed the first box, so a second one has to be made.
    box = C_COSTUME_PURCHASE::confirm(3, prep);
    // For this box, tag 103 is the answer that buys costume 3, where tag 0 was the cancel.
    box->setTagNum(103);
    box->onCallBackFunc();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_OK));
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_TRUE(dm->getPurchaseCostumeIsPayment(3));
    EXPECT_EQ(dm->getPurchaseCostumeLv(3), 1);
    EXPECT_GE(fileWrites(), 1);
    // The message is looked for on the main scene layer and not on `prep`, and it has to be the
    // newest one there.
    EXPECT_EQ(boxTexts(mainLayer).back(), dm->getTextData("TEXT_MAIN_123"));

    // The cell notices within its one-second check.
    C_Costume_Purchase_Slot* cell = prep->getPaidCostumeCells()[3];
    // The purchase is already in the store, but the cell has not run its check yet, so the buy
    // button is still up.
    EXPECT_TRUE(cell->getBuyButton()->isVisible());
    advance(1.1);
    EXPECT_FALSE(cell->getBuyButton()->isVisible());
    EXPECT_TRUE(cell->getUpgradeButton()->isVisible());
}

TEST_F(PreparationTest, ThePetTabBuysThroughThePetScreensHandler) {
    openPreparation();
    std::vector<C_Pet_Slot*> pets;
    // The cast keeps the pet cells and passes over other children of the container.
    for (eng::Node* n : prep->getList(2)->getInnerContainer()->getChildren())
        if (auto* pet = dynamic_cast<C_Pet_Slot*>(n)) pets.push_back(pet);
    ASSERT_EQ(pets.size(), 16u);
    // The children have to stand in slot order, because the test uses `pets[0]` as pet 0 from here
    // on.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(pets[i]->getSlotNum(), i);
    const float h = pets[0]->getSlot()->getContentSize().height;
    EXPECT_FLOAT_EQ(pets[0]->getPositionY(), 784 - h / 2);

    const int price = C_Pet_Slot::price(0);
    // Exactly the price of pet 0, so the purchase has to succeed with nothing to spare and leave
    // 0.
    setDia(price);
    ASSERT_FALSE(dm->getPetisPayment(0));
    tap(pets[0]->getBuyButton());
    Custom_Pop* box = topPopup();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_OK);
    box->setTagNum(C_Pet_Slot::kPurchaseTag);
    box->onCallBackFunc();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_OK));
    EXPECT_EQ(dm->getDia(), 0);
    EXPECT_TRUE(dm->getPetisPayment(0));
    EXPECT_EQ(dm->getPetLv(0), 1);
    // The cell does not react to the callback itself; it changes at its next check, which the 1.1
    // s below covers.
    EXPECT_TRUE(pets[0]->getBuyButton()->isVisible());
    advance(1.1);
    EXPECT_FALSE(pets[0]->getBuyButton()->isVisible()) << "the cell turns owned within a second";
    EXPECT_TRUE(pets[0]->getUpgradeButton()->isVisible());
}

TEST_F(PreparationTest, SetUpdateBringsTheSkillRowsInLine) {
    openPreparation();
    C_Skill_Slot* row = nullptr;
    // Stops at the first row whose upgrade button is disabled, which is a skill the level 1 hero
    // has not unlocked.
    for (int i = 0; i < PopupPreparation::kSkillRows && !row; ++i)
        if (!prep->getSkillCell(i)->getUpgradeButton()->isTouchEnabled()) row = prep->getSkillCell(i);
    ASSERT_NE(row, nullptr) << "a skill still locked at level 1";
    setLevel(0, 99);
    // No time passes after the level change, so the row has to be unlocked by this point without
    // waiting for a timer.
    prep->setUpdate();
    EXPECT_TRUE(row->getUpgradeButton()->isTouchEnabled());
}

}  // namespace
}  // namespace screens_test
