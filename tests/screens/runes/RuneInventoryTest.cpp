// The rune screen's grid, sockets and tabs, and what it does with its children's results:
// equip, unequip, sale with its coin payout, place purchase, rebuilds after a lock or a reset,
// and the auto-equip of all five sockets.
#include <gtest/gtest.h>

#include <string>

#include "core/C_JSON_MGR.h"
#include "engine/core/Log.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "items/C_STONE.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/NAMEINFO.h"
#include "tests/screens/runes/RuneScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_CURRENCY_BAR.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"

namespace screens_test {
namespace {

using RuneGridTest = RuneScreenFixture;

class RuneResultTest : public RuneScreenFixture {
protected:
    void SetUp() override {
        RuneScreenFixture::SetUp();
        standIn(C_POPUP_MGR::POPUP_RUNE_ITEM);
        standIn(C_POPUP_MGR::POPUP_REWARD);
    }
    // Gives null when the board has no child of that name, because the cast of a null pointer is
    // null as well. The tests rely on this: a null result means the socket is empty.
    C_Inventory_Slot* socket(int type) const {
        return dynamic_cast<C_Inventory_Slot*>(screen->getSocketBoard()->getChildByName("rune_socket_" + std::to_string(type)));
    }
    // The reward cells the last action listed: icon frame and amount.
    std::vector<std::pair<std::string, int>> rewards() const {
        std::vector<std::pair<std::string, int>> out;
        for (C_Reward_Slot* s : C_REWARD_MGR::getInstance()->getSlotArrary()) out.emplace_back(s->getIconFrame(), s->getAmount());
        return out;
    }
    int rewardPopups() const {
        int n = 0;
        for (StandInPopup* p : made()) n += p->getPopIndex() == C_POPUP_MGR::POPUP_REWARD;
        return n;
    }
};

// ------------------------------------------------------------------------------------ grid

TEST_F(RuneGridTest, PlacesPastTheInventorySizeShowTheLock) {
    // The locks are always 100 minus the size, whatever the number of runes: size 61 gives 39
    // locks with 2 runes in the grid, and size 100 gives none.
    struct Case { int size; int runes; int locks; } cases[] = {{50, 0, 50}, {50, 3, 50}, {61, 2, 39}, {100, 1, 0}};
    for (const Case& c : cases) {
        // Each case gets its own fixture. The framework has already called SetUp() once and calls
        // TearDown() after the last case, so tearing down first keeps the pairs balanced. Pointers
        // taken from the screen in one case must not be carried into the next.
        TearDown();
        SetUp();
        // The setter takes a change, not a total: from the starting 50 places, a case of 61 passes
        // 11.
        dm->setStoneInventoryMax(c.size - dm->getStoneInventoryMax());
        // The types run from 1 to 5 and start over, so three runes get types 1, 2 and 3.
        for (int i = 0; i < c.runes; ++i) rune(1 + i % 5, 0);
        open();
        eng::ui::ScrollView* grid = screen->getInventoryScroll();
        EXPECT_EQ(static_cast<int>(gridOrder().size()), c.runes) << c.size;
        EXPECT_EQ(countNamed(grid, "place_lock"), c.locks) << c.size;
        EXPECT_EQ(static_cast<int>(grid->getInnerContainer()->getChildren().size()), 100) << "always 100 places";
        EXPECT_EQ(screen->getCountLabel()->getString(), eng::stringFormat("(%d/%d)", c.runes, c.size));
    }
}

TEST_F(RuneGridTest, PlacesHangFromTheTopOfTheContainer) {
    const eng::Size square(40, 40);
    // Five places make a row and the step is 42 both ways. Place 4 is at x 25.5 + 4 * 42 = 193.5,
    // place 5 starts the second row at y 843 - 42 = 801, and place 99 is column 4 of row 19, at y
    // 843 - 19 * 42 = 45.
    struct Case { int place; float x, y; } cases[] = {{0, 25.5f, 843}, {4, 193.5f, 843}, {5, 25.5f, 801}, {99, 193.5f, 45}};
    for (const Case& c : cases) EXPECT_EQ(PopupRune::gridPosition(c.place, square), eng::Vec2(c.x, c.y)) << c.place;
    rune(2, 0);
    open();
    // The only rune takes place 0, so its real cell has to sit where the calculation above puts
    // that place.
    C_Inventory_Slot* cell = C_INVENTORY_MGR::getInstance()->getStoneSlot(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getPosition(), eng::Vec2(25.5f, 843));
    EXPECT_EQ(cell->getPopupType(), 10);
    EXPECT_EQ(cell->getBgLayer(), screen);
}

TEST_F(RuneGridTest, ATypeTabListsItsRunesAndCountsThemAndTheListKeepsEveryRune) {
    rune(1, 0);
    rune(1, 1);
    rune(3, 0);
    open();
    struct Case { int tab; int cells; const char* count; } cases[] = {
        {1, 2, "(2/50)"}, {3, 1, "(1/50)"}, {4, 0, "(0/50)"}, {0, 3, "(3/50)"}};
    // Tab 0 comes last on purpose: after the narrower tabs, the empty one included, the full list
    // of three has to come back.
    for (const Case& c : cases) {
        screen->getTabButton(c.tab)->releaseUpEvent();
        EXPECT_EQ(screen->getCurrentTab(), c.tab);
        EXPECT_EQ(static_cast<int>(gridOrder().size()), c.cells) << c.tab;
        // Locks stand for places not yet bought, so the tab's filter must not change their number.
        EXPECT_EQ(countNamed(screen->getInventoryScroll(), "place_lock"), 50) << c.tab;
        EXPECT_EQ(screen->getCountLabel()->getString(), c.count) << c.tab;
        // There are six tabs, 0 for all runes and 1 to 5 for the types. Only the current one is
        // fully opaque.
        for (int i = 0; i < 6; ++i) EXPECT_EQ(screen->getTabIcon(i)->getOpacity(), i == c.tab ? 255 : 100);
        // Filtering may not shorten the manager's own list: on tab 4 the grid is empty while the
        // manager still holds three runes.
        EXPECT_EQ(sm->getStoneCountMax(), 3) << "after a rebuild the list holds every rune";
    }
}

TEST_F(RuneGridTest, ATabSwitchKeepsTheCellsStillShowingTheirRuneAndRemakesAChangedOne) {
    // The number is read in the same statement because making the next rune reloads the manager.
    // From then on a rune is looked up by its unique number, not through an old pointer.
    const int a = rune(1, 0)->nStoneUniqueNum;
    const int b = rune(1, 1)->nStoneUniqueNum;
    const int c = rune(3, 0)->nStoneUniqueNum;
    open();
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::getInstance();
    // Searches the manager's current cells and gives null if none shows the rune. After a rebuild
    // it can return a different object from the one held in cellA or cellB.
    auto cellOf = [cells](int unique) -> C_Inventory_Slot* {
        for (int i = 0; i < cells->getStoneSlotCount(); ++i)
            if (C_Inventory_Slot* s = cells->getStoneSlot(i); s && s->getItemUniqueNum() == unique) return s;
        return nullptr;
    };
    C_Inventory_Slot* cellA = cellOf(a);
    C_Inventory_Slot* cellB = cellOf(b);
    ASSERT_NE(cellA, nullptr);
    ASSERT_NE(cellB, nullptr);
    // Held here so a freed cell's address cannot come back as a new cell's.
    cellA->retain();
    cellB->retain();
    // Behind the screen: a is locked (a mark), b enhanced (what the cell draws).
    C_STONE* ra = sm->getStoneFromUniqueNum(a);
    ra->isSale = false;
    ra->saveStone(false);
    C_STONE* rb = sm->getStoneFromUniqueNum(b);
    rb->nEnhance = 2;
    rb->saveStone(false);

    eng::Node* grid = screen->getInventoryScroll()->getInnerContainer();
    // Tab 1 lists a and b, tab 0 all three runes and tab 3 only c, so the switches drop cells, add
    // them and move them.
    for (int tab : {1, 0, 3}) {
        screen->getTabButton(tab)->releaseUpEvent();
        EXPECT_EQ(static_cast<int>(grid->getChildren().size()), 100) << tab << ": always 100 places";
        for (int i = 0; i < cells->getStoneSlotCount(); ++i) {
            C_Inventory_Slot* s = cells->getStoneSlot(i);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->getParent(), grid) << tab;
            // Name and position follow the index in the current list. A kept cell that changes
            // place must be renamed and moved too: on tab 3, c has to become rune_cell_0.
            EXPECT_EQ(s->getName(), "rune_cell_" + std::to_string(i)) << tab;
            EXPECT_EQ(s->getPosition(), PopupRune::gridPosition(i, s->getSlot()->getContentSize())) << tab;
        }
        EXPECT_EQ(countNamed(grid, "place_lock"), 50) << tab;
    }
    // On tab 3 only c shows: a's kept cell went with the others.
    EXPECT_EQ(gridOrder(), (std::vector<int>{c}));
    // The extra reference keeps the cell alive so it can still be asked. A null parent shows that
    // the grid has let it go.
    EXPECT_EQ(cellA->getParent(), nullptr);
    screen->getTabButton(0)->releaseUpEvent();
    EXPECT_EQ(gridOrder().size(), 3u);
    // Looked up afresh, since the cell held in cellA left the grid on tab 3. The new cell has to
    // be drawn from the rune's present state, lock included.
    EXPECT_TRUE(cellOf(a)->getLockMark()->isVisible());
    EXPECT_EQ(cellOf(b)->getEnhanceLabel()->getString(), "+2");
    EXPECT_EQ(cellB->getParent(), nullptr) << "b's picture changed: a new cell";
    // Balances the two retains above. Both cells are out of the grid by now, so neither pointer
    // may be used after this.
    cellA->release();
    cellB->release();
}

TEST_F(RuneGridTest, ASwitchToATabShowingTheSameRunesKeepsEveryCell) {
    rune(2, 0);
    rune(2, 1);
    open();
    C_INVENTORY_MGR* cells = C_INVENTORY_MGR::getInstance();
    // Both runes are of type 2, so tabs 0 and 2 list the same two. The very same cell objects must
    // remain, in the same order, not equal copies.
    const std::vector<C_Inventory_Slot*> before = {cells->getStoneSlot(0), cells->getStoneSlot(1)};
    const std::vector<int> order = gridOrder();
    screen->getTabButton(2)->releaseUpEvent();
    EXPECT_EQ((std::vector<C_Inventory_Slot*>{cells->getStoneSlot(0), cells->getStoneSlot(1)}), before);
    EXPECT_EQ(gridOrder(), order);
}

TEST_F(RuneGridTest, WornRunesComeFirstAndTheSavedOrderStaysAmongEquals) {
    // The rune manager's order: worn first, then colour, level and grade; equals keep the saved order.
    const int a = rune(1, 0)->nStoneUniqueNum;
    // A worn rune of low grade, there to show that being worn outranks grade: it has to come
    // before f, whose grade is 3.
    const int b = wornRune(2, 0)->nStoneUniqueNum;
    const int c = rune(1, 0)->nStoneUniqueNum;
    const int d = wornRune(1, 2)->nStoneUniqueNum;
    const int e = rune(1, 0)->nStoneUniqueNum;
    const int f = rune(1, 3)->nStoneUniqueNum;
    sm->loadStoneData(0);
    open();
    // d and b are worn, and d leads with grade 2 against 0. Of the unworn runes f leads with grade
    // 3, while a, c and e are equal and stay in the order they were made.
    EXPECT_EQ(gridOrder(), (std::vector<int>{d, b, f, a, c, e}));
    screen->getTabButton(1)->releaseUpEvent();
    // Only b drops out, being of type 2. The others keep their order.
    EXPECT_EQ(gridOrder(), (std::vector<int>{d, f, a, c, e}));
    // The list behind the sockets is back in the saved order.
    std::vector<int> list;
    for (C_STONE* s : sm->getStoneArrary()) list.push_back(s->nStoneUniqueNum);
    EXPECT_EQ(list, (std::vector<int>{a, b, c, d, e, f}));
}

TEST_F(RuneGridTest, SocketsShowTheWornRunesAtTheirFivePlaces) {
    for (int type : {1, 2, 3, 4, 5}) wornRune(type, 0);
    // An unworn rune of a higher grade than the worn one of its type. It must not show up in
    // socket 2.
    rune(2, 1);
    open();
    const eng::Size b = screen->getSocketBoard()->getContentSize();
    // Offsets from the centre of the board, indexed by type minus 1: type 1 upper left, 2 lower
    // left, 3 lower right, 4 upper right and 5 close to the middle.
    const float dx[5] = {-52, -54, 45, 46, -5}, dy[5] = {47, -52, -52, 48, 3};
    for (int type = 1; type <= 5; ++type) {
        auto* cell = dynamic_cast<C_Inventory_Slot*>(screen->getSocketBoard()->getChildByName("rune_socket_" + std::to_string(type)));
        ASSERT_NE(cell, nullptr) << type;
        EXPECT_EQ(cell->getItemUniqueNum(), sm->getEquipmentStone(type)->nStoneUniqueNum);
        EXPECT_EQ(cell->getPosition(), eng::Vec2(b.width / 2 + dx[type - 1], b.height / 2 + dy[type - 1])) << type;
        EXPECT_FLOAT_EQ(cell->getScaleX(), 0.8f);
        EXPECT_EQ(cell->getPopupType(), 10);
    }
    // An empty type gets no cell.
    C_STONE* fourth = sm->getEquipmentStone(4);
    fourth->isEquipment = false;
    fourth->saveStone(false);
    // Lays the sockets out again from the runes' present state. The cell of type 4 must go, since
    // a leftover would show a rune that is no longer worn, and the cell of type 5 must stay.
    screen->setEquipmentStone();
    EXPECT_EQ(screen->getSocketBoard()->getChildByName("rune_socket_4"), nullptr);
    EXPECT_NE(screen->getSocketBoard()->getChildByName("rune_socket_5"), nullptr);
}

TEST_F(RuneGridTest, ATappedCellOpensTheRuneDetailForTheScreen) {
    C_STONE* r = rune(4, 1);
    // Set and saved before the screen opens, so that the tap has a mark to clear.
    r->isNew = true;
    r->saveStone(false);
    const int unique = r->nStoneUniqueNum;
    open();
    C_Inventory_Slot* cell = C_INVENTORY_MGR::getInstance()->getStoneSlot(0);
    ASSERT_NE(cell, nullptr);
    cell->setDescriptionPopup();
    Custom_Pop* detail = topPopup();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->getPopIndex(), C_POPUP_MGR::POPUP_RUNE_ITEM);
    EXPECT_EQ(detail->getParent(), bgLayer);
    EXPECT_FALSE(sm->getStoneFromUniqueNum(unique)->isNew) << "the tap marks the rune seen";
    // Its close reaches the screen, which deletes it.
    detail->setTagNum(0);
    // The screen deletes the detail during this call, so the pointer is dead afterwards and the
    // checks ask the popup stack instead.
    detail->onCallBackFunc();
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_ITEM));
    EXPECT_TRUE(onStack(C_POPUP_MGR::POPUP_RUNE));
}

// ------------------------------------------------------------------------------ results

TEST_F(RuneResultTest, EquipTakesTheSocketFromTheWornRuneOfItsType) {
    const int old = wornRune(2, 0, {{NAMEINFO::ATK_MIN, 5}})->nStoneUniqueNum;
    C_STONE* strong = rune(2, 3, {{NAMEINFO::ATK_MIN, 900}, {NAMEINFO::ATK_MAX, 900}});
    const int fresh = strong->nStoneUniqueNum;
    // A rune has two numbers: nStoneNum finds its saved record and nStoneUniqueNum finds it in the
    // manager. The old rune is fetched again because making the strong one reloaded the list.
    const int freshNum = strong->nStoneNum, oldNum = sm->getStoneFromUniqueNum(old)->nStoneNum;
    open();
    const std::string powerBefore = screen->getStats().getSmallPower()->getString();
    const std::string minBefore = screen->getStats().getDetailValue(0)->getString();
    select(sm->getStoneFromUniqueNum(fresh));
    // Starts the count of file writes here, so that creating the runes and opening the screen do
    // not add to it.
    markWrites();
    report(201);
    EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_ITEM)) << "the child is closed first";
    EXPECT_FALSE(record(oldNum)["isEquipment"].asBool());
    EXPECT_TRUE(record(freshNum)["isEquipment"].asBool());
    // Two records change, the rune taken off and the one put on, and at least one write is
    // expected for each.
    EXPECT_GE(fileWrites(), 2);
    EXPECT_EQ(sm->getEquipmentStone(2)->nStoneUniqueNum, fresh);
    C_Inventory_Slot* cell = socket(2);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getItemUniqueNum(), fresh);
    EXPECT_NE(cell->getEquipEffect(), nullptr) << "the equip effect plays on the socket";
    EXPECT_NE(screen->getStats().getSmallPower()->getString(), powerBefore);
    EXPECT_NE(screen->getStats().getDetailValue(0)->getString(), minBefore);
    // The checks above only prove that the text changed. This one ties it to the attack value the
    // data manager now works out.
    EXPECT_EQ(screen->getStats().getDetailValue(0)->getString(),
              PopupRune::detailStatText(0, dm->getATK_Min(dm->getCharacterType())));
    EXPECT_EQ(gridOrder().front(), fresh) << "the grid is rebuilt, worn first";
}

TEST_F(RuneResultTest, EquipOfARuneOfNoSocketLogsAndStillRecalculates) {
    // Type 7 lies outside the five sockets, so there is no place to wear it.
    const int odd = rune(7, 0)->nStoneUniqueNum;
    open();
    select(odd);
    // This rune may leave the power as it was, so comparing numbers would prove nothing. A text no
    // calculation yields shows whether the label was written again.
    screen->getStats().getSmallPower()->setString("stale");
    // Drops earlier messages, so the one found below must come from this report.
    eng::LogCapture::instance().clear();
    report(201);
    EXPECT_TRUE(eng::LogCapture::instance().contains("equip item error!!!"));
    for (int type = 1; type <= 5; ++type) EXPECT_EQ(socket(type), nullptr);
    EXPECT_NE(screen->getStats().getSmallPower()->getString(), "stale");
}

TEST_F(RuneResultTest, UnequipEmptiesTheSocketAndWritesTheRecord) {
    C_STONE* worn = wornRune(3, 1);
    const int num = worn->nStoneNum, unique = worn->nStoneUniqueNum;
    open();
    ASSERT_NE(socket(3), nullptr);
    select(unique);
    report(202);
    EXPECT_EQ(socket(3), nullptr);
    EXPECT_FALSE(record(num)["isEquipment"].asBool());
    EXPECT_EQ(sm->getEquipmentStone(3), nullptr);
}

TEST_F(RuneResultTest, ASalePaysInTenCoinsListsTheRewardsAndRefundsTheRecipe) {
    // A price of 95 is paid as ten coins of 9.5. With the event on, the payout is half as much
    // again: 142.5, or 14.25 a coin.
    struct Case { bool event; double coin; } cases[] = {{false, 9.5}, {true, 14.25}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        dm->setEventInfo(5, c.event);
        // Type 2 and grade 1, with a price of 95 gold and 3 refine stones as the last two
        // arguments.
        C_STONE* r = rune(2, 1, {{NAMEINFO::ATK_MIN, 10}}, {}, 95, 3);
        const int num = r->nStoneNum, unique = r->nStoneUniqueNum;
        open();
        const double gold = dm->getGold(), stones = dm->getGroceryValue(11);
        // Has 23 entries so that materials 1 to 22 can be used directly as indexes. Entry 0 stays
        // unused.
        std::vector<double> before(23);
        for (int m = 1; m <= 22; ++m) before[m] = dm->getGroceryValue(m);
        select(unique);
        report(203);
        EXPECT_TRUE(record(num).isNull()) << "the record leaves the file";
        EXPECT_EQ(sm->getStoneCountMax(), 0);
        EXPECT_DOUBLE_EQ(screen->getSaleGold(), 95);
        // The coins: one tenth each as it lands, the gold written after 2 s.
        advance(0.25);
        // After a quarter of a second some coins are still on their way, so the full sum may not
        // be there yet.
        EXPECT_LT(dm->getGold(), gold + 10 * c.coin);
        advance(0.6);
        EXPECT_DOUBLE_EQ(dm->getGold(), gold + 10 * c.coin) << c.event;
        EXPECT_EQ(screen->getCurrencyBar().goldLabel->getString(), formatAmount(gold + 10 * c.coin));
        // At 0.85 s the gold in memory is complete but the file must still hold another sum,
        // because the write comes later than the last coin.
        EXPECT_NE(savedFile()["gold"].asDouble(), gold + 10 * c.coin);
        // Brings the total to 2.05 s, just past the delayed write.
        advance(1.2);
        EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold + 10 * c.coin) << "in the file by 2 s";
        // Refine stones by grade (grade 1: material 11), then a fifth of each recipe material.
        EXPECT_DOUBLE_EQ(dm->getGroceryValue(11) - stones, 3 + dm->getXmlGameInt("craft", 7, 17) / 5);
        // The order is checked as well: gold first, then refine stones, then the recipe materials
        // by number. Material 11 can therefore be listed twice, since the two amounts are not
        // merged.
        std::vector<std::pair<std::string, int>> expected = {{"03_Lobby_gold.png", 95}, {"grocery_11.png", 3}};
        for (int m = 1; m <= 22; ++m) {
            // The fraction is dropped, so a recipe amount of 7 gives back 1 and an amount of 4
            // gives 0. Such a zero is still listed, because the next line skips a material by its
            // recipe amount and not by its refund.
            const int refund = dm->getXmlGameInt("craft", 7, 6 + m) / 5;
            if (dm->getXmlGameInt("craft", 7, 6 + m) <= 0) continue;
            expected.emplace_back(eng::stringFormat("grocery_%02d.png", m), refund);
            // Material 11 also receives the refine stones, so its sum was checked separately
            // above.
            if (m != 11) {
                EXPECT_DOUBLE_EQ(dm->getGroceryValue(m) - before[m], refund) << m;
            }
        }
        EXPECT_EQ(rewards(), expected);
        ASSERT_EQ(rewardPopups(), 1);
        EXPECT_EQ(lastMade()->getParent(), mainLayer);
        EXPECT_EQ(screen->getCountLabel()->getString(), "(0/50)");
        EXPECT_EQ(screen->getCurrentTab(), 0);
    }
}

TEST_F(RuneResultTest, RefineStonesComeByGradeAndNoneFromGradeThree) {
    // Material 0 means that no refine stones are due.
    struct Case { int grade; int material; } cases[] = {{0, 10}, {1, 11}, {2, 12}, {3, 0}, {4, 0}};
    // One screen serves all the cases, so each sale must leave it ready for the next.
    open();
    for (const Case& c : cases) {
        C_STONE* r = rune(1, c.grade, {}, {}, 40, 6);
        select(r);
        std::vector<double> before(23);
        for (int m = 1; m <= 22; ++m) before[m] = dm->getGroceryValue(m);
        report(203);
        // Type 1 in the row rule: grade 2 gives row 11.
        const int row = 1 + 5 * c.grade;
        for (int m = 10; m <= 12; ++m) {
            // The recipe refund can raise materials 10 to 12 by itself, so it is taken into
            // account first. For grades 3 and 4 it has to be the whole difference.
            const double refund = dm->getXmlGameInt("craft", row, 6 + m) / 5;
            EXPECT_DOUBLE_EQ(dm->getGroceryValue(m) - before[m], refund + (m == c.material ? 6 : 0)) << c.grade << " " << m;
        }
        // Entry 0 is the gold, so refine stones can only be entry 1; the size is tested first to
        // keep the index valid. For grades 3 and 4 the name becomes grocery_00.png, which no
        // material has, so the left side must be false.
        EXPECT_EQ(rewards().size() > 1 && rewards()[1].first == eng::stringFormat("grocery_%02d.png", c.material),
                  c.material != 0)
            << c.grade;
    }
}

TEST_F(RuneResultTest, OverlappingSalesPayBothAndClosingMidPayoutPaysTheRest) {
    open();
    const double gold = dm->getGold();
    select(rune(2, 1, {}, {}, 100));
    report(203);
    // Short enough that the first payout is still running when the second sale starts. If the two
    // shared one amount, the total would not be 100 + 30.
    advance(0.3);
    select(rune(2, 1, {}, {}, 30));
    report(203);
    advance(3);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 130) << "each sale keeps its own amount";

    select(rune(2, 1, {}, {}, 70));
    report(203);
    // Stops in the middle of the third payout, which has to bring the total to 130 + 70 = 200.
    advance(0.5);
    EXPECT_LT(dm->getGold(), gold + 200);
    screen->getExitButton()->releaseUpEvent();
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 200) << "closing pays the coins in flight";
    EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold + 200) << "and writes the gold";
    // Runs well past the normal end of a payout, so a timer that outlived the screen would show up
    // as extra gold.
    advance(3);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 200) << "nothing pays twice";
}

TEST_F(RuneResultTest, APlaceCostsTwoHundredDiamondsBelowAHundredPlaces) {
    // The four cases are a normal purchase, too few diamonds, exactly enough for the last place,
    // and a full inventory, where nothing may be charged however many diamonds there are.
    struct Case { double dia; int size; double diaAfter; int sizeAfter; } cases[] = {
        {250, 50, 50, 51}, {150, 50, 150, 50}, {200, 99, 0, 100}, {500, 100, 500, 100}};
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Empties the balance first, so the case's amount is the whole balance and not an addition
        // to the starting one.
        dm->minDia(dm->getDia(), false);
        dm->addDia(c.dia, false);
        dm->setStoneInventoryMax(c.size - dm->getStoneInventoryMax());
        open();
        report(110, C_POPUP_MGR::POPUP_RUNE_ITEM);
        EXPECT_DOUBLE_EQ(dm->getDia(), c.diaAfter) << c.dia << " " << c.size;
        EXPECT_EQ(dm->getStoneInventoryMax(), c.sizeAfter) << c.dia << " " << c.size;
        EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), c.diaAfter);
        EXPECT_EQ(countNamed(screen->getInventoryScroll(), "place_lock"), 100 - c.sizeAfter);
        EXPECT_EQ(screen->getCountLabel()->getString(), eng::stringFormat("(0/%d)", c.sizeAfter));
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_ITEM));
        // Follows the purchase on the same screen, so the size is compared with the one after it.
        report(111);
        EXPECT_EQ(dm->getStoneInventoryMax(), c.sizeAfter) << "a declined purchase changes nothing";
    }
}

TEST_F(RuneResultTest, RuneCodesWithoutASuitableSelectedRuneOnlyCloseTheChild) {
    // Each new rune reloads the rune manager: a rune is read before the next one is made.
    C_STONE* worn = wornRune(1, 0);
    const int wornNum = worn->nStoneNum, wornUnique = worn->nStoneUniqueNum;
    C_STONE* locked = rune(2, 0);
    locked->isSale = false;
    locked->saveStone(false);
    const int lockedNum = locked->nStoneNum, lockedUnique = locked->nStoneUniqueNum;
    flush();
    open();
    // A selected number of 0 means no rune. The two sale cases keep the reasons apart: the first
    // rune is worn, the second is not worn but has isSale set to false.
    struct Case { const char* what; int selected; int code; } cases[] = {
        {"equip, none selected", 0, 201}, {"unequip, none selected", 0, 202}, {"sale, none selected", 0, 203},
        {"sale of the worn rune", wornUnique, 203}, {"sale of a locked rune", lockedUnique, 203}};
    const double gold = dm->getGold();
    for (const Case& c : cases) {
        sm->setSelectStoneNum(c.selected);
        markWrites();
        report(c.code);
        EXPECT_FALSE(onStack(C_POPUP_MGR::POPUP_RUNE_ITEM)) << c.what;
        EXPECT_EQ(fileWrites(), 0) << c.what;
        EXPECT_EQ(rewardPopups(), 0) << c.what;
    }
    // Longer than the 2 s a payout takes, so gold from a sale that should have been refused would
    // have arrived by now.
    advance(2.5);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    EXPECT_FALSE(record(wornNum).isNull());
    EXPECT_FALSE(record(lockedNum).isNull());
    // The unequip without a selection must not have emptied the socket either.
    EXPECT_NE(socket(1), nullptr);
}

TEST_F(RuneResultTest, AClosedDetailRebuildsAfterALockAndRecalculatesAfterAReset) {
    const int worn = wornRune(1, 0, {{NAMEINFO::ATK_MIN, 5}})->nStoneUniqueNum;
    rune(1, 1);
    rune(2, 0);
    open();
    screen->getTabButton(1)->releaseUpEvent();
    ASSERT_EQ(gridOrder().size(), 2u);
    // A lock changed in the detail: the grid is laid out again on the same tab and shows it.
    C_STONE* locked = sm->getStoneFromUniqueNum(C_INVENTORY_MGR::getInstance()->getStoneSlot(0)->getItemUniqueNum());
    ASSERT_NE(locked, nullptr);
    locked->isSale = false;
    locked->saveStone(false);
    // Saving the rune does not redraw its cell. The mark may only appear once the closing detail
    // makes the screen lay out the grid again.
    ASSERT_FALSE(C_INVENTORY_MGR::getInstance()->getStoneSlot(0)->getLockMark()->isVisible());
    // The flag carries the news from the detail to the screen. The screen has to clear it while
    // handling the close, or the next plain close would count as another lock change.
    dm->setIsStoneLock(true);
    report(0);
    EXPECT_FALSE(dm->getIsStoneLock());
    EXPECT_TRUE(C_INVENTORY_MGR::getInstance()->getStoneSlot(0)->getLockMark()->isVisible());
    EXPECT_EQ(screen->getCurrentTab(), 1);
    EXPECT_EQ(gridOrder().size(), 2u);
    // A reset of the worn rune: rebuilt and the panels worked out again.
    C_STONE* reset = sm->getStoneFromUniqueNum(worn);
    // Changed on the worn rune, because only worn runes feed the panels. The power text must
    // differ once the screen has worked it out again.
    reset->fBasicValue[0] = 700;
    reset->saveStone(false);
    const std::string power = screen->getStats().getSmallPower()->getString();
    dm->setIsStoneReset(true);
    report(204);
    EXPECT_FALSE(dm->getIsStoneReset());
    EXPECT_NE(screen->getStats().getSmallPower()->getString(), power);
    EXPECT_EQ(screen->getCurrentTab(), 1);
    // Neither flag: only the child goes.
    C_Inventory_Slot* kept = C_INVENTORY_MGR::getInstance()->getStoneSlot(0);
    report(0);
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getStoneSlot(0), kept);
}

// -------------------------------------------------------------------------- auto-equip

TEST_F(RuneResultTest, AutoEquipWearsTheBestScoreOfEachType) {
    // Type 1: HP 4000 scores 100, option critical 1.5 scores 150.
    const int a = rune(1, 0, {{NAMEINFO::HP, 4000}})->nStoneUniqueNum;
    // Its 150 must beat the 100 of the rune before it, though it comes later in the list. It is
    // marked new to show that wearing it clears the mark.
    C_STONE* b = rune(1, 0, {}, {{NAMEINFO::CRT, 1.5}});
    b->isNew = true;
    b->saveStone(false);
    const int bu = b->nStoneUniqueNum;
    // Type 2: equal scores, the first in the list wins.
    const int first = rune(2, 0, {{NAMEINFO::ATK_MIN, 50}})->nStoneUniqueNum;
    // The same amount on the other attack bound: minimum and maximum have to weigh the same for
    // the two to tie.
    const int second = rune(2, 0, {{NAMEINFO::ATK_MAX, 50}})->nStoneUniqueNum;
    // Type 3: nothing scores, the socket stays empty (even the one worn before comes off).
    const int none = wornRune(3, 0)->nStoneUniqueNum;
    // Type 5: instant kill counts 5000 times.
    const int kill = rune(5, 0, {}, {{NAMEINFO::DIE, 0.05}})->nStoneUniqueNum;
    // The rival for type 5: an instant kill of 0.05 scores 0.05 * 5000 = 250 and has to beat this
    // attack of 200.
    rune(5, 0, {{NAMEINFO::ATK_MIN, 200}});
    sm->loadStoneData(0);
    open();
    markWrites();
    // Sounds may have played before the button is pressed, so only a rise above this count proves
    // anything.
    const int sounds = played("sounds/equipment.mp3");
    screen->getAutoEquipButton()->releaseUpEvent();
    // Several runes change here, yet one write is expected, unlike the single equip, where each
    // changed record is written.
    EXPECT_EQ(fileWrites(), 1) << "every change kept in the store, the file written once";
    EXPECT_EQ(sm->getEquipmentStone(1)->nStoneUniqueNum, bu);
    EXPECT_FALSE(sm->getStoneFromUniqueNum(bu)->isNew) << "the worn rune is no longer new";
    EXPECT_FALSE(sm->getStoneFromUniqueNum(a)->isEquipment);
    EXPECT_EQ(sm->getEquipmentStone(2)->nStoneUniqueNum, first);
    EXPECT_FALSE(sm->getStoneFromUniqueNum(second)->isEquipment);
    EXPECT_EQ(sm->getEquipmentStone(3), nullptr);
    EXPECT_FALSE(sm->getStoneFromUniqueNum(none)->isEquipment);
    EXPECT_EQ(sm->getEquipmentStone(5)->nStoneUniqueNum, kill);
    EXPECT_NE(socket(1), nullptr);
    EXPECT_NE(socket(2), nullptr);
    EXPECT_EQ(socket(3), nullptr);
    // No rune of type 4 exists at all, so auto-equip must cope with a type that has no candidate.
    EXPECT_EQ(socket(4), nullptr);
    EXPECT_GT(played("sounds/equipment.mp3"), sounds);
    EXPECT_EQ(screen->getStats().getDetailValue(0)->getString(),
              PopupRune::detailStatText(0, dm->getATK_Min(dm->getCharacterType())));
}

}  // namespace
}  // namespace screens_test
