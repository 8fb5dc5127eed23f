// The boxes around a rune: the sale confirmations (the rune screen's and the older one), the
// drawn-rune details, the option reset's confirmation and the rune animations.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/runes/C_RUNE_TEXTS.h"
#include "screens/runes/PopupRuneGachaItem.h"
#include "screens/runes/PopupRuneSell.h"
#include "screens/runes/PopupStoneCraftAni.h"
#include "screens/runes/PopupStoneGachaItem.h"
#include "screens/runes/PopupStoneReset.h"
#include "screens/runes/PopupStoneSell.h"
#include "state/NAMEINFO.h"
#include "tests/screens/runes/RuneScreenFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// The tests open each box through box<T>(), press its buttons directly and then read what the
// owner recorded, what is on the popup stack and what was saved. The alias below gives the
// animation tests a suite name of their own on the same helpers.
class RuneBoxesTest : public RuneScreenFixture {
protected:
    // Popup `value` for `r`, shown on the background layer and reporting to the recording owner.
    template <class T>
    T* box(int value, const C_STONE* r, bool bound = true) {
        // openChild() gets only the popup value, the parent and the owner, so the box finds its
        // rune through the selection. Opening first would show the rune selected before, or build
        // no box at all.
        select(r);
        // The cast gives null both when nothing was built and when the popup has another type, so
        // callers assert on the pointer before they use it. With `bound` false the box has no
        // owner to report to.
        auto* p = dynamic_cast<T*>(C_POPUP_OWNER::openChild(value, bgLayer, bound ? owner() : nullptr));
        step(1);
        return p;
    }
    eng::Size win() const { return eng::Director::getInstance()->getWinSize(); }
    static eng::Color3B colourOf(eng::Label* l) {
        // The label's colour carries an alpha part. Dropping it lets a test compare the three
        // colour parts alone.
        const eng::Color4B c = l->getTextColor();
        return eng::Color3B(c.r, c.g, c.b);
    }
};

using RuneAnimationTest = RuneBoxesTest;

TEST_F(RuneBoxesTest, SaleBoxesKeepEachSlotsLineAndPrintTheirOwnWay) {
    // The values are picked so that the two boxes print them differently: 1.5 becomes "1.5%" or
    // "2%", and 0.125 becomes "0.1%" or "0.125%". The {0, 0} pair leaves a gap between two filled
    // slots, and the price's fraction of .6 tells rounding (1,234,568) from cutting off
    // (1,234,567).
    C_STONE* r = rune(2, 1, {{NAMEINFO::CRT, 1.5}, {0, 0}, {NAMEINFO::HP, 250}}, {{NAMEINFO::DIE, 0.125}}, 1234567.6);
    auto* sale = box<PopupRuneSell>(C_POPUP_MGR::POPUP_RUNE_SELL, r);
    ASSERT_NE(sale, nullptr);
    const C_RUNE_PANEL& panel = sale->getPanel();
    EXPECT_EQ(panel.getPanel()->getPosition(), eng::Vec2(win().width / 2 + 129, win().height / 2 - 8));
    ASSERT_NE(panel.basicRow(0).value, nullptr);
    EXPECT_EQ(panel.basicRow(1).value, nullptr) << "an empty slot leaves its line blank";
    ASSERT_NE(panel.basicRow(2).value, nullptr);
    // The third slot stays 20 below the first although the second is empty. A panel that closed
    // the gap would bring the two nearer together.
    EXPECT_EQ(panel.basicRow(2).value->getPositionY() - panel.basicRow(0).value->getPositionY(), -20) << "rows 0 and 2";
    EXPECT_EQ(panel.basicRow(0).value->getString(), "1.5%");
    EXPECT_EQ(panel.basicRow(2).value->getString(), "250");
    EXPECT_EQ(panel.optionRow(0).value->getString(), "0.1%");
    EXPECT_EQ(panel.getPrice()->getString(), "1,234,568");
    EXPECT_EQ(panel.basicRow(0).mark, nullptr) << "no comparison here";
    C_POPUP_MGR::getInstance()->deletePopup(sale);

    auto* older = box<PopupStoneSell>(C_POPUP_MGR::POPUP_STONE_SELL, r);
    ASSERT_NE(older, nullptr);
    const C_RUNE_SQUARE& square = older->getBox();
    EXPECT_EQ(square.getBox()->getPosition(), eng::Vec2(win().width / 2, win().height / 2 - 6));
    // The older box rounds the critical value to a whole number but prints the option with all its
    // decimals, the reverse of the newer panel's care.
    EXPECT_EQ(square.basicValue(0)->getString(), "2%");
    EXPECT_EQ(square.basicValue(1), nullptr);
    EXPECT_EQ(square.basicValue(2)->getString(), "250");
    EXPECT_EQ(square.optionValue(0)->getString(), "0.125%");
    EXPECT_EQ(square.getName()->getString(), dm->getTextData("RUNE_BLUE_02"));
    EXPECT_EQ(colourOf(square.getName()), eng::Color3B(188, 255, 45));
}

TEST_F(RuneBoxesTest, TheSaleBoxReportsItsSaleAndZeroAndItsCancelNothing) {
    // A tag of -1 means that no report is expected. Zero can't serve for that, since it is a real
    // tag that the cross and the catcher send.
    struct Case { const char* what; int tag; } cases[] = {{"sell", 203}, {"cross", 0}, {"catcher", 0}, {"cancel", -1}};
    for (const Case& c : cases) {
        auto* sale = box<PopupRuneSell>(C_POPUP_MGR::POPUP_RUNE_SELL, rune(1, 0));
        ASSERT_NE(sale, nullptr);
        // The owner's list keeps growing over the cases, so each one compares with the length it
        // started from.
        const size_t before = owner()->tags.size();
        const std::string w = c.what;
        C_Button* b = w == "sell" ? sale->getSellButton() : w == "cross" ? sale->getExitButton()
                    : w == "catcher" ? sale->getCatcher() : sale->getCancelButton();
        // A touch that is cancelled fires nothing.
        b->pushDownEvent();
        b->cancelUpEvent();
        EXPECT_EQ(owner()->tags.size(), before) << c.what;
        b->releaseUpEvent();
        // The cancel has already taken the box off the stack, so this case must leave the loop
        // body before the deletePopup() at its end.
        if (c.tag < 0) {
            EXPECT_EQ(owner()->tags.size(), before) << "the cancel closes the box without a word";
            EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_SELL));
            continue;
        }
        ASSERT_EQ(owner()->tags.size(), before + 1) << c.what;
        EXPECT_EQ(owner()->tags.back(), c.tag) << c.what;
        // The recording owner only notes the tag and the box waits for its owner to close it, so
        // the test removes it before the next case opens another.
        C_POPUP_MGR::getInstance()->deletePopup(sale);
    }
    // The older box: sell reports, the cross and the cancel only close.
    auto* older = box<PopupStoneSell>(C_POPUP_MGR::POPUP_STONE_SELL, rune(1, 0));
    older->getCloseButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_SELL));
    // The cross has closed the first box, so its pointer is done with and the sell button needs a
    // new one.
    older = box<PopupStoneSell>(C_POPUP_MGR::POPUP_STONE_SELL, rune(1, 0));
    older->getSellButton()->releaseUpEvent();
    EXPECT_EQ(owner()->tags.back(), 203);
}

TEST_F(RuneBoxesTest, TheDrawnRuneDetailShowsTheRuneAloneAndOnlyCloses) {
    // The worn rune has the same colour and a much higher value, 99 against 10. If the detail did
    // compare, a second panel and a down mark would show it.
    wornRune(3, 0, {{NAMEINFO::ATK_MIN, 99}});
    C_STONE* r = rune(3, 1, {{NAMEINFO::ATK_MIN, 10}});
    // Saved records are looked up by nStoneNum, so it is kept for reading the rune back after the
    // lock is pressed.
    const int num = r->nStoneNum;
    auto* p = box<PopupRuneGachaItem>(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM, r, false);
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->hasWornPanel()) << "no worn rune's panel even beside one of its colour";
    EXPECT_EQ(p->getPanel().getPanel()->getPosition(), eng::Vec2(win().width / 2, win().height / 2 - 8));
    // The mark's label exists here but is empty, while in the sale box's panel the pointer itself
    // is null.
    EXPECT_EQ(p->getPanel().basicRow(0).mark->getString(), "");
    EXPECT_EQ(p->getEquipButton(), nullptr);
    EXPECT_EQ(p->getSellButton(), nullptr);
    ASSERT_NE(p->getConfirmButton(), nullptr);
    // fileWrites() counts from this mark, so the writes made while the runes were set up don't
    // blur the count of one below.
    markWrites();
    p->getLockButton()->releaseUpEvent();
    // isSale says that the rune may be sold, so a locked rune is stored as false.
    EXPECT_FALSE(record(num)["isSale"].asBool()) << "the lock is written at once";
    EXPECT_EQ(fileWrites(), 1);
    EXPECT_TRUE(p->getPanel().getCell()->getLockMark()->isVisible());
    EXPECT_TRUE(dm->getIsStoneLock());
    for (const char* way : {"catcher", "exit", "confirm"}) {
        auto* d = box<PopupRuneGachaItem>(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM, sm->getStone(1), false);
        if (d == nullptr) d = box<PopupRuneGachaItem>(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM, sm->getStone(0), false);
        ASSERT_NE(d, nullptr);
        const std::string w = way;
        (w == "catcher" ? d->getCatcher() : w == "exit" ? d->getExitButton() : d->getConfirmButton())->releaseUpEvent();
        // onStack() can't answer here, because the first detail `p` has the same popup value and
        // is still open. The list is searched for this one pointer instead; only addresses are
        // compared, so it does not matter that the box may be gone.
        int open = 0;
        for (Custom_Pop* q : C_POPUP_MGR::getInstance()->getPopupList()) open += q == d;
        EXPECT_EQ(open, 0) << way;
    }
    // These details were opened without an owner, so neither the lock nor the three ways out may
    // have reached the recording one.
    EXPECT_TRUE(owner()->tags.empty());
    // A worn drawn rune's confirm does not react.
    auto* worn = box<PopupRuneGachaItem>(C_POPUP_MGR::POPUP_RUNE_GACHA_ITEM, sm->getEquipmentStone(3), false);
    EXPECT_FALSE(worn->getConfirmButton()->isTouchEnabled());
    EXPECT_EQ(worn->getConfirmButton()->getOpacity(), 100);
}

TEST_F(RuneBoxesTest, TheOlderDetailStacksTheWornRuneAboveAndColoursByGrade) {
    wornRune(5, 0, {{NAMEINFO::ATK_MIN, 10}});
    C_STONE* shown = rune(5, 8, {{NAMEINFO::ATK_MIN, 20}});
    // The table row is changed after the rune is made and then saved, so the name must follow it:
    // type 5 with row 25 gives RUNE_PURPLE_25, while the worn rune of the same type gives
    // RUNE_PURPLE_01.
    shown->nNum = 25;
    shown->saveStone(false);
    auto* p = box<PopupStoneGachaItem>(C_POPUP_MGR::POPUP_STONE_GACHA_ITEM, shown, false);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->hasWornBox());
    // The pair is spread around the middle, the worn box at +114 and the shown one at -66. A box
    // on its own takes the point halfway between them, (114 - 66) / 2 = 24, as checked at the end.
    EXPECT_EQ(p->getWornBox().getBox()->getPosition(), eng::Vec2(win().width / 2, win().height / 2 + 114));
    EXPECT_EQ(p->getBox().getBox()->getPosition(), eng::Vec2(win().width / 2, win().height / 2 - 66));
    EXPECT_EQ(colourOf(p->getBox().getName()), eng::Color3B(166, 161, 139)) << "grade 8 keeps the caption colour";
    EXPECT_EQ(p->getBox().getName()->getString(), dm->getTextData("RUNE_PURPLE_25")) << "named by its table row";
    EXPECT_EQ(p->getWornBox().getName()->getString(), dm->getTextData("RUNE_PURPLE_01"));
    ASSERT_NE(p->getBox().marks().basic[0], nullptr);
    EXPECT_EQ(p->getBox().marks().basic[0]->getString(), "▲");
    // The cross reports to nobody; only the confirm closes it.
    p->getCloseButton()->releaseUpEvent();
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_STONE_GACHA_ITEM));
    p->getLockButton()->releaseUpEvent();
    EXPECT_EQ(p->getLockButton()->getRendererNormal()->getFrameName(), "00_checkbox02.png");
    p->getConfirmButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_GACHA_ITEM));
    // A worn shown rune stands alone at its own place.
    auto* alone = box<PopupStoneGachaItem>(C_POPUP_MGR::POPUP_STONE_GACHA_ITEM, sm->getEquipmentStone(5), false);
    EXPECT_FALSE(alone->hasWornBox());
    EXPECT_EQ(alone->getBox().getBox()->getPosition(), eng::Vec2(win().width / 2, win().height / 2 + 24));
}

TEST_F(RuneBoxesTest, TheResetBoxShowsTheGradesCostAndConfirmsWith204) {
    // HP_RES is kept as a fraction: 0.012 times 100, with two decimals, gives "1.20%". CRT already
    // is a percentage, and its 2.4 is rounded to "2%" both as a basic value and as an option.
    C_STONE* r = rune(1, 2, {{NAMEINFO::ATK_MIN, 12}, {NAMEINFO::CRT, 2.4}}, {{NAMEINFO::HP_RES, 0.012}, {NAMEINFO::CRT, 2.4}});
    auto* p = box<PopupStoneReset>(C_POPUP_MGR::POPUP_STONE_RESET, r);
    ASSERT_NE(p, nullptr);
    EXPECT_DOUBLE_EQ(PopupStoneReset::resetCost(2), 1500);
    EXPECT_EQ(p->getCost()->getString(), "1,500");
    EXPECT_EQ(p->getBox().basicValue(0)->getString(), "12");
    EXPECT_EQ(p->getBox().basicValue(1)->getString(), "2%");
    EXPECT_EQ(p->getBox().optionValue(0)->getString(), "1.20%") << "HP regeneration as the percentage it adds to a heal";
    EXPECT_EQ(p->getBox().optionValue(1)->getString(), "2%");
    EXPECT_EQ(colourOf(p->getBox().getName()), eng::Color3B(255, 188, 62));
    const C_FONT_SIX scales = dm->getFontScaleX();
    // The expected scale is worked out from the caption's own length, so the check holds for
    // whichever text is loaded. Up to 12 letters keep font scale 3, and from 13 on the caption is
    // narrowed to 0.7.
    const bool long13 = C_RUNE_TEXTS::letterCount(p->getConfirmCaption()->getString()) > 12;
    EXPECT_FLOAT_EQ(p->getConfirmCaption()->getScaleX(), long13 ? 0.7f : scales[3]);
    EXPECT_EQ(C_RUNE_TEXTS::letterCount("abcdefghijklm"), 13);
    // In UTF-8 these three syllables take nine bytes, so a count of bytes would give 9 and narrow
    // such captions far too early.
    EXPECT_EQ(C_RUNE_TEXTS::letterCount("가나다"), 3) << "letters, not bytes";
    p->getCancelButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_RESET));
    p = box<PopupStoneReset>(C_POPUP_MGR::POPUP_STONE_RESET, r);
    p->getCloseButton()->releaseUpEvent();
    EXPECT_TRUE(owner()->tags.empty()) << "cancel and the cross only close";
    p = box<PopupStoneReset>(C_POPUP_MGR::POPUP_STONE_RESET, r);
    p->getConfirmButton()->releaseUpEvent();
    // Comparing the whole list shows two things at once: the confirm reports exactly once, and the
    // boxes closed before it added nothing.
    EXPECT_EQ(owner()->tags, std::vector<int>{204});
}

// -------------------------------------------------------------------------- animations

TEST_F(RuneAnimationTest, TheRuneAnimationEndsAfterFourSecondsWithItsResult) {
    standIn(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT);
    standIn(C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT);
    // For the craft animation the recipe decides the result: 25 ends in the stone result and 26 in
    // the item result. After a reset the recipe has no say, so 26 and 3 both end in the stone
    // result.
    struct Case { int value; int recipe; int result; const char* sound; } cases[] = {
        {C_POPUP_MGR::POPUP_STONE_CRAFT_ANI, 25, C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT, "sounds/upgrade_success.mp3"},
        {C_POPUP_MGR::POPUP_STONE_CRAFT_ANI, 26, C_POPUP_MGR::POPUP_CRAFT_ITEM_RESULT, "sounds/upgrade_success.mp3"},
        {C_POPUP_MGR::POPUP_STONE_RESET_ANI, 26, C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT, "sounds/item_upgrade.mp3"},
        {C_POPUP_MGR::POPUP_STONE_RESET_ANI, 3, C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT, "sounds/item_upgrade.mp3"},
    };
    for (const Case& c : cases) {
        dm->setCraftStoneNum(c.recipe);
        const size_t made0 = made().size();
        auto* ani = dynamic_cast<PopupStoneCraftAni*>(C_POPUP_OWNER::openChild(c.value, bgLayer));
        ASSERT_NE(ani, nullptr);
        EXPECT_EQ(ani->getSkeleton()->getCurrentAnimation(1), "compound");
        // The two advances bracket the end: nothing has been made at 3.95 seconds, and at 4.05 the
        // animation is gone and its result stands. Asking for exactly 4 would hang on how the
        // frames add up.
        advance(3.95);
        EXPECT_EQ(made().size(), made0) << c.value << " " << c.recipe;
        // Counted just before the end, so the sound has to come within the last 0.1 seconds,
        // together with the result, and not at the start.
        const int sounds = played(c.sound);
        advance(0.1);
        EXPECT_FALSE(onStack(c.value));
        ASSERT_EQ(made().size(), made0 + 1);
        EXPECT_EQ(lastMade()->getPopIndex(), c.result) << c.value << " " << c.recipe;
        EXPECT_EQ(lastMade()->getParent(), mainLayer) << "on the main layer, not the one that showed it";
        EXPECT_GT(played(c.sound), sounds);
    }
}

TEST_F(RuneAnimationTest, SavingTheBatterySkipsTheSparksOnly) {
    for (bool saving : {false, true}) {
        dm->setIsBatterySaving(saving);
        auto* ani = dynamic_cast<PopupStoneCraftAni*>(C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_STONE_RESET_ANI, bgLayer));
        ASSERT_NE(ani, nullptr);
        int sparks = 0;
        // The sparks are found by their type among the animation's direct children, each match
        // adding one.
        for (eng::Node* c : ani->getChildren()) sparks += dynamic_cast<eng::ParticleSystem*>(c) != nullptr;
        EXPECT_EQ(sparks, saving ? 0 : 1);
        EXPECT_NE(ani->getSkeleton(), nullptr);
        advance(4.1);
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_RESET_ANI)) << "the same four seconds";
    }
}

}  // namespace
}  // namespace screens_test
