// The recipe rows and the recipe detail: the rows' frames, looks, texts and touch; the detail's
// material lines and price; a craft from the checks through the server's confirmation to the
// stored rune or item and its result popup.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "screens/craft/C_CRAFT_RECIPE.h"
#include "screens/craft/C_Craft_Long_Slot.h"
#include "screens/craft/C_Craft_Slot.h"
#include "screens/craft/PopupCraftItem.h"
#include "tests/screens/craft/CraftFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Builds rows and details directly, without the craft screen around them. A row counts from 0 and
// a recipe from 1, so row 6 is recipe 7; mixing the two up stocks materials for the neighbouring
// recipe.
class CraftRecipeTest : public CraftFixture {
protected:
    C_Craft_Long_Slot* row(int n, eng::Node* owner) {
        C_Craft_Long_Slot* r = C_Craft_Long_Slot::create();
        r->setLayer(owner);
        r->setSlot(n);
        mainLayer->addChild(r);
        return r;
    }
    // The recipe number travels through the data manager, because createPopup takes just the
    // popup's index; it must therefore be set before the popup is made. Binding the owner lets a
    // case read the close as a tag in owner()->tags.
    PopupCraftItem* detail(int recipe) {
        dm->setCraftStoneNum(recipe);
        auto* p = dynamic_cast<PopupCraftItem*>(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CRAFT_ITEM));
        p->showPopup(bgLayer);
        C_POPUP_OWNER::bindResult(p, owner());
        return p;
    }
    // Touches craft and lets the server's reply and the next poll arrive.
    void craft(PopupCraftItem* p, const char* script) {
        // A craft refused by the popup's own checks leaves no request pending. The wait is then
        // skipped, since a report to this script might never come.
        p->getCraftButton()->releaseUpEvent();
        // A report on its way is answered before the next poll looks for the confirmation.
        if (eng::HttpClient::getInstance()->pendingCount() > 0) {
            EXPECT_TRUE(answered(script));
        }
        advance(0.25);
    }
    // Goes up by one when a rune is made, so the cases use it as the number of runes held, despite
    // the Max in the name it calls.
    int runeCount() const { return sm->getStoneCountMax(); }
};

TEST_F(CraftRecipeTest, RowFramesRepeatEveryFiveAndRecipesFromTwentyFiveStartOver) {
    struct Case {
        int n;
        const char* frame;
    };
    // Below 25 these frames fit n / 5 + 1, held at 4: row 19 gives 3 + 1 = 4, and row 24 would
    // give 5 but stays at 04. Row 25 begins again at 01.
    for (const Case& c : {Case{4, "06_itemlevel_01.png"}, Case{5, "06_itemlevel_02.png"}, Case{19, "06_itemlevel_04.png"},
                          Case{24, "06_itemlevel_04.png"}, Case{25, "06_itemlevel_01.png"}}) {
        SCOPED_TRACE(c.n);
        EXPECT_STREQ(C_Craft_Long_Slot::gradeFrameOf(c.n), c.frame);
        EXPECT_EQ(row(c.n, owner())->getGradeFrame()->getFrameName(), c.frame);
    }
}

TEST_F(CraftRecipeTest, ARowIsLitAtExactlyItsPriceWithEveryMaterial) {
    struct Case {
        const char* what;
        double diaOff;
        int materialOff;
        bool lit;
    };
    for (const Case& c : {Case{"exact", 0, 0, true}, Case{"one diamond short", 1, 0, false},
                          Case{"one material short", 0, 1, false}}) {
        SCOPED_TRACE(c.what);
        stockFor(7);
        // setGroceryValue adds to the stock, so a negative value takes away. The shortage has to
        // hit a material that recipe 7 needs, hence the choice between 3 and 4.
        if (c.materialOff) dm->setGroceryValue(C_CRAFT_RECIPE::need(7, 3) > 0 ? 3 : 4, -c.materialOff);
        // Unlike setGroceryValue, setDia sets the total, so this leaves exactly the price or one
        // diamond less.
        setDia(price(7) - c.diaOff);
        C_Craft_Long_Slot* r = row(6, owner());
        EXPECT_EQ(r->getButtonImage(), c.lit ? "06_inventory_btn_sell.png" : "06_inventory_btn_equip_off.png");
        // An unlit row stays touchable, because its detail can be opened without the means to
        // craft.
        EXPECT_TRUE(r->getButton()->isTouchEnabled());
        // setUpdate follows the stock.
        stockFor(7);
        setDia(price(7));
        // The same row is refreshed rather than built again. stockFor empties the stock first, so
        // calling it twice still leaves the exact need, not double.
        r->setUpdate();
        EXPECT_EQ(r->getButtonImage(), "06_inventory_btn_sell.png");
    }
}

TEST_F(CraftRecipeTest, DescriptionsRepeatEveryFiveAndNamesFollowTheRecipe) {
    // The description key is 45 + n % 5, so rows 0, 5 and 10 share 45 and row 7 gets 47. The name
    // key is n + 25 and does not repeat: row 10 reads TEXT_CRAFT_35.
    for (int n : {0, 5, 10}) {
        C_Craft_Long_Slot* r = row(n, owner());
        EXPECT_EQ(r->getDescriptionLabel()->getString(), text("TEXT_CRAFT_45")) << n;
        EXPECT_EQ(r->getNameLabel()->getString(), dm->getTextData(eng::stringFormat("TEXT_CRAFT_%d", n + 25)));
        EXPECT_EQ(r->getNoteLabel()->getString(), text("TEXT_CRAFT_24"));
    }
    EXPECT_EQ(row(7, owner())->getDescriptionLabel()->getString(), text("TEXT_CRAFT_47"));
}

TEST_F(CraftRecipeTest, ATouchOpensTheDetailOfItsRecipeForTheOwnerEvenWhenOff) {
    setDia(0);
    C_Craft_Long_Slot* r = row(2, owner());
    ASSERT_EQ(r->getButtonImage(), "06_inventory_btn_equip_off.png");
    r->getButton()->releaseUpEvent();
    // The touch stores row 2 as recipe 3, and the detail it opens reports the same number.
    EXPECT_EQ(dm->getCraftStoneNum(), 3);
    auto* p = dynamic_cast<PopupCraftItem*>(r->getPopup());
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getRecipe(), 3);
    EXPECT_EQ(p->getParent(), bgLayer);
    p->getExitButton()->releaseUpEvent();
    EXPECT_EQ(owner()->tags, std::vector<int>{0});
}

TEST_F(CraftRecipeTest, TheDetailListsNeedsGreenOrRedAndThePrice) {
    stockFor(6);
    const int first = C_CRAFT_RECIPE::need(6, 3) > 0 ? 3 : 4;
    // The stock was exact, so taking one away makes this the sole material that falls short and
    // the sole line expected in red.
    dm->setGroceryValue(first, -1);
    setDia(price(6) - 1);
    PopupCraftItem* p = detail(6);
    int lines = 0;
    // Counts to 21, not 22, because material 22 gets no line in the detail.
    for (int m = 1; m <= 21; ++m) lines += C_CRAFT_RECIPE::need(6, m) > 0;
    ASSERT_EQ(static_cast<int>(p->getMaterialLines().size()), lines);
    for (const PopupCraftItem::MaterialLine& l : p->getMaterialLines()) {
        SCOPED_TRACE(l.material);
        const eng::Color4B c = l.count->getTextColor();
        if (l.material == first)
            EXPECT_EQ(c.r, 255);
        else
            EXPECT_EQ(c.g, 160);
        // The text is the amount needed, not the amount held; a shortage shows in the colour
        // alone.
        EXPECT_EQ(l.count->getString(), std::to_string(C_CRAFT_RECIPE::need(6, l.material)));
    }
    EXPECT_EQ(p->getPriceLabel()->getString(), std::to_string(price(6)));
    EXPECT_EQ(p->getPriceLabel()->getTextColor().r, 230) << "red above the diamonds held";
}

TEST_F(CraftRecipeTest, MaterialTwentyTwoHasNoLineYetIsCheckedAndSpent) {
    // A recipe that needs material 22 besides its own.
    std::vector<testing_support::TableOverrides::Row> rows;
    // The override replaces the whole table, so all 37 rows are copied and one cell is changed.
    // Material m sits in column m + 6, which puts material 22 in column 28, the last of the 29.
    for (int r = 1; r <= 37; ++r) {
        std::vector<std::string> row(29, "0");
        for (int c = 0; c < 29; ++c) row[c] = dm->getXmlGameData("craft", r, c);
        if (r == 2) row[28] = "4";
        rows.push_back(row);
    }
    // Has to come before stockFor, which reads the needs from the table and would otherwise leave
    // material 22 at zero.
    tables.set("craft", rows);
    stockFor(2);
    ASSERT_EQ(dm->getGroceryValue(22), 4);
    setDia(price(2));
    PopupCraftItem* p = detail(2);
    for (const PopupCraftItem::MaterialLine& l : p->getMaterialLines()) EXPECT_NE(l.material, 22);
    // Going from 4 to 3 must fail the check even though no line tells the player why. The unit is
    // then given back, so the craft spends exactly 4 and leaves 0.
    dm->setGroceryValue(22, -1);
    EXPECT_FALSE(dm->getIsCraftStone(2));
    dm->setGroceryValue(22, 1);
    craft(p, "online_craft_stone_check");
    EXPECT_EQ(dm->getGroceryValue(22), 0);
}

// One craft a row: what was sent, whether the costs were taken and whether something was made.
TEST_F(CraftRecipeTest, CraftsFromTheChecksThroughTheConfirmation) {
    // The defaults describe a craft with exact means, free storage and a confirming server, so a
    // case differs from that just in the fields it sets. A null box makes no claim about a
    // message.
    struct Case {
        const char* what;
        int recipe;
        double diaOff = 0;
        bool fullRunes = false, fullItems = false, filtered = false;
        std::string serverReply = "log_insert_completed";
        bool lowerStockWhileWaiting = false;
        // what should happen
        const char* sentBody = nullptr;  // part of the report, null: nothing sent
        bool made = false;
        const char* box = nullptr;
    };
    // The storage check follows the kind of recipe: full rune storage stops recipe 4 but not item
    // recipe 27. Refusals before sending leave sentBody null, while the last two cases send a
    // report and still make nothing.
    const Case cases[] = {
        {"rune recipe 3", 3, 0, false, false, false, "log_insert_completed", false, "stone_type=3", true},
        {"rune recipe 25", 25, 0, false, false, false, "log_insert_completed", false, "stone_type=25", true},
        {"weapon recipe 26", 26, 0, false, false, false, "log_insert_completed", false, "equipment_type=26", true},
        {"necklace recipe 33", 33, 0, false, false, false, "log_insert_completed", false, "equipment_type=33", true},
        {"recipe 34 names no part", 34, 0, false, false, false, "log_insert_completed", false, nullptr, false,
         "TEXT_POP_FORGE_35"},
        {"one diamond short", 3, 1, false, false, false, "log_insert_completed", false, nullptr, false, "TEXT_POP_FORGE_35"},
        {"full rune storage", 4, 0, true, false, false, "log_insert_completed", false, nullptr, false, "TEXT_POP_FORGE_36"},
        {"full rune storage, item recipe", 27, 0, true, false, false, "log_insert_completed", false, "equipment_type=27", true},
        {"filtered list over a full inventory", 28, 0, false, true, true, "log_insert_completed", false, nullptr, false,
         "TEXT_POP_FORGE_36"},
        {"server refuses", 3, 0, false, false, false, "not_useing_name_uuid", false, "stone_type=3", false},
        {"stock lowered before the reply", 3, 0, false, false, false, "log_insert_completed", true, "stone_type=3", false,
         "TEXT_POP_FORGE_35"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reply = c.serverReply;
        if (c.fullRunes) fillRunes();
        if (c.fullItems) fillItems();
        // Must follow fillItems, which ends by loading the list with -1 and would undo the filter.
        // The full inventory has to be noticed even with this list loaded.
        if (c.filtered) im->loadItemData(dm->getCharacterType(), 1);
        stockFor(c.recipe, 0);
        setDia(price(c.recipe) - c.diaOff);
        // Baselines are taken after filling and stocking, so the later differences come from the
        // craft alone.
        const double dia = dm->getDia();
        const int runes = runeCount();
        const int items = im->getBlankItemCount(dm->getCharacterType());
        PopupCraftItem* p = detail(c.recipe);
        const char* script = C_CRAFT_RECIPE::isRune(c.recipe) ? "online_craft_stone_check" : "online_craft_equipment_check";
        // Reports pile up over all the cases, so the number sent is judged by the difference.
        const size_t sentBefore = sentTo("online_craft").size();
        if (c.lowerStockWhileWaiting) {
            p->getCraftButton()->releaseUpEvent();
            // No time is stepped between the touch and this loss, so the first check passes and
            // the report leaves with full stock. The means must then be checked again on
            // confirmation, or the craft would go through one material short.
            int m = 1;
            while (C_CRAFT_RECIPE::need(c.recipe, m) <= 0) ++m;
            dm->setGroceryValue(m, -1);
            EXPECT_TRUE(answered(script));
            advance(0.25);
        } else {
            craft(p, script);
        }
        const std::vector<std::string> now = sentTo("online_craft");
        if (c.sentBody) {
            ASSERT_EQ(now.size(), sentBefore + 1);
            EXPECT_NE(now.back().find(script), std::string::npos);
            EXPECT_NE(now.back().find(c.sentBody), std::string::npos) << now.back();
        } else {
            EXPECT_EQ(now.size(), sentBefore);
        }
        if (c.box) {
            EXPECT_TRUE(boxShows(p, c.box));
        }
        const bool rune = C_CRAFT_RECIPE::isRune(c.recipe);
        if (c.made) {
            // Costs and product go together: the price is gone here, while the other branch
            // expects diamonds, runes and free item places unchanged, even after a report was
            // sent.
            EXPECT_DOUBLE_EQ(dm->getDia(), dia - price(c.recipe));
            EXPECT_FALSE(dm->getIsCraftStone(c.recipe)) << "materials taken";
            if (rune) {
                ASSERT_EQ(runeCount(), runes + 1);
                // A finished craft leaves its product selected, which is how the test finds it
                // without knowing its number.
                C_STONE* made = sm->getSelectStoneFromNum();
                ASSERT_NE(made, nullptr);
                EXPECT_EQ(made->eType, C_CRAFT_RECIPE::runeType(c.recipe));
                EXPECT_EQ(made->eGrade, C_CRAFT_RECIPE::runeGrade(c.recipe));
            } else {
                EXPECT_EQ(im->getBlankItemCount(dm->getCharacterType()), items - 1);
                C_ITEM* made = im->getSelectItemFromNum();
                ASSERT_NE(made, nullptr);
                // Item recipes start at 26, so recipe 26 makes type 0 and recipe 33 makes type 7.
                EXPECT_EQ(made->eType, c.recipe - 26);
                EXPECT_EQ(made->eGrade, 4);
                EXPECT_EQ(made->nNum, 20) << "row 20 of the part's table";
            }
            // The record must already be in the saved file at this point, before any result popup
            // has opened.
            EXPECT_TRUE(savedFile().isMember(rune ? C_STONE::recordKey(sm->getSelectStoneFromNum()->nStoneNum)
                                                  : C_ITEM::recordKey(dm->getCharacterType(),
                                                                      im->getSelectItemFromNum()->nItemNum)));
        } else {
            EXPECT_DOUBLE_EQ(dm->getDia(), dia);
            EXPECT_EQ(runeCount(), runes);
            EXPECT_EQ(im->getBlankItemCount(dm->getCharacterType()), items);
        }
        // A rune or item made in this row is still waiting for its result popup. Deleting the
        // detail during that wait drops the result, so it cannot open in the next row.
        C_POPUP_MGR::getInstance()->deletePopup(p);
        // Clean slate for the next row.
        for (C_STONE* s : sm->getStoneArrary()) s->removeStone(true);
        sm->loadStoneData(-1);
        for (C_ITEM* i : im->getItemArrary()) i->removeItem(dm->getCharacterType(), true);
        // Loading with -1 also takes back the filter that a case may have set.
        im->loadItemData(dm->getCharacterType(), -1);
        advance(6);
    }
}

TEST_F(CraftRecipeTest, ResultsOpenAfterThreeSecondsForARuneAndOneForAnItem) {
    standIn(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT);
    standIn(C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT);
    struct Case {
        int recipe;
        float delay;
        int result;
    };
    for (const Case& c : {Case{1, 3.0f, C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT}, Case{26, 1.0f, C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT}}) {
        SCOPED_TRACE(c.recipe);
        stockFor(c.recipe);
        setDia(price(c.recipe));
        owner()->tags.clear();
        PopupCraftItem* p = detail(c.recipe);
        // The list of popups made keeps growing over the loop, so each case compares with its own
        // starting size.
        const size_t made0 = made().size();
        craft(p, C_CRAFT_RECIPE::isRune(c.recipe) ? "online_craft_stone_check" : "online_craft_equipment_check");
        // craft has already stepped 0.25 s since the reply. For a rune, 2.6 s more makes 2.85 s,
        // just short of 3, and the next 0.3 s reaches 3.15 s. For an item the two points are 0.85
        // s and 1.15 s.
        advance(c.delay - 0.4f);
        EXPECT_EQ(made().size(), made0) << "not yet";
        EXPECT_TRUE(onStack(p));
        advance(0.3f);
        ASSERT_EQ(made().size(), made0 + 1);
        EXPECT_EQ(lastMade()->getPopIndex(), c.result);
        EXPECT_EQ(lastMade()->getParent(), mainLayer);
        EXPECT_EQ(owner()->tags, std::vector<int>{0}) << "the detail closed through its opener";
        C_POPUP_MGR::getInstance()->deletePopup(lastMade());
    }
}

TEST_F(CraftRecipeTest, ClosingInTheWaitKeepsTheRuneWithoutAResult) {
    standIn(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT);
    stockFor(2);
    setDia(price(2));
    PopupCraftItem* p = detail(2);
    craft(p, "online_craft_stone_check");
    // The rune is stored on confirmation, not when the result opens, so closing early cannot lose
    // it.
    ASSERT_EQ(runeCount(), 1);
    p->getSecondButton()->releaseUpEvent();
    EXPECT_EQ(owner()->tags, std::vector<int>{0});
    C_POPUP_MGR::getInstance()->deletePopup(p);  // as the opener does
    // Four seconds run past the 3 s delay, so a result still scheduled would have shown up by now.
    advance(4);
    EXPECT_TRUE(made().empty());
    EXPECT_EQ(runeCount(), 1);
}

TEST_F(CraftRecipeTest, TheSquareCellIgnoresTouchesWithoutLayerOrTouch) {
    standIn(C_POPUP_MGR::POPUP_ITEM);
    C_Craft_Slot* cell = C_Craft_Slot::create();
    cell->setSlot(2);
    mainLayer->addChild(cell);
    // The layer and the touch flag are tested one at a time: first touch without a layer, then a
    // layer with touch off. The single popup at the end comes from the third release, when both
    // are in place.
    cell->getButton()->releaseUpEvent();
    EXPECT_TRUE(made().empty()) << "no background layer";
    cell->setBgLayer(owner());
    cell->setBtnTouch(false);
    cell->getButton()->releaseUpEvent();
    EXPECT_TRUE(made().empty()) << "touch off";
    cell->setBtnTouch(true);
    cell->getButton()->releaseUpEvent();
    EXPECT_EQ(made().size(), 1u);
    // Slot 2 reads table row 3, as the long rows do, and column 4 gives the star number padded to
    // two digits, so 4 would become 04.
    EXPECT_EQ(cell->getStarMark()->getFrameName(),
              eng::stringFormat("06_inventory_itemstar_%02d.png", dm->getXmlGameInt("craft", 3, 4)));
}

}  // namespace
}  // namespace screens_test
