// The equipment screen's sales, place purchase, rune board and coin payout.
#include <gtest/gtest.h>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_INVENTORY_MGR.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "screens/equipment/C_RUNE_PAGE.h"
#include "screens/equipment/PopupItemSellAll.h"
#include "tests/screens/equipment/EquipScreenFixture.h"
#include "ui/C_Button.h"
#include "ui/C_COIN_PAYOUT.h"
#include "ui/C_REWARD_MGR.h"
#include "ui/C_Reward_Slot.h"
#include "ui/PopupOk.h"

namespace screens_test {
namespace {

// Opens the equipment screen on items and runes made by the fixture and sends it result tags
// through report, as its child popups would, then checks currencies, records, grid cells and
// message boxes. One fixture covers item sales and bought places, the other the rune board and the
// coins paid for sold runes. A result acts on the current selection or on the stored filter level,
// so these are set before the report. Item sales add their gold at once, while rune gold arrives
// over time and needs advance calls before it can be checked.
class EquipSaleTest : public EquipScreenFixture {
protected:
    // Looks in the user data held in memory, under the record key of character 0, so it tells
    // whether the record is still there and not whether the file was written.
    bool stored(int itemNum) const { return C_JSON_MGR::getInstance()->userDataObject().isMember(C_ITEM::recordKey(0, itemNum)); }
    // The amounts of the reward cells the sale made, in order.
    std::vector<int> rewardAmounts() const {
        std::vector<int> out;
        for (C_Reward_Slot* s : C_REWARD_MGR::getInstance()->getSlotArrary()) out.push_back(s->getAmount());
        return out;
    }
    void groupSaleAt(int level) {
        // The sale reads the level limit from the data manager, so it has to be set before tag 15
        // starts the group sale.
        dm->setItemSellLevel(level);
        report(15);
    }
};

TEST_F(EquipSaleTest, TheGroupSaleTakesWhatPassesTheFilter) {
    // Each refused row fails for one reason alone. Part 3 and grade 2 occur in a single row each,
    // so the two locks set below cannot touch another case.
    struct Case { const char* what; int level; int part; int grade; bool worn, locked, partLock, gradeLock; bool sold; } cases[] = {
        {"at the limit", 10, 0, 1, false, false, false, false, true},
        {"above the limit", 11, 0, 1, false, false, false, false, false},
        {"worn", 5, 1, 1, true, false, false, false, false},
        {"locked by the player", 5, 2, 1, false, true, false, false, false},
        {"its part locked", 5, 3, 1, false, false, true, false, false},
        {"its grade locked", 5, 4, 2, false, false, false, true, false},
        {"grade 5 (no lock of its own)", 5, 6, 5, false, false, false, false, true},
    };
    for (const Case& c : cases) {
        C_ITEM* item = addItem(c.part, c.level, c.grade);
        item->isEquipment = c.worn;
        item->isSale = !c.locked;
        // The flags are saved because loadItemData reads the records again below. Flags set just
        // on the object would be lost there.
        item->saveItem(0, false);
    }
    dm->setIsSellItemPartsLock(3, true);
    dm->setIsSellItemGradeLock(2, true);
    im->loadItemData(0, -1);
    open();
    // Gold and the quest counter are read after opening and before the sale, so the checks measure
    // the sale alone.
    const double gold = dm->getGold();
    const int quest = dm->getQuest_Story_Value(10);
    groupSaleAt(10);
    double price = 0;
    int soldCount = 0;
    // Items are numbered from 1 in the order they were added, so item n belongs to row n - 1 of
    // the table.
    for (int n = 1; n <= 7; ++n) {
        EXPECT_EQ(!stored(n), cases[n - 1].sold) << cases[n - 1].what;
        // Items sell for 20 per level. The rows that pass have levels 10 and 5, so the sum is 200
        // + 100 = 300 for two pieces.
        if (cases[n - 1].sold) price += 20.0 * cases[n - 1].level, ++soldCount;
    }
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + price);
    EXPECT_EQ(dm->getQuest_Story_Value(10), quest + soldCount);
    // Seven pieces less the two sold; the cells of the sold ones are gone from the grid.
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlotCount(), 5);
    ASSERT_FALSE(rewardAmounts().empty());
    EXPECT_EQ(rewardAmounts()[0], static_cast<int>(price)) << "the gold cell shows the price";
}

TEST_F(EquipSaleTest, TheFilterReportsToTheScreenWhichSellsAndShowsTheRewards) {
    standIn(C_POPUP_MGR::POPUP_REWARD);
    addItem(5, 5);
    open();
    screen->getSellButton()->releaseUpEvent();
    auto* filter = dynamic_cast<PopupItemSellAll*>(C_POPUP_MGR::getInstance()->getPopupList().back());
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->getParent(), screen);
    // Far enough along for the level-5 item to pass the filter, as its missing record shows below.
    filter->getSlider()->setValue(24);
    filter->getSellButton()->releaseUpEvent();
    EXPECT_FALSE(onStack(13)) << "the screen closes the filter";
    EXPECT_FALSE(stored(1));
    ASSERT_NE(lastMade(), nullptr);
    EXPECT_EQ(lastMade()->getPopIndex(), 154);
    // The reward popup hangs on the main layer, whereas the filter was a child of the screen.
    EXPECT_EQ(lastMade()->getParent(), mainLayer);
}

TEST_F(EquipSaleTest, RefundsAloneAndInAGroup) {
    C_ITEM* a = addItem(0, 10, 4, 5);
    // A fraction is used on purpose: it shows the difference between the single sale, which pays
    // out 3, and the group sale, which pays out the full 3.7.
    a->fRefineStoneValue = 3.7;
    a->saveItem(0, false);
    // The unique number is kept, and the item is looked up by it again once the screen has opened.
    const int alone = a->nUniqueNum;
    open();
    const double rolls = dm->getEnhanceRoll(), refine = dm->getGroceryValue(9);
    select(im->getItemFromUniqueNum(alone));
    report(14);
    EXPECT_DOUBLE_EQ(dm->getEnhanceRoll() - rolls, 10) << "10 x 5 x 0.2";
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(9) - refine, 3) << "the integer part when sold alone";
    EXPECT_FALSE(stored(1));
    // Closes the first screen, so the second half starts with a new one that shows the newly added
    // items.
    screen->getExitButton()->releaseUpEvent();

    C_ITEM* b = addItem(0, 10, 4, 5);
    b->fRefineStoneValue = 3.7;
    b->saveItem(0, false);
    // Adds rolls to the group but no refine value, so the refine total stays at the 3.7 of the
    // first piece.
    addItem(1, 7, 1, 3);
    open();
    const double rolls2 = dm->getEnhanceRoll(), refine2 = dm->getGroceryValue(9);
    groupSaleAt(10);
    // Compared with a tolerance, since 14.2 and 3.7 have no exact binary form.
    EXPECT_NEAR(dm->getEnhanceRoll() - rolls2, 14.2, 1e-5) << "10 + 7 x 3 x 0.2, unrounded";
    EXPECT_NEAR(dm->getGroceryValue(9) - refine2, 3.7, 1e-9);
}

TEST_F(EquipSaleTest, ASingleSaleRelaysTheGridAndPaysThePrice) {
    // The three get the unique numbers 501 to 503 in this order, so 502 is the level-4 piece and
    // brings 20 x 4 = 80.
    for (int level : {3, 4, 5}) addItem(0, level);
    open();
    const double gold = dm->getGold();
    C_ITEM* middle = im->getItemFromUniqueNum(502);
    select(middle);
    report(14);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 80);
    EXPECT_DOUBLE_EQ(screen->getPendingGold(), 80);
    // The sold piece stood between the other two. The grid closes the gap, and 501 moves up to
    // index 1, whose position is checked next.
    EXPECT_EQ(gridOrder(), (std::vector<int>{503, 501}));
    EXPECT_EQ(C_INVENTORY_MGR::getInstance()->getSlot(1)->getPosition(), PopupEquip::gridPosition(1, eng::Size(40, 40)));
    EXPECT_EQ(screen->getCountLabel()->getString(), "(2/150)");
    // A worn or locked piece is never sold by a report.
    C_ITEM* worn = im->getItemFromUniqueNum(503);
    // Changed on the object after the screen is open. The sale has to look at the item again when
    // the report comes in, not rely on the buttons having been disabled.
    worn->isEquipment = true;
    select(worn);
    report(14);
    EXPECT_NE(im->getItemFromUniqueNum(503), nullptr);
}

TEST_F(EquipSaleTest, NothingEligibleSaysSoAndChangesNothing) {
    addItem(0, 3);
    open();
    const double gold = dm->getGold();
    groupSaleAt(0);  // no stored level: item levels start at 1
    EXPECT_TRUE(stored(1));
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    const auto texts = boxTexts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_POP_FORGE_16")), texts.end());
}

TEST_F(EquipSaleTest, APlaceCostsAHundredDiamondsUpToTwoHundred) {
    open();
    screen->getPlaceButton()->releaseUpEvent();
    Custom_Pop* box = C_POPUP_MGR::getInstance()->getPopupList().back();
    ASSERT_EQ(box->getPopIndex(), 42) << "size 150 opens the confirmation";
    // Tag 101 is the cancel button of the box, 100 the buying one. Cancelling leaves the size at
    // 150.
    report(101);
    EXPECT_EQ(dm->getInventoryMax(0), 150);

    // One diamond short, exactly enough, and rich but already at the limit of 200. In the last
    // case the diamonds must stay as well as the size.
    struct Case { double dia; int size; double diaAfter; int sizeAfter; } cases[] = {
        {99, 150, 99, 150}, {100, 150, 0, 151}, {500, 200, 500, 200}};
    for (const Case& c : cases) {
        // setInventoryMax takes a difference, not a size, so the wanted size is reached by passing
        // it less the current one: from 151 to 200 that is 49.
        dm->setInventoryMax(0, c.size - dm->getInventoryMax(0));
        // Takes away all diamonds first, so the amount added next is the exact balance.
        dm->minDia(dm->getDia(), false);
        dm->addDia(c.dia, false);
        report(100);
        EXPECT_DOUBLE_EQ(dm->getDia(), c.diaAfter) << c.dia << " at " << c.size;
        EXPECT_EQ(dm->getInventoryMax(0), c.sizeAfter);
    }
    // The last case left the size at 200, so it goes back to 151 with 100 diamonds. That lets one
    // more purchase succeed and be checked in the saved file.
    dm->setInventoryMax(0, 151 - dm->getInventoryMax(0));
    dm->addDia(100 - dm->getDia(), false);
    report(100);
    EXPECT_DOUBLE_EQ(savedFile()["dia"].asDouble(), 0);
    EXPECT_EQ(savedFile()["cha_01_inventory_max"].asInt(), 152);
    // The grid draws locks up to 200 places, and 152 are open: 200 - 152 = 48.
    EXPECT_EQ(countNamed(screen->getGrid(), "place_lock"), 48);

    // A full grid refuses before any box opens.
    const size_t popups = C_POPUP_MGR::getInstance()->getPopupNowCount();
    dm->setInventoryMax(0, 200 - dm->getInventoryMax(0));
    screen->getPlaceButton()->releaseUpEvent();
    // The refusal is a message on the screen and not a popup of the manager, so the count must
    // stay the same.
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), popups);
    const auto texts = boxTexts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_MAIN_237")), texts.end());
}

TEST_F(EquipSaleTest, TheConfirmationOffersBuyAndCancelWithTheirTags) {
    open();
    screen->getPlaceButton()->releaseUpEvent();
    auto* box = dynamic_cast<PopupOk*>(C_POPUP_MGR::getInstance()->getPopupList().back());
    ASSERT_NE(box, nullptr);
    const eng::Size w = eng::Director::getInstance()->getWinSize();
    std::vector<int> tags;
    std::vector<eng::Vec2> places;
    // Children come in the order they were added, so the tags and places line up: index 0 is the
    // buying button, to the left of the centre.
    for (eng::Node* n : box->getChildren())
        if (auto* b = dynamic_cast<eng::ui::Button*>(n)) {
            tags.push_back(b->getTag());
            places.push_back(b->getPosition());
        }
    EXPECT_EQ(tags, (std::vector<int>{100, 101}));
    EXPECT_EQ(places[0], eng::Vec2(w.width / 2 - 40, w.height / 2 - 58));
    EXPECT_EQ(box->getMessageString1()->getString(),
              C_TEXT_FORMAT::format(dm->getTextData("TEXT_MAIN_234"), {dm->getAdsDailyCount()}));
}

// ------------------------------------------------------------------------------------ runes

class EquipRuneTest : public EquipScreenFixture {
protected:
    C_RUNE_PAGE* page() { return screen->getRunePage(); }
    // Rune results act on the selected number, so this has to run before tag 201 equips or tag 203
    // sells.
    void selectRune(int unique) { sm->setSelectStoneNum(unique); }
};

TEST_F(EquipRuneTest, SocketsHoldTheWornRunesAndEquipReplacesOne) {
    std::vector<int> worn;
    // One worn rune for each of the five types. worn[type - 1] keeps its unique number, so worn[2]
    // is the type-3 rune that gets replaced later.
    for (int type = 1; type <= 5; ++type) {
        C_STONE* r = addRune(type, 1);
        r->isEquipment = true;
        r->saveStone(false);
        worn.push_back(r->nStoneUniqueNum);
    }
    const int spare = addRune(3, 2)->nStoneUniqueNum;
    // The runes were changed and saved one by one, so they are loaded again before the screen lays
    // out its sockets.
    sm->loadStoneData(0);
    open();
    screen->setStoneLayer();
    // The board has to exist before its size can be read; setStoneLayer is the call that brings it
    // up.
    ASSERT_NE(page(), nullptr);
    const eng::Size b = page()->getBoard()->getContentSize();
    // Offsets of the five sockets from the centre of the board, in order of rune type.
    const float dx[5] = {-87, -48.5f, -9.5f, 28.5f, 82.5f}, dy[5] = {-4.5f, 7.5f, 7.5f, 7.5f, -20};
    for (int type = 1; type <= 5; ++type) {
        C_Inventory_Slot* socket = C_INVENTORY_MGR::getInstance()->getStoneEquipSlot(sm->getEquipmentStone(type));
        ASSERT_NE(socket, nullptr) << type;
        EXPECT_EQ(socket->getPosition(), eng::Vec2(b.width / 2 + dx[type - 1], b.height / 2 + dy[type - 1]));
        EXPECT_FLOAT_EQ(socket->getScaleX(), 0.9f);
        EXPECT_EQ(socket->getPopupType(), 10);
    }
    // The spare rune is of type 3 too, so equipping it must release the one already in that
    // socket. One rune of a type is worn at a time.
    selectRune(spare);
    report(201);
    EXPECT_EQ(sm->getEquipmentStone(3)->nStoneUniqueNum, spare);
    EXPECT_FALSE(sm->getStoneFromUniqueNum(worn[2])->isEquipment) << "the old type-3 rune is back in the list";
    EXPECT_FALSE(savedFile()["cha_01_stone_3"]["isEquipment"].asBool());
    C_Inventory_Slot* socket = C_INVENTORY_MGR::getInstance()->getStoneEquipSlot(sm->getEquipmentStone(3));
    ASSERT_NE(socket, nullptr);
    EXPECT_NE(socket->getEquipEffect(), nullptr);
    // Without the board a rune result still acts on the records.
    screen->getExitButton()->releaseUpEvent();
    // Reopened without calling setStoneLayer. Swapping the old rune back in must still work on the
    // records alone.
    open();
    selectRune(worn[2]);
    report(201);
    EXPECT_EQ(sm->getEquipmentStone(3)->nStoneUniqueNum, worn[2]);
    EXPECT_FALSE(sm->getStoneFromUniqueNum(spare)->isEquipment);
}

TEST_F(EquipRuneTest, ASoldRuneGivesItsMaterialByGrade) {
    // The grade picks the material. Grade 0 with value 2 gives an amount that may vary from 5 to
    // 9, the other paying rows give their value exactly, and grade 5 gives no material, marked by
    // -1.
    struct Case { int grade; double value; int material; int low, high; } cases[] = {
        {0, 2, 10, 5, 9}, {0, 4, 10, 4, 4}, {1, 6, 11, 6, 6}, {3, 3, 21, 3, 3}, {4, 7, 22, 7, 7}, {5, 6, -1, 0, 0}};
    open();
    screen->setStoneLayer();
    for (const Case& c : cases) {
        const int unique = addRune(1, c.grade, 40, c.value)->nStoneUniqueNum;
        selectRune(unique);
        const double before = c.material < 0 ? 0 : dm->getGroceryValue(c.material);
        while (eng::Node* old = mainLayer->getChildByName("simple_popup")) old->removeFromParentAndCleanup(true);
        // Boxes left on the layer by an earlier case have just been removed, so any text collected
        // below belongs to this sale.
        report(203);
        EXPECT_EQ(sm->getStoneFromUniqueNum(unique), nullptr);
        // The material box sits on the main scene layer itself (the sale's box is on the screen).
        std::vector<std::string> texts;
        for (eng::Node* n : mainLayer->getChildren())
            if (n->getName() == "simple_popup")
                for (eng::Node* part : n->getChildren())
                    if (auto* l = dynamic_cast<eng::Label*>(part)) texts.push_back(l->getString());
        if (c.material < 0) {
            EXPECT_TRUE(texts.empty()) << c.grade;
            // Without a material there is no amount to compare, and -1 must not be used to look up
            // a grocery value.
            continue;
        }
        const double got = dm->getGroceryValue(c.material) - before;
        EXPECT_GE(got, c.low) << c.grade;
        EXPECT_LE(got, c.high) << c.grade;
        ASSERT_EQ(texts.size(), 1u);
        // The expected text is built from the amount really received, since the first case has no
        // fixed amount.
        EXPECT_EQ(texts[0], C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"),
                                                  {dm->getTextData("TEXT_GROCERY_" + std::to_string(c.material)),
                                                   static_cast<int>(got)}));
    }
}

TEST_F(EquipRuneTest, ThePayoutPaysThePriceInTenCoinsAndWritesIt) {
    // With event 5 on, the price grows by half: 120 x 1.5 = 180.
    struct Case { bool event; double paid; } cases[] = {{false, 120}, {true, 180}};
    for (const Case& c : cases) {
        // Set before the screen opens and the rune is sold, so that the whole payout runs under
        // one event state.
        dm->setEventInfo(5, c.event);
        open();
        screen->setStoneLayer();
        selectRune(addRune(2, 1, 120)->nStoneUniqueNum);
        const double gold = dm->getGold();
        report(203);
        advance(0.5);
        EXPECT_LT(dm->getGold(), gold + c.paid) << "coins are still flying";
        // Together with the 0.5 s above this makes 2.1 s, just past the moment when the gold is
        // complete and written.
        advance(1.6);
        EXPECT_DOUBLE_EQ(dm->getGold(), gold + c.paid);
        EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold + c.paid) << "written 2 s after the sale";
        EXPECT_EQ(screen->getCurrencyBar().goldLabel->getString(),
                  formatAmount(gold + c.paid));
        screen->getExitButton()->releaseUpEvent();
    }
}

TEST_F(EquipRuneTest, OverlappingPayoutsEachPayTheirOwnPrice) {
    open();
    screen->setStoneLayer();
    const double gold = dm->getGold();
    selectRune(addRune(2, 1, 100)->nStoneUniqueNum);
    report(203);
    // The second sale starts while coins of the first are still on their way. If both shared one
    // price, the later 30 would change what the rest of the first payout adds, and the sum would
    // miss 130.
    advance(0.3);
    selectRune(addRune(2, 1, 30)->nStoneUniqueNum);
    report(203);
    advance(3);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 130);
}

TEST_F(EquipRuneTest, ClosingMidPayoutPaysTheRestAndWritesIt) {
    open();
    screen->setStoneLayer();
    const double gold = dm->getGold();
    selectRune(addRune(2, 1, 70)->nStoneUniqueNum);
    report(203);
    // Stops in the middle on purpose: the next check makes sure that part of the 70 has been paid
    // before the screen closes.
    advance(0.7);  // some coins landed
    EXPECT_GT(dm->getGold(), gold);
    // Closing has to settle the remaining coins and write the file at once, because the gold is
    // checked with no time passing in between.
    screen->getExitButton()->releaseUpEvent();
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 70);
    EXPECT_DOUBLE_EQ(savedFile()["gold"].asDouble(), gold + 70);
    // Runs past the time at which the coins would have landed, so a payout timer that outlived the
    // screen would show up as extra gold.
    advance(3);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 70) << "nothing pays twice";
}

TEST_F(EquipRuneTest, TheRunePlusRefusesWhileTheListIsFull) {
    open();
    screen->setStoneLayer();
    const int popups = C_POPUP_MGR::getInstance()->getPopupNowCount();
    page()->getPlusButton()->releaseUpEvent();
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), popups);
    const auto texts = boxTexts(screen);
    EXPECT_NE(std::find(texts.begin(), texts.end(), dm->getTextData("TEXT_MAIN_237")), texts.end());
    EXPECT_EQ(countNamed(page()->getList(), "place_lock"), 0) << "50 places, all open";
    // Makes sure the balance covers the 200 diamonds that a rune place costs.
    dm->addDia(500, false);
    const double dia = dm->getDia();
    // The refusal belongs to the button. The purchase result sent directly still buys one place,
    // from 50 to 51.
    report(110);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia - 200);
    EXPECT_EQ(dm->getStoneInventoryMax(), 51);
}

}  // namespace
}  // namespace screens_test
