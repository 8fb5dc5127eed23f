// The smithy: its header, equipment list with categories and locked places, one more place,
// the dispatch of its children's results, the compose panel and its server confirmation, its
// sales and refunds, the recipe tabs and crafts.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/C_TEXT_FORMAT.h"
#include "engine/ui/Button.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/PopupForge.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "tests/screens/craft/CraftFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"

namespace screens_test {
namespace {

// The smithy is driven mostly by result tags from its children: 11 lists the selected item for
// composing, 13 rebuilds the equipment list, 14 sells the selected item, 15 runs the bulk sale,
// 203 pays a material sale, and 303 and 304 start a craft. A tag carries no item or amount, so the
// selection, recipe or sale gold must be set in its manager before the report. Composing and
// crafting also wait for a server answer, which the tests supply and then let time pass before
// they look at the outcome.
class PopupForgeTest : public CraftFixture {
protected:
    PopupForge* openForge() { return open<PopupForge>(C_POPUP_MGR::POPUP_FORGE); }
    // The smithy hears `tag` from a child, as a detail's button would report it.
    void report(PopupForge* p, int tag, int value = C_POPUP_MGR::POPUP_ITEM) { childOf(p, value)->report(tag); }
    // Both lists belong to C_INVENTORY_MGR, not to the popup, so these counts can be read without
    // it.
    int itemCells() const { return C_INVENTORY_MGR::getInstance()->getSlotCount(); }
    int listed() const { return C_INVENTORY_MGR::getInstance()->getComposeSlotCount(); }
    // The smithy reloads the item records when it builds its list: items are named by their
    // unique numbers, taken before it opens.
    void select(int unique) { im->setSelectItemNum(unique); }
    // Lists each item through the detail's compose result.
    void compose(PopupForge* p, std::initializer_list<int> items) {
        for (int i : items) {
            select(i);
            report(p, 11);
        }
    }
    // Presses the button of `tag` on the newest popup, a message box.
    static void pressBoxButton(int tag) {
        // The newest popup is the last in the list, so the box must still be on top when this is
        // called. In the expansion box 100 buys and 101 cancels.
        Custom_Pop* box = C_POPUP_MGR::getInstance()->getPopupList().back();
        for (eng::Node* n : box->getChildren())
            if (auto* b = dynamic_cast<eng::ui::Button*>(n); b && b->getTag() == tag) b->releaseUpEvent();
    }
    // Every label text under `node`.
    static void texts(eng::Node* node, std::vector<std::string>& out) {
        // Depth first through the whole tree, so a text is found however deep its box nests it.
        for (eng::Node* c : node->getChildren()) {
            if (auto* l = dynamic_cast<eng::Label*>(c)) out.push_back(l->getString());
            texts(c, out);
        }
    }
    // The compose button, then the server's answer and the next poll.
    void pressCompose(PopupForge* p) {
        p->getComposeButton()->releaseUpEvent();
        // A compose refused on the spot sends no request, and then there is nothing to answer; the
        // check lets one helper serve both outcomes.
        if (eng::HttpClient::getInstance()->pendingCount() > 0) {
            EXPECT_TRUE(answered("online_compose_check"));
        }
    }
};

TEST_F(PopupForgeTest, CategoriesFourToTwelveListEverythingLikeCategoryZero) {
    addItem(0, 5);
    addItem(2, 5);
    addItem(6, 5);
    PopupForge* p = openForge();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(itemCells(), 3);
    struct Case {
        int category, cells;
    };
    // Items of types 0, 2 and 6 fall one into each of categories 1 to 3, while 4, 9 and 12 show
    // all three. Category 0 comes last, so it is tested as a return from another category and not
    // just as the opening state.
    for (const Case& c : {Case{1, 1}, Case{2, 1}, Case{3, 1}, Case{4, 3}, Case{9, 3}, Case{12, 3}, Case{0, 3}}) {
        p->getCategoryButton(c.category)->releaseUpEvent();
        EXPECT_EQ(itemCells(), c.cells) << c.category;
        EXPECT_EQ(p->getCategory(), c.category);
    }
}

TEST_F(PopupForgeTest, PlacesFromTheInventorySizeOnAreLocked) {
    const int hero = dm->getCharacterType();
    // setInventoryMax adds to the current size, hence the difference; the assertion after it makes
    // sure that the places really number 150.
    dm->setInventoryMax(hero, 150 - dm->getInventoryMax(hero));
    ASSERT_EQ(dm->getInventoryMax(hero), 150);
    addItems(2, 1, 3);
    PopupForge* p = openForge();
    // The two items fill places 0 and 1, so place 2 is the first with an empty frame.
    EXPECT_EQ(p->getPlaceholder(0), nullptr) << "an item cell there";
    ASSERT_NE(p->getPlaceholder(2), nullptr);
    // Places count from 0: with 150 of them 149 is the last open one, and the locks run from 150
    // to 199.
    EXPECT_EQ(p->getLock(149), nullptr);
    for (int i : {150, 175, 199}) EXPECT_NE(p->getLock(i), nullptr) << i;
    EXPECT_EQ(p->getCountLabel()->getString(), "(2/150)");
}

TEST_F(PopupForgeTest, OneMorePlaceUpToTwoHundredForAHundredDiamonds) {
    const int hero = dm->getCharacterType();
    // One short of the limit, so place 199 is the single locked one and one purchase reaches 200.
    dm->setInventoryMax(hero, 199 - dm->getInventoryMax(hero));
    PopupForge* p = openForge();
    EXPECT_NE(p->getLock(199), nullptr);
    // 99 diamonds: the confirmation opens, its buy changes nothing.
    setDia(99);
    p->getExpansionButton()->releaseUpEvent();
    ASSERT_EQ(countOnStack(C_POPUP_MGR::POPUP_OK), 1);
    // The price is checked when the buy is pressed, not when the box opens: the box closes, but
    // size and diamonds stay.
    pressBoxButton(100);
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_OK), 0);
    EXPECT_EQ(dm->getInventoryMax(hero), 199);
    EXPECT_DOUBLE_EQ(dm->getDia(), 99);
    // Cancel changes nothing either.
    setDia(100);
    p->getExpansionButton()->releaseUpEvent();
    // There are enough diamonds this time, so the unchanged size comes from the cancel and not
    // from the price.
    pressBoxButton(101);
    EXPECT_EQ(dm->getInventoryMax(hero), 199);
    // 100 diamonds: 200 places, and no further offer.
    p->getExpansionButton()->releaseUpEvent();
    pressBoxButton(100);
    EXPECT_EQ(dm->getInventoryMax(hero), 200);
    EXPECT_DOUBLE_EQ(dm->getDia(), 0);
    // The lock goes from the popup that is already open, without opening it again.
    EXPECT_EQ(p->getLock(199), nullptr);
    // At 200 places the same button shows a message in place of the confirmation.
    p->getExpansionButton()->releaseUpEvent();
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_OK), 0);
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_237"));
}

TEST_F(PopupForgeTest, ABillionGoldIsDrawnNarrower) {
    struct Case {
        double gold;
        bool narrow;
    };
    for (const Case& c : {Case{1000000000, true}, Case{999999, false}}) {
        // addGold takes a difference, so subtracting the current gold sets the purse to exactly
        // the case's amount.
        dm->addGold(c.gold - dm->getGold(), false);
        PopupForge* p = openForge();
        // An exact comparison of floats works here because the label's scale is set to this very
        // value, not computed step by step.
        EXPECT_EQ(p->getGoldBox().label->getScaleX() == 0.85f, c.narrow) << c.gold;
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

// Gold, diamonds and rolls stand beside their "+" (the gold amount lay under it), large amounts too.
TEST_F(PopupForgeTest, AmountsStandBesideTheirPlus) {
    // One, six and ten digits; the last is the amount that is drawn narrower. Gold alone varies,
    // the other two boxes are checked along with it.
    for (double amount : {0.0, 999999.0, 1000000000.0}) {
        dm->addGold(amount - dm->getGold(), false);
        PopupForge* p = openForge();
        for (const C_WINDOW_FRAME::AmountBox* box : {&p->getGoldBox(), &p->getDiamondBox(), &p->getRollBox()})
            EXPECT_EQ(testing_support::labelsUnderButtons(box->box), std::vector<std::string>{}) << amount;
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

// Both sides fit their frame, which fits the window: nothing outside it but a list's scrolled rows,
// no caption under another button, the compose button clear of the price.
TEST_F(PopupForgeTest, BothSidesStandInsideTheFrameInTheWindow) {
    // Ten digits of gold and twelve items give the layout long content to hold.
    dm->addGold(1000000000 - dm->getGold(), false);
    addItems(2, 1, 12);
    PopupForge* p = openForge();
    EXPECT_TRUE(testing_support::insideWindow(p->getFrame())) << testing_support::boxOf(p->getFrame());
    testing_support::hideRawTextKeys(p);
    // Parts of list names: rows in these lists may reach outside the frame, because they scroll.
    const std::vector<std::string> lists = {"_list", "forge_recipes_"};
    for (bool compose : {true, false}) {
        (compose ? p->getSmithTab() : p->getStoneSideTab())->releaseUpEvent();
        // Each side is measured after its tab was pressed, while it is the visible one.
        eng::Node* side = compose ? p->getComposeSide() : p->getCraftSide();
        ASSERT_TRUE(side->isVisible());
        // The side must start at the frame's own corner; a shifted side would put all its parts
        // off by the same amount.
        EXPECT_EQ(side->getWorldBoundingBox().origin, p->getFrame()->getWorldBoundingBox().origin);
        const char* what = compose ? "compose" : "craft";
        EXPECT_EQ(testing_support::partsOutsideFrame(side, lists), std::vector<std::string>{}) << what;
        EXPECT_EQ(testing_support::labelsUnderButtons(side, lists), std::vector<std::string>{}) << what;
    }
}

TEST_F(PopupForgeTest, ResultsAreDispatchedByTag) {
    // The defaults describe a selected item, no flags and no effect, so a row names just what
    // differs: {"101 does nothing", 101} expects an empty compose list, the item still there and
    // no rebuild.
    struct Case {
        const char* what;
        int tag;
        bool selected = true;
        bool flags = false;
        // what should happen
        int listed = 0;       // compose list length after
        bool sold = false;    // the selected item is gone
        bool rebuilt = false; // the equipment list was built again
        bool flagsCleared = false;
    };
    // The last two rows differ in the flags alone: an unlisted tag such as 7 rebuilds the list
    // only when the enhanced and lock flags are set, and then clears them.
    const Case cases[] = {
        {"11 lists the item", 11, true, false, 1},
        {"11 without a selection", 11, false, false, 0},
        {"13 rebuilds", 13, true, false, 0, false, true},
        {"13 without a selection", 13, false},
        {"14 sells", 14, true, false, 0, true, true},
        {"14 without a selection", 14, false},
        {"101 does nothing", 101},
        {"other without flags", 7},
        {"other with the flags", 7, true, true, 0, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The number is kept, not the pointer, because the item is looked up again after the
        // records were reloaded or the item was sold.
        const int unique = addItem(4, 6)->nUniqueNum;
        PopupForge* p = openForge();
        if (c.selected)
            select(unique);
        else
            im->setSelectItemNum(-1);
        dm->setIsEnhanced(c.flags);
        dm->setIsItemLock(c.flags);
        // A marker in the list shows whether it was built again.
        eng::Node* marker = eng::Node::create();
        // A rebuild empties the list first, which takes the marker out of its parent; with no
        // rebuild it stays where it was put.
        p->getEquipmentList()->addChild(marker);
        report(p, c.tag);
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(im->getItemFromUniqueNum(unique) == nullptr, c.sold);
        EXPECT_EQ(marker->getParent() == nullptr, c.rebuilt);
        if (c.flagsCleared) {
            EXPECT_FALSE(dm->getIsEnhanced() || dm->getIsItemLock());
        }
        C_POPUP_MGR::getInstance()->deletePopup(p);
        // The compose list and the item records are shared by all the cases. Emptying the list and
        // removing an unsold item lets the next case start with its own item alone.
        C_INVENTORY_MGR::getInstance()->removeComposeAll();
        if (C_ITEM* left = im->getItemFromUniqueNum(unique)) {
            left->removeItem(dm->getCharacterType(), false);
            im->loadItemData(dm->getCharacterType(), -1);
        }
    }
}

TEST_F(PopupForgeTest, AWornOrLockedItemIsNotSold) {
    const int worn = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 5}}, {}, true)->nUniqueNum;
    C_ITEM* locked = addItem(1, 5);
    locked->isSale = false;
    // The smithy reloads the records when it opens, so a lock set only in memory would be lost
    // without this save.
    locked->saveItem(dm->getCharacterType(), false);
    const int lockedNum = locked->nUniqueNum;
    PopupForge* p = openForge();
    for (int unique : {worn, lockedNum}) {
        im->setSelectItemNum(unique);
        const double gold = dm->getGold();
        report(p, 14);
        // Longer than a sale's coins need to land, so gold paid late would be noticed too.
        advance(3);
        EXPECT_NE(im->getItemFromUniqueNum(unique), nullptr);
        EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    }
}

TEST_F(PopupForgeTest, SalesRefundRollsAndRefineStones) {
    struct Case {
        const char* what;
        int grade, enhance, level;
        double refine;
        double rolls, stones;
    };
    // A refine value of 3 at grade 7 returns 6 stones. The rolls do not grow in step with the
    // enhancement: at level 20, enhancement 10 returns 200 and enhancement 25 returns 1000, five
    // times as many.
    for (const Case& c : {Case{"grade 7, refine 3", 7, 0, 5, 3, 0, 6}, Case{"enhancement 10 at level 20", 2, 10, 20, 0, 200, 0},
                          Case{"enhancement 25 at level 20", 2, 25, 20, 0, 1000, 0}, Case{"no enhancement", 2, 0, 20, 0, 0, 0}}) {
        SCOPED_TRACE(c.what);
        C_ITEM* item = addItem(3, c.level, c.grade, c.enhance);
        item->fRefineStoneValue = c.refine;
        item->fPrice = 1000;
        // Price and refine value were changed after the item was made, so they have to be saved
        // before the smithy opens and reads the records again.
        item->saveItem(dm->getCharacterType(), false);
        const int unique = item->nUniqueNum;
        PopupForge* p = openForge();
        // Taken before the sale, since the balances carry over from case to case and just the
        // differences are checked.
        const double rolls = dm->getEnhanceRoll(), stones = dm->getGroceryValue(9), gold = dm->getGold();
        select(unique);
        report(p, 14);
        EXPECT_EQ(im->getItemFromUniqueNum(unique), nullptr);
        EXPECT_DOUBLE_EQ(dm->getEnhanceRoll(), rolls + c.rolls);
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(9), stones + c.stones);
        if (c.stones > 0) {
            std::vector<std::string> shownTexts;
            // The notice can hang anywhere under the layer, so every label text is collected and
            // searched for the same format filled with the stone's name and 6.
            texts(mainLayer, shownTexts);
            const std::string notice =
                C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"), {dm->getTextData("TEXT_GROCERY_9"), 6});
            EXPECT_NE(std::find(shownTexts.begin(), shownTexts.end(), notice), shownTexts.end())
                << "the refine-stone notice says 6";
        }
        // Ten coins of a tenth each.
        C_COIN_PAYOUT* payout = nullptr;
        // The payout is a direct child of the popup, started by the sale.
        for (eng::Node* n : p->getChildren())
            if (auto* c2 = dynamic_cast<C_COIN_PAYOUT*>(n)) payout = c2;
        ASSERT_NE(payout, nullptr);
        payout->retain();  // the payout may leave its popup (and be freed) once the last coin lands
        // By now all ten coins are in, 100 gold apiece for the price of 1000.
        advance(2.5);
        EXPECT_EQ(payout->getCoinsLanded(), 10);
        // Balances the retain above, and comes after the last read of the payout, which this call
        // may free.
        payout->release();
        EXPECT_DOUBLE_EQ(dm->getGold(), gold + 1000);
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

TEST_F(PopupForgeTest, BulkSaleOfNothingSaysSoAndAMaterialSalePays) {
    PopupForge* p = openForge();
    dm->setItemSellLevel(0);
    report(p, 15, C_POPUP_MGR::POPUP_ITEM_SELL_ALL);
    EXPECT_TRUE(boxShows(p, "TEXT_POP_FORGE_16"));
    const double gold = dm->getGold();
    dm->setGrocerySellAllGold(500);
    report(p, 203, C_POPUP_MGR::POPUP_GROCERY_SELL);
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 500);
    // With nothing to pay, the same tag must leave the gold at 500 more; a second 500 would mean
    // the earlier amount was paid again.
    dm->setGrocerySellAllGold(0);
    report(p, 203, C_POPUP_MGR::POPUP_GROCERY_SELL);
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 500);
}

TEST_F(PopupForgeTest, ComposeCostsFollowTheCountAndAFifthOrRepeatedItemEmptiesTheList) {
    std::vector<int> items;
    // Five items, one more than the compose list takes.
    for (int i = 0; i < 5; ++i) items.push_back(addItem(0, 10)->nUniqueNum);
    PopupForge* p = openForge();
    compose(p, {items[0]});
    // One item is not enough to compose: its mark shows, but the button is off and the cost is 0.
    EXPECT_FALSE(p->getComposeButton()->isTouchEnabled());
    EXPECT_EQ(p->getCostLabel()->getString(), "0");
    EXPECT_TRUE(p->getComposeMark(0)->isVisible());
    for (int n = 2; n <= 4; ++n) {
        // The nth item is items[n - 1], and the cost comes from row n: with items[2] added three
        // are listed and row 3 gives the price.
        compose(p, {items[n - 1]});
        EXPECT_TRUE(p->getComposeButton()->isTouchEnabled());
        EXPECT_EQ(p->getCostLabel()->getString(), dm->getXmlGameData("item_compose_dia", n, 2)) << n;
    }
    // The fifth is not just refused: the four already listed go too, and so do their marks.
    compose(p, {items[4]});
    EXPECT_EQ(listed(), 0) << "a fifth item";
    EXPECT_FALSE(p->getComposeMark(0)->isVisible());
    // The list was empty, so the first two are accepted, and naming items[0] again drops both.
    compose(p, {items[0], items[1], items[0]});
    EXPECT_EQ(listed(), 0) << "a repeated item";
    compose(p, {items[0], items[1]});
    // The list is filled again before each way of emptying it, so the zero comes from that action.
    p->getCategoryButton(1)->releaseUpEvent();
    EXPECT_EQ(listed(), 0) << "a category change";
    compose(p, {items[0], items[1]});
    p->getResetButton()->releaseUpEvent();
    EXPECT_EQ(listed(), 0) << "the reset button";
}

TEST_F(PopupForgeTest, ComposeChecksTheDiamondsAsTheyWouldBeCompared) {
    std::vector<testing_support::TableOverrides::Row> rows;
    // Column 2 holds the cost: 100 in row 2 and 10 in the others, so two items cost 100 whatever
    // the real table says.
    for (int r = 1; r <= 5; ++r) rows.push_back({std::to_string(r), "0", r == 2 ? "100" : "10", "25"});
    tables.set("item_compose_dia", rows);
    const int a = addItem(0, 10)->nUniqueNum;
    const int b = addItem(0, 10)->nUniqueNum;
    PopupForge* p = openForge();
    compose(p, {a, b});
    // Half a diamond short: rounded to a whole number this would pass as 100, so the comparison
    // has to use the exact amount.
    setDia(99.5);
    pressCompose(p);
    EXPECT_TRUE(boxShows(p, "TEXT_POP_FORGE_18"));
    // The refusal comes before anything is sent, so the server is never asked.
    EXPECT_TRUE(sentTo("online_compose_check").empty());
}

TEST_F(PopupForgeTest, AConfirmedComposeConsumesTheItemsAndShowsTheNewOne) {
    standIn(C_POPUP_MGR::POPUP_ITEM_COMPOSE_ANI);
    standIn(C_POPUP_MGR::POPUP_COMPOSE_RESULT);
    // Levels 10 and 11 differ on purpose, to show how their average is sent.
    const int ua = addItem(0, 10)->nUniqueNum;
    const int ub = addItem(0, 11)->nUniqueNum;
    setDia(1000);
    PopupForge* p = openForge();
    compose(p, {ua, ub});
    pressCompose(p);
    const std::vector<std::string> asked = sentTo("online_compose_check");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("item_ea=2"), std::string::npos);
    // The average of 10 and 11 is 10.5, but the fraction is dropped before the text is made, so
    // the request says 10.0.
    EXPECT_NE(asked[0].find("item_avg_lv=10.0"), std::string::npos) << asked[0];
    // The answer takes effect at the smithy's next poll, so some time has to pass before the items
    // are looked up.
    advance(0.2);
    EXPECT_EQ(im->getItemFromUniqueNum(ua), nullptr);
    EXPECT_EQ(im->getItemFromUniqueNum(ub), nullptr);
    // The new item becomes the selected one, which is how the test finds it without knowing its
    // number.
    C_ITEM* made1 = im->getSelectItemFromNum();
    ASSERT_NE(made1, nullptr);
    EXPECT_NE(C_INVENTORY_MGR::getInstance()->getSlot(made1), nullptr) << "listed";
    EXPECT_DOUBLE_EQ(dm->getDia(), 1000 - dm->getXmlGameInt("item_compose_dia", 2, 2));
    EXPECT_EQ(listed(), 0);
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(p->getComposeMark(i)->isVisible());
    ASSERT_EQ(made().size(), 3u);  // the detail's stand-in, then the animation
    EXPECT_EQ(lastMade()->getPopIndex(), C_POPUP_MGR::POPUP_ITEM_COMPOSE_ANI);
    // This reaches 1.4 seconds after the answer, when the result popup must not be there yet; the
    // next step reaches 1.8, when it must.
    advance(1.2);
    EXPECT_EQ(made().size(), 3u);
    advance(0.4);
    ASSERT_EQ(made().size(), 4u);
    EXPECT_EQ(lastMade()->getPopIndex(), C_POPUP_MGR::POPUP_COMPOSE_RESULT);
}

TEST_F(PopupForgeTest, AListClearedWhileWaitingComposesNothing) {
    standIn(C_POPUP_MGR::POPUP_ITEM_COMPOSE_ANI);
    standIn(C_POPUP_MGR::POPUP_COMPOSE_RESULT);
    const int a = addItem(0, 10)->nUniqueNum;
    const int b = addItem(0, 11)->nUniqueNum;
    setDia(1000);
    PopupForge* p = openForge();
    compose(p, {a, b});
    const size_t children = made().size();
    // The button is pressed directly, not through pressCompose, because the reset has to fall
    // between the request and its answer.
    p->getComposeButton()->releaseUpEvent();
    p->getResetButton()->releaseUpEvent();
    EXPECT_TRUE(answered("online_compose_check"));
    // Past the 1.8 seconds by which a successful compose has opened both its popups.
    advance(2);
    EXPECT_DOUBLE_EQ(dm->getDia(), 1000);
    EXPECT_NE(im->getItemFromUniqueNum(a), nullptr);
    EXPECT_NE(im->getItemFromUniqueNum(b), nullptr);
    EXPECT_EQ(made().size(), children) << "no animation, no result";
}

TEST_F(PopupForgeTest, RecipeTabsOpenAtLevelOneThirty) {
    const int hero = dm->getCharacterType();
    // addLevel takes a difference too; level 99 is below what the tab asks for.
    dm->addLevel(hero, 99 - dm->getLevel(hero));
    ASSERT_EQ(dm->getLevel(hero), 99);
    PopupForge* p = openForge();
    p->getRecipeTab(2)->releaseUpEvent();
    EXPECT_TRUE(boxShows(p, "TEXT_MAIN_323"));
    // The refused press leaves the first tab and its list in place.
    EXPECT_EQ(p->getStoneTab(), 0);
    EXPECT_TRUE(p->getRecipeList(0)->isVisible());
    // Called directly, setStoneTab does no level check, so list 3 opens even for this hero.
    p->setStoneTab(3);
    EXPECT_TRUE(p->getRecipeList(3)->isVisible());
    EXPECT_FALSE(p->getRecipeList(0)->isVisible());
    for (int n = 0; n < PopupForge::kRecipes; ++n) EXPECT_EQ(p->getRecipeCell(n)->getIndex(), n);
}

TEST_F(PopupForgeTest, ConfirmedRecipeCraftsThenTheAnimation) {
    standIn(C_POPUP_MGR::POPUP_STONE_CRAFT_ANI);
    struct Case {
        int tag, recipe;
        const char* script;
    };
    // Recipe 26 is equipment, confirmed with 304; recipe 4 is a rune, confirmed with 303. Each
    // kind asks its own server script.
    for (const Case& c : {Case{304, 26, "online_craft_equipment_check"}, Case{303, 4, "online_craft_stone_check"}}) {
        SCOPED_TRACE(c.recipe);
        PopupForge* p = openForge();
        stockFor(c.recipe);
        // Exactly the price, so a charged craft leaves 0 diamonds.
        setDia(price(c.recipe));
        // The confirmation's tag does not say which recipe was meant; the smithy reads it from
        // here.
        dm->setCraftStoneNum(c.recipe);
        const size_t before = made().size();
        report(p, c.tag, C_POPUP_MGR::POPUP_OK);
        EXPECT_TRUE(answered(c.script));
        advance(0.2);
        EXPECT_DOUBLE_EQ(dm->getDia(), 0);
        // Runes and items are kept by different managers, and each marks the newly crafted piece
        // as its selection. Recipe 4 gives a rune of type 4, recipe 26 an item of type 0, grade 6
        // and number 46.
        if (C_CRAFT_RECIPE::isRune(c.recipe)) {
            C_STONE* rune = sm->getSelectStoneFromNum();
            ASSERT_NE(rune, nullptr);
            EXPECT_EQ(rune->eType, 4);
        } else {
            C_ITEM* item = im->getSelectItemFromNum();
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->eType, 0);
            EXPECT_EQ(item->eGrade, 6);
            EXPECT_EQ(item->nNum, 46);
        }
        ASSERT_EQ(made().size(), before + 2);
        EXPECT_EQ(lastMade()->getPopIndex(), C_POPUP_MGR::POPUP_STONE_CRAFT_ANI);
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

}  // namespace
}  // namespace screens_test
