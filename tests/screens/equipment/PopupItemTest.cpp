// The older item detail (compose, enhance to the goal, sell, lock) and the read-only details of
// drawn items and of the battle's finds.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/PopupGachaItem.h"
#include "screens/equipment/PopupInGameItem.h"
#include "screens/equipment/PopupItem.h"
#include "tests/screens/equipment/ItemPopupsFixture.h"
#include "tests/support/FrameBounds.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

class OlderItemTest : public ItemPopupsFixture {
protected:
    PopupItem* detail(const C_ITEM* item) { return open<PopupItem>(C_POPUP_MGR::POPUP_ITEM, item); }
};

// Compose is open for an item when the cells are empty or hold one item of its own part. It is
// refused when the item is worn, already sits in a cell, meets four filled cells, or finds another
// part there first. The same answer must show in three places: composeAllowed(), the button's
// touch flag and its opacity.
TEST_F(OlderItemTest, ComposeIsGreyWhereTheItemCannotJoinTheComposeCells) {
    enum Setup { FREE, SAME_PART_FIRST, IN_A_CELL, FOUR_CELLS, WORN, OTHER_PART_FIRST };
    struct Case { Setup setup; bool allowed; } cases[] = {
        {FREE, true}, {SAME_PART_FIRST, true}, {IN_A_CELL, false}, {FOUR_CELLS, false}, {WORN, false}, {OTHER_PART_FIRST, false},
    };
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::getInstance();
    for (const Case& c : cases) {
        C_ITEM* it = makeItem(1, 5, {{NAMEINFO::DEF, 2}}, {}, c.setup == WORN);
        // The unique number is kept because more items may be made before the detail opens. The
        // item is looked up again by this number instead of relying on the first pointer.
        const int num = it->nUniqueNum;
        std::vector<int> others;
        // Four other items fill the cells for FOUR_CELLS, one goes in for the two "first" cases,
        // and none for the rest. IN_A_CELL needs no other item, because there the tested item
        // itself is placed.
        const int cellCount = c.setup == FOUR_CELLS ? 4 : (c.setup == SAME_PART_FIRST || c.setup == OTHER_PART_FIRST ? 1 : 0);
        for (int k = 0; k < cellCount; ++k)
            others.push_back(makeItem(c.setup == OTHER_PART_FIRST ? 2 : 1, 5, {{NAMEINFO::DEF, 1}})->nUniqueNum);
        for (int n : others) cells->createComposeSlot(im->getItemFromUniqueNum(n), scene);
        if (c.setup == IN_A_CELL) cells->createComposeSlot(im->getItemFromUniqueNum(num), scene);
        PopupItem* p = detail(im->getItemFromUniqueNum(num));
        EXPECT_EQ(p->composeAllowed(), c.allowed) << c.setup;
        EXPECT_EQ(p->getComposeButton()->isTouchEnabled(), c.allowed) << c.setup;
        // A refused button is dimmed to opacity 100 as well as made untouchable, so the player
        // sees the refusal before pressing.
        EXPECT_EQ(p->getComposeButton()->getOpacity(), c.allowed ? 255 : 100) << c.setup;
        C_POPUP_MGR::getInstance()->deletePopup(p);
        // The cells and the worn item outlive the popup. Left in place, four filled cells would
        // make the WORN case fail to compose for the wrong reason.
        cells->removeComposeAll();
        unwearAll();
    }
}

// Basic values and options round differently. Here 12.4 becomes "12" and a basic critical value of
// 3.456 becomes "3.46%" with two decimals, while an option of the same kind shows one. The option
// 2.25 is exact in binary, so it is a true tie and the expected text keeps the even digit, "2.2%".
TEST_F(OlderItemTest, TheNameTakesTheColourOfTheGradeAndValuesTheOlderFormats) {
    struct Case { int grade; eng::Color3B colour; } cases[] = {
        {0, {200, 200, 200}}, {5, {255, 0, 5}}, {7, {255, 255, 255}},
    };
    // A number past the last grade (an item's grade enum cannot hold one) takes the plain colour.
    const eng::Color3B past = C_ITEM_TEXTS::gradeColour(8);
    EXPECT_EQ(std::make_tuple(past.r, past.g, past.b), std::make_tuple(166, 161, 139));
    for (const Case& c : cases) {
        C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 12.4}, {NAMEINFO::CRT, 3.456}}, {{NAMEINFO::CRT, 2.25}, {NAMEINFO::HP, 7}});
        // The grade is set by hand before the detail opens, so the name's colour depends on the
        // case and not on whatever grade the item was made with.
        it->eGrade = static_cast<ITEM::E_ITEM_GRADE>(c.grade);
        PopupItem* p = detail(it);
        const eng::Color4B got = p->getNameLabel()->getTextColor();
        EXPECT_EQ(std::make_tuple(got.r, got.g, got.b), std::make_tuple(c.colour.r, c.colour.g, c.colour.b)) << c.grade;
        EXPECT_EQ(p->getValueLabel(0)->getString(), "12");
        EXPECT_EQ(p->getValueLabel(1)->getString(), "3.46%");
        EXPECT_EQ(p->getOptionLabel(0)->getString(), "2.2%");
        EXPECT_EQ(p->getOptionLabel(1)->getString(), "7");
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

// Every stat row, the price bar, the lock and the three buttons lie on the board, and the board
// in the window, with all eight rows filled and a long price.
TEST_F(OlderItemTest, AFullItemsDetailStaysOnItsBoard) {
    // Four basic values and four options fill the eight rows, with wide numbers chosen to stretch
    // the labels.
    C_ITEM* it = makeItem(0, 5, {{NAMEINFO::ATK_MIN, 123456}, {NAMEINFO::CRT, 33.456}, {NAMEINFO::HP, 99999}, {NAMEINFO::DEF, 4321}},
                          {{NAMEINFO::CRT, 12.25}, {NAMEINFO::HP, 77777}, {NAMEINFO::DEF, 5555}, {NAMEINFO::ATK_MIN, 999}});
    it->fPrice = 123456789;
    PopupItem* p = detail(it);
    // Index 3 is the fourth option. Without this stop, a board with a row missing could pass the
    // bounds check below with less on it than intended.
    ASSERT_NE(p->getOptionLabel(3), nullptr);
    EXPECT_EQ(testing_support::partsOutsideFrame(p->getBoard()), std::vector<std::string>{});
    // The board's left and right edges are compared with the window in world coordinates, so the
    // positions of its parents are included.
    const eng::Rect board = p->getBoard()->getWorldBoundingBox();
    EXPECT_GE(board.getMinX(), 0);
    EXPECT_LE(board.getMaxX(), eng::Director::getInstance()->getWinSize().width);
    C_POPUP_MGR::getInstance()->deletePopup(p);
}

// An item with isSale false counts as locked: compose shows a message and sends the owner nothing.
TEST_F(OlderItemTest, ComposeReportsElevenForAnUnlockedItemOnly) {
    C_ITEM* it = makeItem(1, 5, {{NAMEINFO::DEF, 2}});
    it->isSale = false;
    PopupItem* p = detail(it);
    C_POPUP_OWNER::bindResult(p, owner());
    p->getComposeButton()->releaseUpEvent();
    EXPECT_TRUE(owner()->tags.empty());
    EXPECT_TRUE(boxShows(p, "TEXT_POP_ITEM_35"));
    // The flag changes while the same popup stays open, and the next press succeeds. The lock is
    // therefore read at the press and not remembered from opening.
    it->isSale = true;
    p->getComposeButton()->releaseUpEvent();
    EXPECT_EQ(owner()->tags, std::vector<int>{11});
}

// The child is opened under the sale's id for all four tags, so what decides the outcome is the
// tag and not the kind of child. The detail both forwards the tag and closes the child that sent
// it.
TEST_F(OlderItemTest, ChildTagsOutsideTheEnhancementsArePassedOn) {
    for (int tag : {0, 11, 14, 16}) {
        C_ITEM* it = makeItem(1, 5, {{NAMEINFO::DEF, 2}});
        PopupItem* p = detail(it);
        C_POPUP_OWNER::bindResult(p, owner());
        StandInPopup* child = childOf(p, C_POPUP_MGR::POPUP_ITEM_SELL);
        child->report(tag);
        ASSERT_FALSE(owner()->tags.empty()) << tag;
        // The owner keeps the tags of earlier rounds, so the newest entry is the one compared.
        EXPECT_EQ(owner()->tags.back(), tag);
        EXPECT_FALSE(onStack(child)) << tag;
        C_POPUP_MGR::getInstance()->deletePopup(p);
    }
}

// Starting at +0 with a goal of 3 and sure success, the run needs three attempts. A level 10 item
// pays 10 rolls for each, so 100 rolls become 70. All of this is finished when report() returns;
// only the result popup waits.
TEST_F(OlderItemTest, TagFifteenClosesTheSettingsAndEnhancesToTheGoal) {
    standIn(C_POPUP_MGR::POPUP_ITEM_UPGRADE_ANI);
    standIn(C_POPUP_MGR::POPUP_AUTO_UPGRADE_RESULT);
    // The same value fills ten cells in each of 22 rows, so the outcome does not depend on which
    // row or column an attempt reads.
    std::vector<testing_support::TableOverrides::Row> sure(22, std::vector<std::string>(10, "1000"));
    tables.set("item_upgrade_value", sure);
    dm->setEnhanceSettingGoalValue(3);
    setRolls(100);
    C_ITEM* it = makeItem(1, 10, {{NAMEINFO::DEF, 2}});
    PopupItem* p = detail(it);
    C_POPUP_OWNER::bindResult(p, owner());
    StandInPopup* settings = childOf(p, C_POPUP_MGR::POPUP_AUTO_UPGRADE);
    // Cleared just before the report, so finding it true afterwards proves that this run set it.
    dm->setIsEnhanced(false);
    settings->report(15);
    EXPECT_FALSE(onStack(settings));
    EXPECT_EQ(selected()->nEnhance, 3);
    EXPECT_EQ(dm->getEnhanceRoll(), 70) << "the item level per attempt";
    EXPECT_TRUE(dm->getIsEnhanced());
    EXPECT_TRUE(owner()->tags.empty()) << "enhancements are not passed on";
    // The item already stands at +3 here, but the result popup must not appear until the delay has
    // passed. The two counts around advance(1.6) pin that order.
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_AUTO_UPGRADE_RESULT), 0);
    advance(1.6);
    EXPECT_EQ(countOnStack(C_POPUP_MGR::POPUP_AUTO_UPGRADE_RESULT), 1);
    EXPECT_EQ(p->getCell()->getEnhanceLabel()->getString(), "+3");
}

class ReadOnlyItemTest : public ItemPopupsFixture {};

// Both kinds of popup are driven through PopupGachaItem and must behave alike: the lock button
// saves the item at once, and the three ways of closing leave the owner's tag list empty.
TEST_F(ReadOnlyItemTest, DrawnAndFoundItemsAreCentredTheLockIsWrittenAndNothingIsReported) {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_ITEM* drawn = makeItem(3, 5, {{NAMEINFO::DEF, 2}});
    drawn->isSale = true;
    // The saved file is keyed by the record number, not by the unique number used for selection,
    // so it is noted here for the check on the file.
    const int drawnRecord = drawn->nItemNum;
    C_ITEM* found = im->createInGameItem(0, 0, 1, 10, false);
    ASSERT_NE(found, nullptr);
    found->isSale = true;
    const int foundRecord = found->nItemNum;
    struct Case { int value; const C_ITEM* item; int record; } cases[] = {
        {C_POPUP_MGR::POPUP_GACHA_ITEM, drawn, drawnRecord},
        {C_POPUP_MGR::POPUP_IN_GAME_ITEM, found, foundRecord},
    };
    for (const Case& c : cases) {
        auto* p = open<PopupGachaItem>(c.value, c.item);
        ASSERT_NE(p, nullptr) << c.value;
        EXPECT_FLOAT_EQ(p->getPanel().getPanel()->getPositionX(), win.width / 2);
        // The panel sits 8 units below the middle of the window, while its horizontal position is
        // the exact centre.
        EXPECT_FLOAT_EQ(p->getPanel().getPanel()->getPositionY(), win.height / 2 - 8);
        C_POPUP_OWNER::bindResult(p, owner());
        // This sets the baseline for fileWrites(), so writes made while creating the items do not
        // count towards the lock.
        markWrites();
        p->getLockButton()->releaseUpEvent();
        EXPECT_GE(fileWrites(), 1) << c.value;
        // Both items started with isSale true, so one press must turn it to false in the saved
        // record and not merely in memory.
        EXPECT_FALSE(savedFile()[C_ITEM::recordKey(0, c.record)]["isSale"].asBool()) << c.value;
        C_POPUP_MGR::getInstance()->deletePopup(p);
        // A closer takes its popup off the stack, so a new popup is opened and bound for each of
        // the three controls.
        for (int control = 0; control < 3; ++control) {
            p = open<PopupGachaItem>(c.value, c.item);
            C_POPUP_OWNER::bindResult(p, owner());
            C_Button* closers[] = {p->getCloseButton(), p->getExitButton(), p->getCatcher()};
            closers[control]->releaseUpEvent();
            EXPECT_FALSE(onStack(p)) << c.value << "/" << control;
        }
        EXPECT_TRUE(owner()->tags.empty()) << c.value;
    }
    // The battle popup accepts only items found in the battle. With an inventory item selected,
    // creation yields null, and a caller has to be ready for that.
    im->setSelectItemNum(drawn->nUniqueNum);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->createPopup(C_POPUP_MGR::POPUP_IN_GAME_ITEM), nullptr)
        << "an inventory item is no find of the battle";
}

}  // namespace
}  // namespace screens_test
