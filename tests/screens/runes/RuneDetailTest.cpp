// The rune detail opened from the rune screen's cells: its panels and marks against the worn
// rune, its buttons and what they report, the sale lock, the sale and the option reset.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/runes/C_RUNE_TEXTS.h"
#include "screens/runes/PopupRuneItem.h"
#include "screens/runes/PopupRuneSell.h"
#include "screens/runes/PopupStoneCraftAni.h"
#include "state/NAMEINFO.h"
#include "tests/screens/runes/RuneScreenFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

// The tests press the detail's buttons and read the effect in four places: the recording owner's
// tags, the popup stack, the saved record and the number of file writes.
class RuneDetailTest : public RuneScreenFixture {
protected:
    // The detail of `r` on the background layer, reporting to the recording owner.
    PopupRuneItem* detail(const C_STONE* r) {
        // The detail takes its rune from the selection, so this has to come before the popup is
        // opened.
        select(r);
        auto* p = dynamic_cast<PopupRuneItem*>(C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_RUNE_ITEM, bgLayer, owner()));
        step(1);
        return p;
    }
    eng::Size win() const { return eng::Director::getInstance()->getWinSize(); }
    static std::string markOf(eng::Label* l) { return l ? l->getString() : "<none>"; }
    static eng::Color3B colourOf(eng::Label* l) {
        const eng::Color4B c = l->getTextColor();
        return eng::Color3B(c.r, c.g, c.b);
    }
    static std::string image(C_Button* b) { return b->getRendererNormal()->getFrameName(); }
};

TEST_F(RuneDetailTest, AWornRuneOffersOnlyItsUnequipAndStandsLeft) {
    PopupRuneItem* p = detail(wornRune(2, 1, {{NAMEINFO::ATK_MIN, 10}}));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getParent(), bgLayer);
    EXPECT_FALSE(p->hasWornPanel());
    EXPECT_EQ(p->getPanel().getPanel()->getPosition(), eng::Vec2(win().width / 2 - 99, win().height / 2 - 8));
    // Both buttons exist in each detail, and only their visibility tells a worn rune from an
    // unworn one.
    EXPECT_FALSE(p->getEquipButton()->isVisible());
    EXPECT_TRUE(p->getUnequipButton()->isVisible());
    EXPECT_TRUE(p->getUnequipButton()->isTouchEnabled());
    EXPECT_EQ(p->getSellButton()->getOpacity(), 100);
    EXPECT_FALSE(p->getSellButton()->isTouchEnabled()) << "the sale of a worn rune does not react";
    EXPECT_EQ(p->getPanel().basicRow(0).mark->getString(), "");
}

TEST_F(RuneDetailTest, AnUnwornRuneWithNoneWornStandsRightWithoutMarks) {
    // The worn rune has another type but the same value of 10. A comparison that ignored the type
    // would therefore put "-" in the first row, where an empty mark is expected.
    wornRune(3, 0, {{NAMEINFO::ATK_MIN, 10}});
    PopupRuneItem* p = detail(rune(1, 0, {{NAMEINFO::ATK_MIN, 10}}, {{NAMEINFO::CRT, 1}}));
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->hasWornPanel()) << "a rune of another colour is no comparison";
    // The panel keeps its place on the right even though nothing stands on the left, the same
    // place it has beside a worn rune's panel.
    EXPECT_EQ(p->getPanel().getPanel()->getPosition(), eng::Vec2(win().width / 2 + 129, win().height / 2 - 8));
    EXPECT_TRUE(p->getEquipButton()->isVisible());
    EXPECT_FALSE(p->getUnequipButton()->isVisible());
    EXPECT_EQ(p->getSellButton()->getOpacity(), 255);
    EXPECT_EQ(markOf(p->getPanel().basicRow(0).mark), "");
    EXPECT_EQ(markOf(p->getPanel().optionRow(0).mark), "");
}

TEST_F(RuneDetailTest, MarksCompareBasicsBySlotAndOptionsByKind) {
    // Basics are compared slot against slot, whatever their kinds: 10 against 5 is up, 6 against 8
    // is down and 7 against 7 is equal.
    wornRune(4, 0, {{NAMEINFO::HP, 5}, {NAMEINFO::ATK_MIN, 8}, {NAMEINFO::ATK_MAX, 7}},
             {{NAMEINFO::CRT, 1}, {NAMEINFO::PEN, 1.5}, {NAMEINFO::CRT, 3}});
    // Options are matched by kind, not by slot. PEN stands in the third slot here and in the
    // second on the worn rune, yet the two compare as equal. CRT 2 meets both 1 and 3; stopping at
    // the first match would give "▲", while the last gives "▼".
    PopupRuneItem* p = detail(rune(4, 1, {{NAMEINFO::ATK_MIN, 10}, {NAMEINFO::ATK_MIN, 6}, {NAMEINFO::DEF, 7}},
                                   {{NAMEINFO::CRT, 2}, {NAMEINFO::DOD, 1}, {NAMEINFO::PEN, 1.5}}));
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->hasWornPanel());
    EXPECT_EQ(p->getWornPanel().getPanel()->getPosition(), eng::Vec2(win().width / 2 - 99, win().height / 2 - 8));
    EXPECT_EQ(p->getPanel().getPanel()->getPosition(), eng::Vec2(win().width / 2 + 129, win().height / 2 - 8));
    const eng::Color3B up(33, 184, 255), down(255, 30, 30), same(100, 100, 100);
    struct Case { const char* what; eng::Label* mark; const char* text; eng::Color3B colour; } cases[] = {
        {"basic 1: higher, though the kinds differ", p->getPanel().basicRow(0).mark, "▲", up},
        {"basic 2: lower", p->getPanel().basicRow(1).mark, "▼", down},
        {"basic 3: equal", p->getPanel().basicRow(2).mark, "-", same},
        {"option critical: two matches, the last (3) decides", p->getPanel().optionRow(0).mark, "▼", down},
        {"option penetration: equal", p->getPanel().optionRow(2).mark, "-", same},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.mark, nullptr) << c.what;
        EXPECT_EQ(c.mark->getString(), c.text) << c.what;
        EXPECT_EQ(colourOf(c.mark), c.colour) << c.what;
    }
    // A row without a counterpart has an empty label, an empty slot has no label at all, and the
    // next two checks keep these apart.
    EXPECT_EQ(markOf(p->getPanel().optionRow(1).mark), "") << "a kind the worn rune lacks";
    EXPECT_EQ(p->getPanel().basicRow(3).mark, nullptr) << "an empty slot has no row";
    EXPECT_EQ(p->getWornPanel().basicRow(0).mark, nullptr) << "the worn panel has no marks";
    EXPECT_EQ(p->getPanel().basicRow(0).value->getString(), "10");
    // The kind decides the format: DEF prints its 7 as a percentage with one decimal, while
    // ATK_MIN prints a bare whole number.
    EXPECT_EQ(p->getPanel().basicRow(2).value->getString(), "7.0%");
    EXPECT_EQ(p->getPanel().optionRow(2).value->getString(), "1.5%");
}

TEST_F(RuneDetailTest, LongNamesAreDrawnNarrower) {
    // Each limit is tried on both sides: stat names count as long from 20 bytes and rune names
    // from 24. These are bytes, unlike the letters that letterCount() gives, so a text in a
    // multi-byte script reaches the limit with fewer letters.
    struct Case { size_t bytes; bool name, stat; } cases[] = {{19, false, false}, {20, false, true}, {23, false, true}, {24, true, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(C_RUNE_TEXTS::isLongName(std::string(c.bytes, 'a')), c.name) << c.bytes;
        EXPECT_EQ(C_RUNE_TEXTS::isLongStatName(std::string(c.bytes, 'a')), c.stat) << c.bytes;
    }
    EXPECT_EQ(C_RUNE_TEXTS::name(1, 1), dm->getTextData("RUNE_GREEN_01"));
    EXPECT_EQ(C_RUNE_TEXTS::name(5, 25), dm->getTextData("RUNE_PURPLE_25"));
    // Type 7 has no colour name, so the row is ignored and the general "stone" text is returned.
    EXPECT_EQ(C_RUNE_TEXTS::name(7, 3), dm->getTextData("stone"));
    // A short name keeps the full scale; a stat name shorter than 20 bytes too, a longer one not.
    int shortKind = 0, longKind = 0;
    // The loop looks for one stat kind on either side of the 20-byte limit, so that the test does
    // not depend on particular names. Kinds without a text key are skipped, and the last match of
    // each sort is kept.
    for (int kind = 1; kind <= 27; ++kind) {
        const std::string key = C_DATA_MANAGER::getStoneStatKey(kind, false);
        if (key.empty()) continue;
        (dm->getTextData(key).size() >= 20 ? longKind : shortKind) = kind;
    }
    // Zero means that no kind was found. Without these two checks the rune below would be built
    // with an empty slot and the scales could not be read.
    ASSERT_NE(shortKind, 0);
    ASSERT_NE(longKind, 0) << "the texts have a stat name of 20 bytes or more";
    PopupRuneItem* p = detail(rune(1, 0, {{shortKind, 2}, {longKind, 3}}));
    ASSERT_NE(p, nullptr);
    const C_FONT_SIX scales = dm->getFontScaleX();
    EXPECT_FLOAT_EQ(p->getPanel().getName()->getScaleX(), scales[3]);
    EXPECT_FLOAT_EQ(p->getPanel().basicRow(0).name->getScaleX(), scales[2]);
    EXPECT_FLOAT_EQ(p->getPanel().basicRow(1).name->getScaleX(), scales[2] - 0.15f);
}

TEST_F(RuneDetailTest, TheLockFlipsAndIsWrittenEachTime) {
    C_STONE* r = rune(2, 0);
    const int num = r->nStoneNum;
    PopupRuneItem* p = detail(r);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(image(p->getLockButton()), "06_inventory_unlock.png");
    markWrites();
    struct Step { bool sellable; const char* image; const char* box; } steps[] = {
        {false, "06_inventory_lock.png", "TEXT_POP_ITEM_33"}, {true, "06_inventory_unlock.png", "TEXT_POP_ITEM_34"}};
    int writes = 0;
    for (const Step& s : steps) {
        // The flag is cleared before each press, so the check further down proves that this press
        // raised it and not the one before.
        dm->setIsStoneLock(false);
        p->getLockButton()->releaseUpEvent();
        EXPECT_EQ(record(num)["isSale"].asBool(), s.sellable);
        // The count runs on from markWrites(), so the pre-increment asks for exactly one write a
        // press: 1 after the first and 2 after the second.
        EXPECT_EQ(fileWrites(), ++writes);
        EXPECT_EQ(image(p->getLockButton()), s.image);
        // An unlocked rune's cell may have no lock mark or a hidden one. Both count as not shown,
        // and the null check has to come first.
        EXPECT_EQ(p->getPanel().getCell()->getLockMark() && p->getPanel().getCell()->getLockMark()->isVisible(), !s.sellable);
        EXPECT_TRUE(dm->getIsStoneLock());
        const auto texts = boxTexts(p);
        EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData(s.box)), texts.end()) << s.box;
    }
}

TEST_F(RuneDetailTest, TheSaleOfALockedRuneIsRefusedAndAnOpenOneConfirmedUpward) {
    C_STONE* locked = rune(2, 0);
    // The lock is set on the rune itself and saved before the detail opens, so the refusal rests
    // on the rune's state and not on a press of the lock button.
    locked->isSale = false;
    locked->saveStone(false);
    PopupRuneItem* p = detail(locked);
    ASSERT_NE(p, nullptr);
    p->getSellButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_SELL));
    const auto texts = boxTexts(p);
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_POP_ITEM_35")), texts.end());
    C_POPUP_MGR::getInstance()->deletePopup(p);

    p = detail(rune(3, 2, {}, {}, 1234567.6));
    p->getSellButton()->releaseUpEvent();
    auto* sale = dynamic_cast<PopupRuneSell*>(topPopup());
    ASSERT_NE(sale, nullptr);
    // The confirmation hangs on the detail and reports to it, not to the recording owner. The
    // detail then closes it and passes 203 on.
    EXPECT_EQ(sale->getParent(), p);
    EXPECT_EQ(sale->getPanel().getPrice()->getString(), "1,234,568");
    sale->getSellButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_SELL)) << "the detail closes the confirmation";
    ASSERT_EQ(owner()->tags, std::vector<int>{203});
    // The owner is handed the detail as the sender, not the confirmation, which is already closed
    // by then.
    EXPECT_EQ(owner()->results.back(), p);
}

TEST_F(RuneDetailTest, ButtonsReportTheirCodesAndEveryOtherWayOutTheCurrentOne) {
    struct Case { const char* what; bool worn; int code; } cases[] = {
        {"equip", false, 201}, {"unequip", true, 202}, {"exit", false, 0}, {"catcher", false, 0}};
    for (const Case& c : cases) {
        // The unequip button is shown for worn runes only, so that case needs a worn rune while
        // the others need one lying in the inventory.
        PopupRuneItem* p = detail(c.worn ? wornRune(1, 0) : rune(1, 0));
        ASSERT_NE(p, nullptr);
        const std::string w = c.what;
        C_Button* b = w == "equip" ? p->getEquipButton() : w == "unequip" ? p->getUnequipButton()
                    : w == "exit"  ? p->getExitButton()  : p->getCatcher();
        b->releaseUpEvent();
        ASSERT_FALSE(owner()->tags.empty()) << c.what;
        EXPECT_EQ(owner()->tags.back(), c.code) << c.what;
        // The recording owner leaves the detail open, so it is removed here before the next case
        // builds another.
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

TEST_F(RuneDetailTest, AResetChargesTheGradesPriceRerollsTheValuesAndPlaysItsAnimation) {
    standIn(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT);
    standIn(C_POPUP_MGR::POPUP_STONE_RESET);
    // The price is 1500: holding exactly that much is enough, and one less is refused.
    struct Case { double dia; bool done; } cases[] = {{1500, true}, {1499, false}};
    for (const Case& c : cases) {
        // Each case gets a freshly built fixture, so the dia, the save and the popups of the first
        // can't leak into the second. Every TearDown() is followed by a SetUp(), which leaves one
        // set-up fixture for the framework's own TearDown() at the end. The two replacement popups
        // are registered again afterwards.
        TearDown();
        SetUp();
        standIn(C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT);
        standIn(C_POPUP_MGR::POPUP_STONE_RESET);
        // Both cases are built around this price, so it is checked first; a changed table then
        // fails here and not in the middle of the reset.
        ASSERT_EQ(dm->getXmlGameInt("stone_reset_price", 3, 2), 1500);
        // Taking away all that is held and then adding the case's amount gives an exact balance,
        // whatever the fixture started with.
        dm->minDia(dm->getDia(), false);
        dm->addDia(c.dia, false);
        C_STONE* r = rune(3, 2, {{NAMEINFO::ATK_MIN, 1}, {NAMEINFO::HP, 1}}, {{NAMEINFO::CRT, 0.01}, {NAMEINFO::DIE, 0.001}});
        // Two keys are needed: the unique number finds the rune in the manager, and nStoneNum
        // finds its record in the file.
        const int unique = r->nStoneUniqueNum, num = r->nStoneNum;
        PopupRuneItem* p = detail(r);
        ASSERT_NE(p, nullptr);
        const std::string shown = p->getPanel().basicRow(0).value->getString();
        // A reset box bound to the detail confirms.
        StandInPopup* box = dynamic_cast<StandInPopup*>(C_POPUP_OWNER::openChild(C_POPUP_MGR::POPUP_STONE_RESET, p, p));
        ASSERT_NE(box, nullptr);
        markWrites();
        box->report(204);
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_RESET));
        // The detail keeps the 204 as its current tag without telling its owner. That is why its
        // exit at the end of this test reports 204 and not the usual 0.
        EXPECT_EQ(p->getTagNum(), 204);
        EXPECT_TRUE(owner()->tags.empty()) << "the opener is not called";
        // The rune is looked up again by its unique number, so the checks read what the manager
        // holds after the reset.
        C_STONE* after = sm->getStoneFromUniqueNum(unique);
        if (!c.done) {
            EXPECT_DOUBLE_EQ(dm->getDia(), c.dia);
            EXPECT_DOUBLE_EQ(after->fBasicValue[0], 1);
            EXPECT_EQ(link.autoSaves, 0);
            EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_CRAFT_ANI));
            EXPECT_FALSE(dm->getIsStoneReset());
            const auto texts = boxTexts(mainLayer);
            EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_MAIN_43")), texts.end());
            continue;
        }
        EXPECT_DOUBLE_EQ(dm->getDia(), 0);
        EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), 0);
        // Only a lower bound is set, since the test does not care whether the charge and the new
        // values go out in one write or in several.
        EXPECT_GE(fileWrites(), 1);
        EXPECT_EQ(link.autoSaves, 1) << "one upload of the save";
        EXPECT_TRUE(dm->getIsStoneReset()) << "the screen recalculates on the detail's close";
        // Values within the grade's ranges (stone_basic / stone_option, columns 7 and 8 for grade 2), kinds kept.
        const Json::Value saved = record(num);
        const int kinds[4] = {NAMEINFO::ATK_MIN, NAMEINFO::HP, NAMEINFO::CRT, NAMEINFO::DIE};
        // One loop covers both lists: i of 0 and 1 are basic slots 0 and 1, and i of 2 and 3 are
        // option slots 0 and 1.
        for (int i = 0; i < 4; ++i) {
            const bool option = i >= 2;
            const int slot = i % 2;
            const char* table = option ? "stone_option" : "stone_basic";
            const double low = dm->getXmlGameDouble(table, kinds[i], 7), high = dm->getXmlGameDouble(table, kinds[i], 8);
            const double v = option ? after->fOptionValue[slot] : after->fBasicValue[slot];
            EXPECT_EQ(option ? after->nOptionType[slot] : after->nBasicType[slot], kinds[i]);
            EXPECT_GE(v, low) << table << " " << kinds[i];
            EXPECT_LE(v, high) << table << " " << kinds[i];
            // The record's keys count from 1 while the arrays count from 0, so option slot 0 is
            // saved as "fOptionValue_1".
            EXPECT_DOUBLE_EQ(saved[eng::stringFormat(option ? "fOptionValue_%d" : "fBasicValue_%d", slot + 1)].asDouble(), v);
        }
        EXPECT_EQ(p->getPanel().basicRow(0).value->getString(), shown) << "the detail keeps the rows it was built with";
        auto* ani = dynamic_cast<PopupStoneCraftAni*>(topPopup());
        ASSERT_NE(ani, nullptr);
        EXPECT_EQ(ani->getParent(), p);
        EXPECT_TRUE(ani->isAfterReset());
        // The animation must still run at 3.9 seconds and be gone at 4.1, which brackets its four
        // seconds without relying on the exact frame.
        advance(3.9);
        EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_STONE_CRAFT_ANI));
        advance(0.2);
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_STONE_CRAFT_ANI));
        ASSERT_NE(lastMade(), nullptr);
        EXPECT_EQ(lastMade()->getPopIndex(), C_POPUP_MGR::POPUP_CRAFT_STONE_RESULT) << "the reset rune's result";
        EXPECT_EQ(lastMade()->getParent(), mainLayer);
        // A later close reports 204, which the screen takes as a close.
        p->getExitButton()->releaseUpEvent();
        EXPECT_EQ(owner()->tags, std::vector<int>{204});
    }
}

TEST_F(RuneDetailTest, DetailsWithoutTheirRuneAreNotBuilt) {
    // The inventory is not empty: a rune is there, but the selected number belongs to none, and
    // that alone must keep the popups from being built.
    C_STONE* r = rune(1, 0);
    sm->setSelectStoneNum(12345);
    for (int value : {81, 82, 83, 85, 107}) EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(value), nullptr) << value;
    // A cell whose rune has gone opens nothing.
    C_Inventory_Slot* cell = C_Inventory_Slot::create();
    cell->setSlot(r, false);
    cell->setPopupType(10);
    cell->setBgLayer(owner());
    scene->addChild(cell);
    // The runes go only after the cell has been filled, so the cell still refers to one that the
    // manager no longer has. The popups are counted after this, so that just the effect of
    // setDescriptionPopup() is measured.
    sm->removeAll();
    const int popups = C_POPUP_MGR::getInstance()->getPopupNowCount();
    cell->setDescriptionPopup();
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), popups);
}

}  // namespace
}  // namespace screens_test
