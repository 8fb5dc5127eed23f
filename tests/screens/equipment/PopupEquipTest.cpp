// The equipment screen's frame, hero, stats panels, grid and equipping.
#include <gtest/gtest.h>

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "tests/screens/equipment/EquipScreenFixture.h"
#include "ui/C_Button.h"

namespace screens_test {
namespace {

using EquipFrameTest = EquipScreenFixture;
using EquipStatsTest = EquipScreenFixture;
using EquipGridTest = EquipScreenFixture;

// Attachment slots that follow the worn armour. The hero test expects a two-digit look number, a
// slash and the slot name, so armour 7 puts "07/body" in slot "body".
const char* const kArmourSlots[14] = {"GB",      "body",       "Mid",     "L_arm1",  "R_arm1",  "L_skirt", "R_skirt",
                                      "L_leg1",  "R_leg1",     "L_shoulder", "cape_01", "cape_02", "cape_03", "cape_04"};

// The guide quest value is read before opening because the check is relative: opening the screen
// is itself what moves the counter.
TEST_F(EquipFrameTest, OpensOverAHiddenHubAndAdvancesTheGuide) {
    const int before = dm->getQuest_Tutorial_Value(16);
    // Adding the difference brings the balance to exactly 12500 whatever it was before, which the
    // thousands separator check below relies on.
    dm->addGold(12500 - dm->getGold(), false);
    ASSERT_NE(open(), nullptr);
    EXPECT_FALSE(lobby->isVisible());
    // Opening adds one, held at the limit in column 3 of the table. The limit of quest 16 sits in
    // row 17, and a counter already at its limit stays there.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(16), std::min(before + 1, dm->getXmlGameInt("quest_tutorial", 17, 3)));
    EXPECT_EQ(screen->getCurrencyBar().goldLabel->getString(), "12,500");
    EXPECT_EQ(screen->getCountLabel()->getString(), "(0/150)");
}

TEST_F(EquipFrameTest, CurrencyPlusButtonsOpenTheShopAtTheirPages) {
    standIn(C_POPUP_MGR::POPUP_SHOP);
    open();
    const C_CURRENCY_BAR& bar = screen->getCurrencyBar();
    struct Case { C_Button* plus; int tab; } cases[] = {{bar.goldPlus, 5}, {bar.energyPlus, 6}, {bar.diaPlus, 4}};
    for (const Case& c : cases) {
        c.plus->releaseUpEvent();
        ASSERT_NE(lastMade(), nullptr);
        EXPECT_EQ(lastMade()->getPopIndex(), 25);
        // Comparing the whole list also fails if a button asks for a second page or asks for the
        // same page twice.
        EXPECT_EQ(lastMade()->tabs, std::vector<int>{c.tab});
        EXPECT_EQ(lastMade()->getParent(), mainLayer);
    }
}

TEST_F(EquipFrameTest, ExitBackAndEmptySpaceCloseToTheHub) {
    for (int control = 0; control < 3; ++control) {
        open();
        // All three controls must end in the same state, so each round opens the screen afresh and
        // presses a different one.
        C_Button* b = control == 0 ? screen->getExitButton() : control == 1 ? screen->getBackButton() : screen->getCatcher();
        b->releaseUpEvent();
        EXPECT_FALSE(onStack(139)) << control;
        EXPECT_TRUE(lobby->isVisible()) << control;
    }
}

TEST_F(EquipFrameTest, ClosingSetsTheBadgeAndEmptiesTheLists) {
    // The badge has to follow the item's flag in both directions. The unseen round leaves it set,
    // so the second round also proves that closing clears it.
    for (bool unseen : {true, false}) {
        C_ITEM* item = addItem(1, 4);
        item->isNew = unseen;
        item->saveItem(0, false);
        open();
        EXPECT_GT(C_INVENTORY_MGR::getInstance()->getSlotCount(), 0);
        screen->getExitButton()->releaseUpEvent();
        EXPECT_EQ(dm->getIsEquipment(), unseen);
        // Both managers are shared singletons that outlive the screen, so closing has to empty the
        // slot list and the item list alike.
        EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlotCount(), 0);
        EXPECT_EQ(im->getItemCountMax(), 0);
        // The next round starts without the unseen item.
        C_JSON_MGR::getInstance()->setRemoveForKey(C_ITEM::recordKey(0, 1).c_str(), false);
    }
}

TEST_F(EquipFrameTest, TheHeroWearsTheLooksOfTheWornPieces) {
    // A stored look of 0 stands for no choice yet. Opening must turn it into look 1, both in the
    // data manager and in the saved key.
    dm->setEquipItemNum(0, 2, 0);
    open();
    for (const char* slot : kArmourSlots) EXPECT_EQ(screen->getHero()->getAttachment(slot), std::string("01/") + slot);
    EXPECT_EQ(dm->getEquipItemNum(0, 2), 1);
    EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey("character_00_equip_02"), 1) << "stored back as 1";
    // The screen is closed before the items are added, so the second opening dresses the hero from
    // the new state.
    screen->getExitButton()->releaseUpEvent();

    C_ITEM* armour = addItem(2, 7);
    armour->isEquipment = true;
    armour->saveItem(0, false);
    // A worn ring with the number 9 is the counterexample: if every worn piece changed the looks,
    // some slot would read "09/" instead of "01/".
    C_ITEM* ring = addItem(5, 9);
    ring->isEquipment = true;
    ring->saveItem(0, false);
    // Loads the items again from their records, so the worn flags saved above are what the next
    // opening sees.
    im->loadItemData(0, -1);
    open();
    for (const char* slot : kArmourSlots) EXPECT_EQ(screen->getHero()->getAttachment(slot), std::string("07/") + slot);
    // These slots lie outside the armour set, so they must keep the first look while armour 7 is
    // worn.
    for (const char* slot : {"we", "head", "L_hand", "R_foot"})
        EXPECT_EQ(screen->getHero()->getAttachment(slot), std::string("01/") + slot) << "a ring dresses nothing";
    EXPECT_TRUE(dm->getStatChange());
}

TEST_F(EquipFrameTest, TheGuidePointerFollowsTheGuideQuest) {
    // The pointer positions are offsets from the window's centre or its top right corner, so the
    // expected values are computed from the current size.
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    const eng::Vec2 overExit(w.width - 20, w.height - 20);
    // Quests 16 to 18 each have a place for the pointer and quest 19 has none. The last case
    // repeats quest 17 with its reward taken, which must hide the pointer.
    struct Case { int quest; bool rewarded; bool pointer; eng::Vec2 at; } cases[] = {
        {16, false, true, overExit},
        {17, false, true, {w.width / 2 + 185, w.height / 2 - 110}},
        {18, false, true, {w.width / 2 + 40, w.height / 2 + 50}},
        {19, false, false, {}},
        {17, true, false, {}}};
    for (const Case& c : cases) {
        // The setter is given a difference, not a quest number. Going from quest 19 back to 17 in
        // the last case passes -2.
        dm->setQuest_Tutorial_AchieveNum(c.quest - dm->getQuest_Tutorial_AchieveNum());
        dm->setIsReward_Quest_Tutorial(c.quest, c.rewarded);
        open();
        // An assertion rather than an expectation, because the block below dereferences the
        // pointer.
        ASSERT_EQ(screen->getTutorialPointer() != nullptr, c.pointer) << c.quest;
        if (c.pointer) {
            EXPECT_EQ(screen->getTutorialPointer()->getPosition(), c.at) << c.quest;
            // Auto equip moves the pointer on to the exit. For quest 16 it is there from the start
            // and must simply stay.
            screen->getAutoEquipButton()->releaseUpEvent();
            EXPECT_EQ(screen->getTutorialPointer()->getPosition(), overExit) << "over the exit now";
        }
        screen->getExitButton()->releaseUpEvent();
        // The reward flag lives in the shared data manager, so it is cleared before another case
        // reads it.
        dm->setIsReward_Quest_Tutorial(c.quest, false);
    }
}

TEST_F(EquipFrameTest, TheTutorialOpensOnlyWhileUnseen) {
    standIn(C_POPUP_MGR::POPUP_TUTORIAL);
    open();
    screen->setTutorial1();
    // Opening the screen and calling setTutorial1() once must together make a single popup.
    ASSERT_EQ(made().size(), 1u);
    EXPECT_EQ(lastMade()->getParent(), mainLayer);
    lastMade()->report(0);
    EXPECT_FALSE(onStack(61)) << "the tutorial reports to the screen, which closes it";
    // Marks tutorial 8 as seen. The call after it must leave the number of popups at one.
    dm->setIsTutorialPop(true, 8);
    screen->setTutorial1();
    EXPECT_EQ(made().size(), 1u);
}

// ------------------------------------------------------------------------------------ stats

TEST_F(EquipStatsTest, PanelsPrintPercentagesTheirOwnWay) {
    // The same value is printed by two functions that number their rows differently. For accuracy
    // 95 the small panel prints the value itself, while the detail panel prints 95 - 90 = 5.
    struct Case { int smallRow, detailRow; double value; const char* small; const char* detail; } cases[] = {
        {3, 13, 12.34, "12.3%", "12.3 %"},  // defence
        {4, 7, 95, "95.0%", "5.0 %"},       // accuracy: the detail panel shows what passes 90
        {0, 0, 41.6, "42", "42"},           // minimum attack
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PopupEquip::smallStatText(c.smallRow, c.value), c.small);
        EXPECT_EQ(PopupEquip::detailStatText(c.detailRow, c.value), c.detail);
    }
    // With the single decimal place used in the cases above, 1.234 would read "1.2 %".
    EXPECT_EQ(PopupEquip::detailStatText(8, 1.234), "1.23 %") << "instant kill keeps two places";
}

TEST_F(EquipStatsTest, TheDetailPanelOpensFromTheSmallPanelAndClosesByATap) {
    open();
    EXPECT_FALSE(screen->getDetailPanel()->isVisible());
    screen->getDetailButton()->releaseUpEvent();
    EXPECT_TRUE(screen->getDetailPanel()->isVisible());
    screen->getDetailPanel()->releaseUpEvent();
    EXPECT_FALSE(screen->getDetailPanel()->isVisible());
    // The labels are compared with the text functions checked in the previous test, so this covers
    // the wiring of a row to its statistic and not the formatting again.
    EXPECT_EQ(screen->getSmallStatValue(0)->getString(), PopupEquip::smallStatText(0, dm->getATK_Min(0)));
    EXPECT_EQ(screen->getDetailStatValue(26)->getString(), PopupEquip::detailStatText(26, dm->getMagicStoneInc(0)));
}

// ------------------------------------------------------------------------------------ grid

TEST_F(EquipGridTest, TabsListTheirPartsAndCountThem) {
    // One item in each of five parts. Tab 0 lists all five, and the counts of the other three
    // tabs, 1 + 2 + 2, add up to the same five.
    for (int part : {0, 1, 2, 5, 7}) addItem(part, 3);
    open();
    struct Case { int tab; int count; } cases[] = {{0, 5}, {1, 1}, {2, 2}, {3, 2}};
    for (const Case& c : cases) {
        screen->getTabButton(c.tab)->releaseUpEvent();
        EXPECT_EQ(screen->getCurrentTab(), c.tab);
        EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlotCount(), c.count) << c.tab;
        EXPECT_EQ(screen->getTabIcon(c.tab)->getOpacity(), 255);
        // Looks at the next tab's icon to see that it is dimmed. The remainder wraps tab 3 round
        // to tab 0.
        EXPECT_EQ(screen->getTabIcon((c.tab + 1) % 4)->getOpacity(), 100);
        if (c.tab == 1) {
            // The label counts what the open tab lists, so it shows 1 here although five items are
            // held.
            EXPECT_EQ(screen->getCountLabel()->getString(), "(1/150)");
        }
    }
    // The loop ends on tab 3, which lists two items, so a result of 5 shows that the tab's filter
    // did not stay in the item manager.
    EXPECT_EQ(im->getItemCountMax(), 5) << "the manager holds every item again for the details";
}

// The ring belongs to a later part than the others yet must lead because it is worn. The rest
// separate one rule at a time: part 0 before the helmet, level 8 before 3, grade 3 before 1.
TEST_F(EquipGridTest, GridOrderIsWornFirstThenPartLevelAndGrade) {
    C_ITEM* ring = addItem(5, 5);
    ring->isEquipment = true;
    ring->saveItem(0, false);
    const int r = ring->nUniqueNum;
    const int low = addItem(0, 3)->nUniqueNum;
    const int mid = addItem(0, 8, 1)->nUniqueNum;
    const int top = addItem(0, 8, 3)->nUniqueNum;
    const int helmet = addItem(1, 2)->nUniqueNum;
    // Equal to the earlier grade 3 piece in part, level and grade, so the expected order shows
    // that the one added first stays in front.
    const int twin = addItem(0, 8, 3)->nUniqueNum;
    open();
    EXPECT_EQ(gridOrder(), (std::vector<int>{r, top, twin, mid, low, helmet}));
    C_Inventory_Slot* seventh = nullptr;
    // Two more items make eight, enough to fill index 6. They are added while the screen is open,
    // so the grid must be rebuilt by hand.
    for (int k = 0; k < 2; ++k) addItem(4, 1);
    screen->setInventory(0);
    seventh = C_INVENTORY_MGR::getInstance()->getSlot(6);
    ASSERT_NE(seventh, nullptr);
    // Index 6 is the second place of the second row, with five places to a row and 42 units
    // between them: 25.5 + 42 = 67.5 and 1703 - 42 = 1661.
    EXPECT_EQ(seventh->getPosition(), eng::Vec2(67.5f, 1661));
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlot(0)->getPosition(), eng::Vec2(25.5f, 1703));
}

TEST_F(EquipGridTest, PlacesPastTheInventorySizeAreLocked) {
    open();
    // The grid draws 200 places and 150 are open at the start, which leaves 50 locks. The extra 50
    // set below open the rest.
    EXPECT_EQ(countNamed(screen->getGrid(), "place_lock"), 50);
    dm->setInventoryMax(0, 50);
    screen->setInventory(0);
    EXPECT_EQ(countNamed(screen->getGrid(), "place_lock"), 0);
}

// Two pieces of the same part change state in one action: the new one goes on and the old one
// comes off, and both records must be right after a single write.
TEST_F(EquipGridTest, EquipReplacesTheWornPieceWritingOnceWithTheEffect) {
    C_ITEM* first = addItem(5, 5);
    first->isEquipment = true;
    first->saveItem(0, false);
    const int firstNum = first->nItemNum;
    C_ITEM* second = addItem(5, 6);
    // Numbers are kept instead of the pointer, and the item is looked up again by its unique
    // number once the screen is open.
    const int secondNum = second->nItemNum, secondUnique = second->nUniqueNum;
    open();
    select(im->getItemFromUniqueNum(secondUnique));
    // Starts the write count here, so the saves made while preparing the items are not counted.
    markWrites();
    eng::LogCapture::instance().clear();
    StandInPopup* child = report(21);
    EXPECT_FALSE(onStack(11)) << "the detail is deleted first";
    (void)child;
    EXPECT_EQ(fileWrites(), 1);
    EXPECT_TRUE(record(secondNum)["isEquipment"].asBool());
    EXPECT_FALSE(record(firstNum)["isEquipment"].asBool());
    C_Inventory_Slot* worn = C_INVENTORY_MGR::getInstance()->getEquipSlot(im->getItemFromUniqueNum(secondUnique));
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(worn->getPosition(), screen->wornFramePosition(5));
    EXPECT_NE(worn->getEquipEffect(), nullptr);
    EXPECT_EQ(gridOrder().front(), secondUnique) << "the new piece leads the grid";
    // The grid holds two pieces, so with the new one in front, index 1 is the replaced ring, whose
    // mark must be gone.
    EXPECT_FALSE(C_INVENTORY_MGR::getInstance()->getSlot(1)->getEquipMark()->isVisible());
}

TEST_F(EquipGridTest, AnItemOfNoPartIsRefusedButTheFileIsStillWritten) {
    // Part 9 has no place to be worn. The request must log an error and leave the item's record
    // unworn.
    const int odd = addItem(9, 3)->nUniqueNum;
    open();
    im->setSelectItemNum(odd);
    markWrites();
    eng::LogCapture::instance().clear();
    report(21);
    EXPECT_TRUE(eng::LogCapture::instance().contains("equip item error!!!"));
    EXPECT_EQ(fileWrites(), 1);
    EXPECT_FALSE(record(1)["isEquipment"].asBool());
}

TEST_F(EquipGridTest, UnequipPutsTheFirstLookBack) {
    C_ITEM* armour = addItem(2, 7);
    armour->isEquipment = true;
    armour->saveItem(0, false);
    const int unique = armour->nUniqueNum;
    open();
    // Confirms that the armour's look was taken on opening, so the 1 checked after the report
    // really comes from taking it off.
    EXPECT_EQ(dm->getEquipItemNum(0, 2), 7);
    im->setSelectItemNum(unique);
    report(22);
    EXPECT_EQ(dm->getEquipItemNum(0, 2), 1);
    EXPECT_EQ(screen->getHero()->getAttachment("body"), "01/body");
    EXPECT_FALSE(record(1)["isEquipment"].asBool()) << "written by the unequip itself";
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getEquipSlot(0), nullptr);
}

TEST_F(EquipGridTest, ResultsForAMissingItemDoNothing) {
    addItem(0, 3);
    open();
    // No item has this number, so each report has to cope with a failed lookup: nothing is
    // written, yet the detail popup still closes.
    im->setSelectItemNum(4242);
    for (int tag : {21, 22, 14}) {
        markWrites();
    eng::LogCapture::instance().clear();
        report(tag);
        EXPECT_EQ(fileWrites(), 0) << tag;
        EXPECT_FALSE(onStack(11));
    }
}

// Each part is decided on its own. The cases cover a tie, a weighted option beating a higher basic
// value, and a part whose sole item scores nothing.
TEST_F(EquipGridTest, AutoEquipTakesTheBestScoreOfEachPart) {
    // Every row gets a limit of 99, so the eight steps counted at the end cannot be cut short by
    // the quest's own limit.
    tables.set("quest_tutorial", [] {
        std::vector<testing_support::TableOverrides::Row> rows;
        for (int r = 1; r <= 40; ++r) rows.push_back({std::to_string(r), "q", "0", "99", "0", "2", "15"});
        return rows;
    }());
    const int ringA = addItem(5, 5)->nUniqueNum;
    addItem(5, 5);  // the same score, a later record
    C_ITEM* strong = addItem(0, 4);  // attack 40
    const int strongNum = strong->nUniqueNum;
    // With no basic value this piece scores by its option alone: 0.01 x 5000 = 50, which beats the
    // 40 of the stronger looking piece.
    C_ITEM* deadly = addItem(0, 1);
    deadly->fBasicValue_1 = 0;
    deadly->nOptionType_1 = NAMEINFO::DIE;
    deadly->fOptionValue_1 = 0.01;  // weighted 5000: 50
    deadly->isNew = true;
    deadly->saveItem(0, false);
    const int deadlyNum = deadly->nUniqueNum;
    C_ITEM* empty = addItem(1, 2);
    empty->fBasicValue_1 = 0;
    empty->saveItem(0, false);
    im->loadItemData(0, -1);
    open();
    const int quest = dm->getQuest_Tutorial_Value(17);
    markWrites();
    eng::LogCapture::instance().clear();
    screen->getAutoEquipButton()->releaseUpEvent();
    EXPECT_TRUE(im->getItemFromUniqueNum(ringA)->isEquipment);
    // Unique numbers run on from one item to the next, so this is the second ring. On equal scores
    // the earlier one is taken.
    EXPECT_FALSE(im->getItemFromUniqueNum(ringA + 1)->isEquipment);
    EXPECT_TRUE(im->getItemFromUniqueNum(deadlyNum)->isEquipment);
    // Wearing a piece also clears its unseen flag.
    EXPECT_FALSE(im->getItemFromUniqueNum(deadlyNum)->isNew);
    EXPECT_FALSE(im->getItemFromUniqueNum(strongNum)->isEquipment);
    EXPECT_EQ(im->getEquipmentItem(ITEM::HELMET), nullptr) << "a score of 0 never wins";
    // Just two parts find something to wear here, but the counter moves for all eight parts.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(17), quest + 8) << "once per part";
    EXPECT_EQ(fileWrites(), 1);
    // The weighted piece was the fourth item added, so its data is in record 4.
    EXPECT_TRUE(record(4)["isEquipment"].asBool());
}

TEST_F(EquipGridTest, ALockOrEnhancementRedrawsOnceAndClearsBothFlags) {
    const int unique = addItem(0, 3)->nUniqueNum;
    open();
    C_ITEM* item = im->getItemFromUniqueNum(unique);
    // Changes the item behind the screen's back. The grid shows the new level only once a report
    // finds one of the flags set.
    item->nEnhance = 4;
    item->saveItem(0, false);
    dm->setIsEnhanced(true);
    dm->setIsItemLock(true);
    report(0);
    EXPECT_FALSE(dm->getIsEnhanced());
    EXPECT_FALSE(dm->getIsItemLock());
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlot(0)->getEnhanceLabel()->getString(), "+4");
    C_Inventory_Slot* before = C_INVENTORY_MGR::getInstance()->getSlot(0);
    report(0);
    // The same slot object is still in place, so the second report, with both flags cleared, did
    // not build the grid again.
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlot(0), before) << "without a flag nothing is rebuilt";
}

}  // namespace
}  // namespace screens_test
