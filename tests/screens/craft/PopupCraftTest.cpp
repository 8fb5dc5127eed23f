// The craft screen: its tabs and rows at opening, the material grid, the results of its
// children (a material sale's gold with the reward cell, anything else a rebuild), the currency
// "+" buttons and the way out.
#include <gtest/gtest.h>

#include "engine/ui/ScrollView.h"
#include "engine/visuals/Sprite.h"
#include "items/C_GROCERY_MGR.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/PopupCraft.h"
#include "screens/equipment/C_Grocery_Slot.h"
#include "tests/screens/craft/CraftFixture.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace screens_test {
namespace {

class PopupCraftTest : public CraftFixture {
protected:
    PopupCraft* openCraft() { return open<PopupCraft>(C_POPUP_MGR::POPUP_CRAFT); }
    // The material cells the grid shows, in their places.
    static std::vector<int> gridMaterials() {
        // A cell without a parent is not in the scene and is left out, so the result has the shown
        // materials in slot order; with no manager it is empty.
        std::vector<int> out;
        C_GROCERY_MGR* g = C_GROCERY_MGR::getInstance();
        for (int i = 0; g && i < g->getSlotCount(); ++i)
            if (C_Grocery_Slot* c = g->getSlot(i); c && c->getParent()) out.push_back(c->getMaterial());
        return out;
    }
};

TEST_F(PopupCraftTest, OpensOnTheRuneTabWithFiveRowsAndAnEmptyEquipmentList) {
    // Read before the popup opens, because opening it is what raises this value by one.
    const int before = dm->getQuest_Tutorial_Value(34);
    PopupCraft* p = openCraft();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getCraftTab(), 1);
    EXPECT_TRUE(p->getRuneList()->isVisible());
    EXPECT_FALSE(p->getEquipList()->isVisible());
    EXPECT_TRUE(p->getEquipList()->getInnerContainer()->getChildren().empty());
    // Full opacity marks the chosen tab's icon, 100 the other one.
    EXPECT_EQ(p->getCraftTabIcon(1)->getOpacity(), 255);
    EXPECT_EQ(p->getCraftTabIcon(0)->getOpacity(), 100);
    for (int n = 0; n < PopupCraft::kRuneRecipes; ++n) {
        ASSERT_NE(p->getRecipeCell(n), nullptr);
        EXPECT_EQ(p->getRecipeCell(n)->getIndex(), n);
    }
    EXPECT_EQ(dm->getQuest_Tutorial_Value(34), before + 1);

    // The equipment tab shows its empty list and brings the material list back to the top.
    p->getMaterialList()->jumpToBottom();
    // The jump to the bottom comes first so that the check for the top can tell a reset from a
    // list that nothing moved.
    p->getCraftTabButton(0)->releaseUpEvent();
    EXPECT_EQ(p->getCraftTab(), 0);
    EXPECT_TRUE(p->getEquipList()->isVisible());
    EXPECT_FALSE(p->getRuneList()->isVisible());
    EXPECT_TRUE(atTop(p->getMaterialList()));
    // Any other tab shows neither list.
    p->setTab_Equip(2);
    EXPECT_FALSE(p->getEquipList()->isVisible());
    EXPECT_FALSE(p->getRuneList()->isVisible());
}

TEST_F(PopupCraftTest, AMaterialSoldOutLeavesNoCellAndTheLaterOnesMoveUp) {
    // This stocks materials 1 and 2; with three of material 5 added the grid has three cells.
    stockFor(1);
    dm->setGroceryValue(5, 3);
    PopupCraft* p = openCraft();
    EXPECT_EQ(gridMaterials(), (std::vector<int>{1, 2, 5}));
    // setGroceryValue takes a difference, not a total, so the negated count brings material 2 to
    // zero.
    dm->setGroceryValue(2, -dm->getGroceryValue(2));
    p->setInventory(0);
    EXPECT_EQ(gridMaterials(), (std::vector<int>{1, 5}));
    // Every place keeps its frame; the cell of the second place now is material 5.
    C_Grocery_Slot* second = C_GROCERY_MGR::getInstance()->getSlot(1);
    C_Grocery_Slot* first = C_GROCERY_MGR::getInstance()->getSlot(0);
    ASSERT_TRUE(first && second);
    // Same height and further right: the second place of the same row, so material 5 left no gap
    // behind.
    EXPECT_FLOAT_EQ(second->getPositionY(), first->getPositionY());
    EXPECT_GT(second->getPositionX(), first->getPositionX());
}

TEST_F(PopupCraftTest, AMaterialSalePaysItsGoldWithARewardCellOfTheWholeAmount) {
    standIn(C_POPUP_MGR::POPUP_REWARD);
    // `cell` is a whole number while the gold is not: a sale of 1234.9 adds all 1234.9 to the
    // purse, but its reward cell says 1234.
    struct Case {
        double gold;
        bool paid;
        int cell;
    };
    for (const Case& c : {Case{1234.9, true, 1234}, Case{0, false, 0}, Case{-5, false, 0}}) {
        SCOPED_TRACE(c.gold);
        // Emptied on each pass, so that the vector size below counts the cells of this sale alone.
        C_REWARD_MGR::init()->deleteAll();
        PopupCraft* p = openCraft();
        const double gold = dm->getGold();
        // Tag 203 carries no amount; the popup takes it from the data manager, so it has to be set
        // before the report.
        dm->setGrocerySellAllGold(c.gold);
        StandInPopup* sale = childOf(p, C_POPUP_MGR::POPUP_GROCERY_SELL);
        const size_t rewards = made().size();
        sale->report(203);
        EXPECT_FALSE(onStack(sale));
        EXPECT_DOUBLE_EQ(dm->getGold(), gold + (c.paid ? c.gold : 0));
        EXPECT_EQ(C_REWARD_MGR::getInstance()->getVectorSize(), c.paid ? 1 : 0);
        if (c.paid) {
            C_Reward_Slot* cell = C_REWARD_MGR::getInstance()->getSlotArrary().front();
            EXPECT_EQ(cell->getAmount(), c.cell);
            EXPECT_EQ(made().size(), rewards + 1) << "the reward popup opens";
        } else {
            EXPECT_EQ(made().size(), rewards);
        }
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

TEST_F(PopupCraftTest, AnyOtherResultRebuildsTheGridAndRedecidesTheRows) {
    stockFor(1);
    // Exactly the price is enough for the first row's button; one diamond less, set below, turns
    // it off.
    setDia(price(1));
    PopupCraft* p = openCraft();
    EXPECT_EQ(p->getRecipeCell(0)->getButtonImage(), "06_inventory_btn_sell.png");
    setDia(price(1) - 1);
    dm->setGroceryValue(7, 2);
    // Tags other than 203 share one path. 14, which sells an item in the smithy, does nothing
    // special here.
    for (int tag : {0, 14, 99}) {
        SCOPED_TRACE(tag);
        // Scrolled down again for each tag: after the first pass the button and material 7 are
        // already right, and the scroll position is what shows another rebuild.
        p->getMaterialList()->jumpToBottom();
        childOf(p, C_POPUP_MGR::POPUP_CRAFT_ITEM)->report(tag);
        EXPECT_EQ(p->getRecipeCell(0)->getButtonImage(), "06_inventory_btn_equip_off.png");
        EXPECT_EQ(gridMaterials().back(), 7) << "the grid is rebuilt";
        EXPECT_TRUE(atTop(p->getMaterialList()));
    }
}

TEST_F(PopupCraftTest, PlusButtonsAskTheShopForGoldAndDiamondTabs) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    PopupCraft* p = openCraft();
    ASSERT_NE(p->getCurrencyBar().goldPlus, nullptr);
    EXPECT_EQ(p->getCurrencyBar().energyPlus, nullptr) << "mana stones have no +";
    p->getCurrencyBar().goldPlus->releaseUpEvent();
    ASSERT_NE(lastMade(), nullptr);
    EXPECT_EQ(lastMade()->tabs, std::vector<int>{5});
    p->getCurrencyBar().diaPlus->releaseUpEvent();
    EXPECT_EQ(lastMade()->tabs, std::vector<int>{4});
}

TEST_F(PopupCraftTest, ExitAndBackRemoveTheMaterialCellsAndShowTheLobby) {
    stockFor(3);
    for (bool withLobby : {true, false}) {
        for (int control = 0; control < 2; ++control) {
            SCOPED_TRACE(testing::Message() << "lobby " << withLobby << " control " << control);
            eng::Layer* lobby = eng::Layer::create();
            scene->addChild(lobby);
            // Hidden first, so a visible lobby at the end means that leaving the popup showed it.
            // In the passes without a registered lobby it has to stay hidden.
            lobby->setVisible(false);
            C_POPUP_MGR::getInstance()->setLobbyLayer(withLobby ? lobby : nullptr);
            PopupCraft* p = openCraft();
            // Without cells here, the zero after leaving would prove nothing.
            EXPECT_GT(C_GROCERY_MGR::getInstance()->getSlotCount(), 0);
            (control == 0 ? p->getExitButton() : p->getBackButton())->releaseUpEvent();
            EXPECT_EQ(C_GROCERY_MGR::getInstance()->getSlotCount(), 0);
            EXPECT_EQ(lobby->isVisible(), withLobby);
            EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_CRAFT), 0);
        }
    }
}

TEST_F(PopupCraftTest, UnusedSaleEffectTutorialAndSubTabs) {
    PopupCraft* p = openCraft();
    standIn(C_POPUP_MGR::POPUP_TUTORIAL);
    // The expectation follows the flag, so the test holds whether or not tutorial 8 counts as seen
    // at the start.
    const bool seen = dm->getIsTutorialPop(8);
    p->setTutorial1();
    EXPECT_EQ(made().size(), seen ? 0u : 1u);
    p->setTab(2);
    EXPECT_EQ(p->getSubTab(), 2);
    // The coin payout pays the kept sale gold: nothing kept, nothing paid.
    const double gold = dm->getGold();
    p->setSellEffect();
    // Long enough for a payout's coins to land, so a late payment would show in the gold.
    advance(3);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
}

}  // namespace
}  // namespace screens_test
