// The craft results: the crafted item's and rune's names, cells, rows and prices, the worn
// item's grey confirm button, who closes each popup, and no popup without its record.
#include <gtest/gtest.h>

#include "engine/visuals/Label.h"
#include "screens/craft/PopupCraftItemResult.h"
#include "screens/craft/PopupCraftStoneResult.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "tests/screens/craft/CraftFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// Opens the two result popups on records built by the fixture, reads the text of their labels and
// calls the buttons' release handlers directly, so no finger tap takes part. Each popup finds its
// record through a selection that must be set before the popup is created: openRune stores the
// rune's unique number first, and the last test clears both selections to have the creation
// refused. Closing is judged by whether the popup is still on the stack.
class CraftResultsTest : public CraftFixture {
protected:
    PopupCraftStoneResult* openRune(C_STONE* rune) {
        sm->setSelectStoneNum(rune->nStoneUniqueNum);
        // A refused creation gives null, which the cast passes on, so the caller has to check the
        // result before using it.
        auto* p = dynamic_cast<PopupCraftStoneResult*>(
            C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT));
        if (p) p->showPopup(mainLayer);
        return p;
    }
};

TEST_F(CraftResultsTest, AWarriorWeaponOfRowTwentyIsNamedByItsKey) {
    dm->setCharacterType(0, false);
    // HP shows as a whole number, 1234.56 as 1235. CRT keeps two decimals as a basic stat, 5.26%,
    // but one as an option, 5.3%.
    C_ITEM* weapon = makeItem(0, 20, {{NAMEINFO::HP, 1234.56}, {NAMEINFO::CRT, 5.26}}, {{NAMEINFO::CRT, 5.26}});
    auto* p = open<PopupCraftItemResult>(C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT, weapon);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getItemPanel().getName()->getString(), dm->getTextData("ITEM_WARRIOR_WEAPON_20"));
    EXPECT_EQ(p->getItemPanel().basicRow(0).value->getString(), "1235");
    EXPECT_EQ(p->getItemPanel().basicRow(1).value->getString(), "5.26%");
    EXPECT_EQ(p->getItemPanel().optionRow(0).value->getString(), "5.3%");
    EXPECT_EQ(p->getItemPanel().basicRow(2).value, nullptr) << "no row for a stat of 0";
    EXPECT_EQ(p->getItemPanel().getBarValue()->getString(), eng::stringFormat("%.0f", weapon->fPrice));
    EXPECT_TRUE(p->getConfirmButton()->isTouchEnabled());
    p->getConfirmButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(p));
}

TEST_F(CraftResultsTest, AWornItemsConfirmIsGreyAndUntouchableYetTheCrossCloses) {
    C_ITEM* worn = makeItem(3, 8, {{NAMEINFO::DEF, 3}}, {}, true);
    // One control closes the popup, so each needs a newly opened one: pass 0 uses the cross, pass
    // 1 the catcher.
    for (int control = 0; control < 2; ++control) {
        auto* p = open<PopupCraftItemResult>(C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT, worn);
        ASSERT_NE(p, nullptr);
        EXPECT_FALSE(p->getConfirmButton()->isTouchEnabled());
        EXPECT_EQ(p->getConfirmButton()->getOpacity(), 100);
        (control == 0 ? p->getExitButton() : p->getCatcher())->releaseUpEvent();
        EXPECT_FALSE(onStack(p)) << control;
    }
}

TEST_F(CraftResultsTest, TheRuneResultIsTitledStoneAndWithoutAHandlerClosesOnlyByConfirm) {
    C_STONE* rune = addRune(3, 2, 1500);
    rune->nBasicType[0] = NAMEINFO::HP;
    rune->fBasicValue[0] = 1234.56;
    rune->nBasicType[1] = NAMEINFO::CRT;
    rune->fBasicValue[1] = 5.26;
    rune->nOptionType[0] = NAMEINFO::HP;
    // The same type prints differently by list: HP is a whole number among the basic values, yet a
    // percentage with one decimal here, so 2.04 becomes 2.0%.
    rune->fOptionValue[0] = 2.04;
    PopupCraftStoneResult* p = openRune(rune);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getNameLabel()->getString(), dm->getTextData("stone"));
    EXPECT_EQ(p->getBasicValue(0)->getString(), "1235");
    EXPECT_EQ(p->getBasicValue(1)->getString(), "5.3%");
    EXPECT_EQ(p->getOptionValue(0)->getString(), "2.0%");
    EXPECT_EQ(p->getBasicValue(2), nullptr);
    EXPECT_EQ(p->getPriceLabel()->getString(), "1,500");
    // Both fire before the one stack check, so either of them closing the popup would fail it.
    p->getCatcher()->releaseUpEvent();
    p->getExitButton()->releaseUpEvent();
    EXPECT_TRUE(onStack(p));
    p->getConfirmButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(p));

    // With a handler the catcher and the cross report; tag 203 of a child is passed up.
    p = openRune(rune);
    C_POPUP_OWNER::bindResult(p, owner());
    p->getExitButton()->releaseUpEvent();
    EXPECT_EQ(owner()->tags.size(), 1u);
    // The cross has already put one tag in the owner's list, so the child's 203 is looked for at
    // its end.
    StandInPopup* child = childOf(p, C_POPUP_MGR::POPUP_GROCERY_SELL);
    child->report(203);
    EXPECT_EQ(owner()->tags.back(), 203);
}

TEST_F(CraftResultsTest, NoResultWithoutTheSelectedRecord) {
    im->setSelectItemNum(-1);
    sm->setSelectStoneNum(-1);
    for (int value : {C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT, C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT})
        EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(value), nullptr) << value;
}

}  // namespace
}  // namespace screens_test
