// The older craft popup: its six rows, the category tutorial, the bulk sale's coins and the
// material sale, and its cross hiding it.
#include <gtest/gtest.h>

#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/PopupCraft01.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "tests/screens/craft/CraftFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"

namespace screens_test {
namespace {

class PopupCraft01Test : public CraftFixture {
protected:
    PopupCraft01* openOlder() {
        PopupCraft01* p = PopupCraft01::create();
        p->showPopup(mainLayer);
        return p;
    }
    // Items worth `gold` in all, sold by the bulk sale at level 24.
    void group(double gold) {
        C_ITEM* it = addItem(2, 3);
        it->fPrice = gold;
        it->saveItem(dm->getCharacterType(), false);
        im->loadItemData(dm->getCharacterType(), -1);
        dm->setItemSellLevel(24);
    }
    std::vector<C_COIN_PAYOUT*> payouts(eng::Node* p) const {
        std::vector<C_COIN_PAYOUT*> out;
        for (eng::Node* n : p->getChildren())
            if (auto* c = dynamic_cast<C_COIN_PAYOUT*>(n)) out.push_back(c);
        return out;
    }
};

// The gold and diamond amounts stand beside their "+" (the gold amount lay under it).
TEST_F(PopupCraft01Test, AmountsStandBesideTheirPlus) {
    dm->addGold(1234567 - dm->getGold(), false);
    PopupCraft01* p = openOlder();
    for (eng::Label* amount : {p->getGoldLabel(), p->getDiamondLabel()})
        EXPECT_EQ(testing_support::labelsUnderButtons(amount->getParent()), std::vector<std::string>{});
}

// Each coin sits inside its amount box, clear of the box's edges (it hung half over the left one).
TEST_F(PopupCraft01Test, CoinIconsLieInsideTheirBoxes) {
    PopupCraft01* p = openOlder();
    for (eng::Sprite* icon : {p->getGoldIcon(), p->getDiamondIcon()}) {
        const eng::Rect coin = icon->getWorldBoundingBox(), box = icon->getParent()->getWorldBoundingBox();
        EXPECT_GE(coin.getMinX(), box.getMinX()) << testing_support::boxOf(icon) << " in " << testing_support::boxOf(icon->getParent());
        EXPECT_LE(coin.getMaxX(), box.getMaxX()) << testing_support::boxOf(icon);
        EXPECT_GE(coin.getMinY(), box.getMinY()) << testing_support::boxOf(icon);
        EXPECT_LE(coin.getMaxY(), box.getMaxY()) << testing_support::boxOf(icon);
    }
}

// The recipes and the materials fit the frame, which fits the window: nothing outside it but a
// list's scrolled rows, no caption under another button.
TEST_F(PopupCraft01Test, ItStandsInsideItsFrameInTheWindow) {
    PopupCraft01* p = openOlder();
    EXPECT_TRUE(testing_support::insideWindow(p->getFrame())) << testing_support::boxOf(p->getFrame());
    testing_support::hideRawTextKeys(p);
    const std::vector<std::string> lists = {"craft01_recipes", "craft01_materials"};
    EXPECT_EQ(testing_support::partsOutsideFrame(p->getFrame(), lists), std::vector<std::string>{});
    EXPECT_EQ(testing_support::labelsUnderButtons(p->getFrame(), lists), std::vector<std::string>{});
}

TEST_F(PopupCraft01Test, SixRecipeRowsAndTheFirstCategoryAndRuneTabMarked) {
    PopupCraft01* p = openOlder();
    for (int n = 0; n < PopupCraft01::kRecipes; ++n) {
        ASSERT_NE(p->getRecipeCell(n), nullptr);
        EXPECT_EQ(p->getRecipeCell(n)->getIndex(), n);
    }
    EXPECT_EQ(p->getCategory(), 0);
    EXPECT_EQ(p->getStoneTab(), 0);
    p->getStoneTabButton(3)->releaseUpEvent();
    EXPECT_EQ(p->getStoneTab(), 3);
}

TEST_F(PopupCraft01Test, CategoryZeroOpensItsTutorialTheFirstTimeOnly) {
    standIn(C_POPUP_MGR::POPUP_TUTORIAL);
    dm->setIsTutorialPop(false, 14);
    PopupCraft01* p = openOlder();
    p->getCategoryButton(0)->releaseUpEvent();
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(dm->getTutorialPopNow(), 14);
    dm->setIsTutorialPop(true, 14);
    p->getCategoryButton(2)->releaseUpEvent();
    p->getCategoryButton(0)->releaseUpEvent();
    EXPECT_EQ(made().size(), 1u);
    EXPECT_EQ(p->getCategory(), 0);
}

TEST_F(PopupCraft01Test, ABulkSalePaysInTenCoinsAndOverlappingSalesEachTheirOwn) {
    group(1000);
    PopupCraft01* p = openOlder();
    const double gold = dm->getGold();
    childOf(p, C_POPUP_MGR::POPUP_ITEM_SELL_ALL)->report(15);
    ASSERT_EQ(payouts(p).size(), 1u);
    C_COIN_PAYOUT* first = payouts(p).front();
    // A coin adds a tenth of the sale as it lands.
    while (first->getCoinsLanded() == 0) step();
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 100 * first->getCoinsLanded());
    // A second sale before the coins are all in.
    group(500);
    childOf(p, C_POPUP_MGR::POPUP_ITEM_SELL_ALL)->report(15);
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 1500);
    EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold + 1500);
}

TEST_F(PopupCraft01Test, TheBulkSalePaysGoldOnlyAndItsMessageStaysASecond) {
    C_ITEM* it = addItem(2, 3, 1, 10);  // enhanced ten times: the other screens' sales refund rolls
    it->fPrice = 800;
    it->saveItem(dm->getCharacterType(), false);
    im->loadItemData(dm->getCharacterType(), -1);
    dm->setItemSellLevel(24);
    ASSERT_GT(im->getSellItemGroupEnhanceRoll(24), 0);
    PopupCraft01* p = openOlder();
    const double gold = dm->getGold(), rolls = dm->getEnhanceRoll(), refine = dm->getGroceryValue(9);
    childOf(p, C_POPUP_MGR::POPUP_ITEM_SELL_ALL)->report(15);
    advance(1.3);
    EXPECT_TRUE(boxShows(p, "TEXT_POP_FORGE_11")) << "held a second after its fade-in";
    advance(1.2);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 800);
    EXPECT_DOUBLE_EQ(dm->getEnhanceRoll(), rolls) << "no enhance rolls back";
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(9), refine) << "no refine stones";
}

TEST_F(PopupCraft01Test, AnEmptyGroupSaysSoAndAMaterialSalePays) {
    dm->setItemSellLevel(0);
    PopupCraft01* p = openOlder();
    childOf(p, C_POPUP_MGR::POPUP_ITEM_SELL_ALL)->report(15);
    EXPECT_TRUE(boxShows(p, "TEXT_POP_FORGE_16"));
    EXPECT_TRUE(payouts(p).empty());
    const double gold = dm->getGold();
    dm->setGrocerySellAllGold(300);
    childOf(p, C_POPUP_MGR::POPUP_GROCERY_SELL)->report(203);
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 300);
}

TEST_F(PopupCraft01Test, TheCrossHidesItAndThePlusMarksTheStats) {
    PopupCraft01* p = openOlder();
    dm->setStatChange(false);
    p->getGoldPlus()->releaseUpEvent();
    EXPECT_TRUE(dm->getStatChange());
    dm->setStatChange(false);
    p->getExitButton()->releaseUpEvent();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->getParent(), mainLayer) << "hidden, not deleted";
    EXPECT_TRUE(dm->getStatChange());
}

}  // namespace
}  // namespace screens_test
