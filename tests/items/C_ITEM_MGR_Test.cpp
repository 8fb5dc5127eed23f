/*
 * Runs the item manager against records in the JSON store and checks free numbers, filtered loads,
 * sorting, scoring, equipping, migration, removal and the commit of finds. Most tests save records
 * first and then load, because the manager's list is filled from the store and does not follow a
 * write by itself. Results are read from two places, the list in memory and the raw JSON under
 * keys such as cha_01_item_2, so a change made in just one of them shows up. Objects in the list
 * are compared by address where a test must tell reuse from a new read.
 */
#include "items/C_ITEM_MGR.h"

#include <gtest/gtest.h>

#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

class ItemMgrTest : public ItemsFixture {
protected:
    // Saves one item and frees it at once, so the list does not know of it until a test loads. The
    // unique number is 1000 plus the item number, which is why lookups below ask for 1001 or 1002.
    // The result is always null, as no object is left to hand out.
    C_ITEM* record(int hero, int num, ITEM::E_ITEM_TYPE part, int level = 1, bool equipped = false) {
        C_ITEM* i = C_ITEM::create();
        i->nItemNum = num;
        i->nUniqueNum = 1000 + num;
        i->eType = part;
        i->nLv = level;
        i->isEquipment = equipped;
        i->saveItem(hero, false);
        delete i;
        return nullptr;
    }
};

// Item numbers run from 1 to the inventory size, and 0 is the answer when none is free. With 1, 2,
// 3 and 5 taken the first gap is 4, and four numbers are used up.
TEST_F(ItemMgrTest, BlankNumberIsTheFirstGapUpToTheInventorySize) {
    for (int n : {1, 2, 3, 5}) record(0, n, ITEM::WEAPON);
    EXPECT_EQ(im->getBlankItemNum(0), 4);
    EXPECT_EQ(im->getBlankItemCount(0), dm->getInventoryMax(0) - 4);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_4")) << "probing must not add members";
    const int max = dm->getInventoryMax(0);
    // Takes every number from 1 to max, writing over the four records already there, so exactly
    // max records exist.
    for (int n = 1; n <= max; ++n) record(0, n, ITEM::WEAPON);
    EXPECT_EQ(im->getBlankItemNum(0), 0);
    EXPECT_EQ(im->getBlankItemCount(0), 0);
    EXPECT_FALSE(im->hasFreeItemNum());
    // Hero 1 has no records yet: a full inventory of hero 0 must not count against another hero.
    EXPECT_EQ(im->getBlankItemNum(1), 1);
}

TEST_F(ItemMgrTest, LoadFiltersByPartGroup) {
    record(0, 1, ITEM::WEAPON);
    record(0, 2, ITEM::HELMET);
    record(0, 3, ITEM::BOOTS);
    record(0, 4, ITEM::RING);
    // This necklace belongs to hero 1 and would show up under filter -1 if a load mixed heroes.
    record(1, 1, ITEM::NECKLACES);
    // Parts are listed in item-number order: 0 weapon, 1 helmet, 4 boots, 5 ring. Filter 1 keeps
    // the weapon, 2 the helmet and boots, 3 the ring, while -1 and 7 both let all four through.
    struct Case { int filter; std::vector<int> parts; } cases[] = {
        {1, {0}}, {2, {1, 4}}, {3, {5}}, {-1, {0, 1, 4, 5}}, {7, {0, 1, 4, 5}}};
    for (const Case& c : cases) {
        im->loadItemData(0, c.filter);
        std::vector<int> got;
        for (C_ITEM* i : im->getItemArrary()) got.push_back(i->eType);
        EXPECT_EQ(got, c.parts) << "filter " << c.filter;
    }
}

// A view switch narrows the list in memory exactly as a load would, and reads the records when
// the memory cannot stand for them: a narrower last load, a record added or removed behind the
// list's back, another hero.
TEST_F(ItemMgrTest, NarrowingInMemoryGivesWhatALoadGivesAndLoadsWhenItCannot) {
    // Number 3 is written before 1 and 2, so the expected 1, 2, 3, 4 follows the item numbers and
    // not the order of writing.
    record(0, 3, ITEM::BOOTS);
    record(0, 1, ITEM::WEAPON);
    record(0, 2, ITEM::HELMET);
    record(0, 4, ITEM::RING);
    auto numbers = [&] {
        std::vector<int> got;
        for (C_ITEM* i : im->getItemArrary()) got.push_back(i->nItemNum);
        return got;
    };
    im->loadItemData(0, -1);
    im->sortItemData(ITEM::SORT_DEFAULT);
    // The address is kept because an equal unique number would not prove that the object itself
    // survived.
    C_ITEM* helmet = im->getItemFromUniqueNum(1002);
    im->narrowItemData(0, 7);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4})) << "the load's order, not the sort's";
    EXPECT_EQ(im->getItemFromUniqueNum(1002), helmet) << "no record read: the same objects";
    im->narrowItemData(0, 2);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3}));
    EXPECT_EQ(im->getItemFromUniqueNum(1002), helmet);
    im->narrowItemData(0, -1);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3, 4})) << "widening reads the records the list lacks";
    EXPECT_EQ(im->getItemFromUniqueNum(1002), helmet) << "and keeps the items it holds";

    // Another item under a held number is read, the held one goes.
    C_ITEM other;
    // The key cha_01_item_2 stays the same while unique number and part change. A check by item
    // number alone would leave the old helmet in the list.
    other.nItemNum = 2;
    other.nUniqueNum = 77;
    other.eType = ITEM::ARMOR;
    other.saveItem(0, false);
    im->narrowItemData(0, 2);
    EXPECT_EQ(numbers(), (std::vector<int>{2, 3}));
    EXPECT_EQ(im->getItemFromUniqueNum(1002), nullptr);
    ASSERT_NE(im->getItemFromUniqueNum(77), nullptr);
    EXPECT_EQ(im->getItemFromUniqueNum(77)->eType, ITEM::ARMOR);
    // Puts the helmet back and widens the list, so the next cases start again from the four first
    // records.
    record(0, 2, ITEM::HELMET);
    im->narrowItemData(0, -1);

    record(0, 5, ITEM::WEAPON);  // written without the list knowing
    im->narrowItemData(0, 1);
    EXPECT_EQ(numbers(), (std::vector<int>{1, 5}));
    // Loads in full again, so that the list still holds number 1 when its record goes.
    im->loadItemData(0, -1);
    json()->setRemoveForKey(C_ITEM::recordKey(0, 1).c_str(), false);  // gone behind its back
    im->narrowItemData(0, 1);
    EXPECT_EQ(numbers(), (std::vector<int>{5}));
    im->loadItemData(0, -1);
    im->narrowItemData(1, -1);
    EXPECT_TRUE(numbers().empty()) << "another hero's records";
}

// A load takes each record it read before from memory while the store holds it unchanged, and
// reads it again after any change that reaches it: written by another path, removed, a save
// read back over an unsaved change, another store.
TEST_F(ItemMgrTest, ALoadReadsAgainEveryRecordTheStoreChanged) {
    record(0, 1, ITEM::WEAPON, 5);
    record(0, 2, ITEM::HELMET, 6);
    // The file has to hold levels 5 and 6, because readJson() below goes back to it.
    json()->flush();
    auto levels = [&] {
        std::vector<int> got;
        for (C_ITEM* i : im->getItemArrary()) got.push_back(i->nLv);
        return got;
    };
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{5, 6}));
    C_ITEM* weapon = im->getItemFromUniqueNum(1001);
    weapon->nLv = 40;  // changed in memory, never saved: a load gives the record back
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{5, 6}));
    EXPECT_EQ(im->getItemFromUniqueNum(1001), weapon) << "the same object, refilled";

    // Changes a copy of the JSON and puts it back under the same key, so no item object and no
    // manager call takes part in the write.
    Json::Value edited = json()->getArrayForKey(C_ITEM::recordKey(0, 2).c_str());
    edited["nLv"] = 9;
    json()->setArrayForKey(C_ITEM::recordKey(0, 2).c_str(), edited, false);
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{5, 9})) << "written past the manager";

    json()->readJson(false);  // the unsaved edit is gone
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{5, 6}));

    json()->setRemoveForKey(C_ITEM::recordKey(0, 1).c_str(), true);
    im->loadItemData(0, 2);
    EXPECT_EQ(levels(), (std::vector<int>{6}));
    // Number 1 returns with level 11. The level 5 read earlier under the same key must not come
    // back.
    record(0, 1, ITEM::WEAPON, 11);
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{11, 6}));
    im->loadItemData(1, -1);
    EXPECT_TRUE(levels().empty()) << "another hero's records";
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{11, 6}));

    // The flush must come before the release: the new store starts from the file, and without it
    // the weapon's level 11 would be lost.
    json()->flush();
    C_JSON_MGR::release();
    C_JSON_MGR::init()->readJson(false);
    // Removing the helmet in the new store makes the two stores differ. Records remembered from
    // the old one would still give two levels.
    json()->setRemoveForKey(C_ITEM::recordKey(0, 2).c_str(), false);
    im->loadItemData(0, -1);
    EXPECT_EQ(levels(), (std::vector<int>{11})) << "a new store";
}

// Items 4, 5 and 2 are equipped and lead, weapons before the ring. Items 4 and 5 tie on part and
// level and stay in number order. The unequipped weapons follow with the higher level first, 3 at
// level 12 and then 1 at level 10.
TEST_F(ItemMgrTest, DefaultSortPutsEquippedFirstThenPartAndLevel) {
    record(0, 1, ITEM::WEAPON, 10);
    record(0, 2, ITEM::RING, 5, true);
    record(0, 3, ITEM::WEAPON, 12);
    record(0, 4, ITEM::WEAPON, 12, true);
    record(0, 5, ITEM::WEAPON, 12, true);
    im->loadItemData(0, -1);
    im->sortItemData(ITEM::SORT_DEFAULT);
    std::vector<int> order;
    for (C_ITEM* i : im->getItemArrary()) order.push_back(i->nItemNum);
    EXPECT_EQ(order, (std::vector<int>{4, 5, 2, 3, 1}));
    for (int t : {0, 1, 2, 3, 4, 5}) {
        im->sortItemData(t);
        EXPECT_EQ(im->getItemCountMax(), 5) << t;
    }
    // Sorting by part gives equipped items no lead: the equipped ring ends up last, and the level
    // 10 weapon comes before those of level 12.
    im->sortItemData(ITEM::SORT_PART);
    EXPECT_EQ(im->getItem(0)->nLv, 10);
    EXPECT_EQ(im->getItem(4)->eType, ITEM::RING);
}

// A value counts when its item is equipped and the value is above zero. The basic 500 is taken and
// the option of -20 is skipped, so the sum is 500 and not 480.
TEST_F(ItemMgrTest, EquippedStatSumSkipsValuesAtOrBelowZero) {
    im->loadItemData(0, -1);
    C_ITEM* h = im->createCraftItem(0, ITEM::HELMET, 3, 0);
    ASSERT_NE(h, nullptr);
    h->isEquipment = true;
    h->nBasicType_1 = h->nBasicType_3 = NAMEINFO::E_ITEM_STAT_NONE;
    h->nBasicType_2 = NAMEINFO::HP;
    h->fBasicValue_2 = 500;
    h->nOptionType_2 = NAMEINFO::HP;
    h->fOptionValue_2 = -20;
    EXPECT_DOUBLE_EQ(im->getEquipmentStatPoint(NAMEINFO::HP), 500);
    h->isEquipment = false;
    EXPECT_DOUBLE_EQ(im->getEquipmentStatPoint(NAMEINFO::HP), 0);
}

TEST_F(ItemMgrTest, ScoreWeighsStatKinds) {
    C_ITEM* i = C_ITEM::create();
    // The score is the value times a weight for its kind: 1 for ATK_MIN, 1/40 for HP (400 gives
    // 10), 100 for DEF, 5000 for DIE and HP_RES. A slot with no kind still weighs 100, so 2 gives
    // 200.
    struct Case { NAMEINFO::E_ITEM_STAT kind; double value, score; } cases[] = {
        {NAMEINFO::ATK_MIN, 50, 50},  {NAMEINFO::HP, 400, 10},   {NAMEINFO::DIE, 0.5, 2500},
        {NAMEINFO::HP_RES, 1, 5000},  {NAMEINFO::DEF, 3, 300},   {NAMEINFO::E_ITEM_STAT_NONE, 2, 200}};
    for (const Case& c : cases) {
        *i = C_ITEM();
        i->nBasicType_1 = c.kind;
        i->fBasicValue_1 = c.value;
        EXPECT_DOUBLE_EQ(C_ITEM_MGR::getAttackPowerOfItem(i), c.score) << c.kind;
    }
    *i = C_ITEM();
    // Basic and option slots add up: 50 for ATK_MIN plus 400 / 40 for HP makes 60.
    i->nBasicType_1 = NAMEINFO::ATK_MIN;
    i->fBasicValue_1 = 50;
    i->nOptionType_2 = NAMEINFO::HP;
    i->fOptionValue_2 = 400;
    EXPECT_DOUBLE_EQ(C_ITEM_MGR::getAttackPowerOfItem(i), 60);
    delete i;
}

TEST_F(ItemMgrTest, AutoEquipTakesTheFirstBestAndNeverAZeroScore) {
    for (int n : {1, 2, 3}) record(0, n, ITEM::WEAPON);
    im->loadItemData(0, -1);
    const int tutorial = dm->getQuest_Tutorial_Value(17);
    // The three weapons carry no stats and score 0, so none is chosen although the part has
    // candidates.
    EXPECT_FALSE(im->setAutoEquip(ITEM::WEAPON));
    EXPECT_EQ(im->getEquipmentItem(ITEM::WEAPON), nullptr);
    EXPECT_GE(dm->getQuest_Tutorial_Value(17), tutorial);

    im->getItem(0)->fBasicValue_1 = 5;
    im->getItem(0)->nBasicType_1 = NAMEINFO::ATK_MIN;
    // Both get the same kind and value, so the tie shows that the earlier one, index 1, wins.
    for (int k : {1, 2}) {
        im->getItem(k)->nBasicType_1 = NAMEINFO::ATK_MAX;
        im->getItem(k)->fBasicValue_1 = 9;
        im->getItem(k)->isNew = true;
    }
    // The weaker weapon starts out worn, so the call also has to take it off.
    im->getItem(0)->isEquipment = true;
    EXPECT_TRUE(im->setAutoEquip(ITEM::WEAPON));
    EXPECT_EQ(im->getEquipmentItem(ITEM::WEAPON), im->getItem(1));
    EXPECT_FALSE(im->getItem(0)->isEquipment);
    EXPECT_FALSE(im->getItem(1)->isNew);
    // Index 1 holds item number 2, hence the key. Equipping updates the record as well as the
    // object.
    EXPECT_TRUE(json()->userDataObject()["cha_01_item_2"]["isEquipment"].asBool());
}

TEST_F(ItemMgrTest, RowMigrationMovesEachFortyRowsByTen) {
    // The expected rows match from + (from - 1) / 40 * 10 in whole numbers: 40 stays, 41 becomes
    // 51, 80 becomes 90 and 81 becomes 101.
    struct Case { int from, to; } cases[] = {{1, 1}, {40, 40}, {41, 51}, {80, 90}, {81, 101}};
    int n = 1;
    for (const Case& c : cases) {
        C_ITEM* i = C_ITEM::create();
        i->nItemNum = n++;
        i->nNum = c.from;
        i->saveItem(0, false);
        delete i;
    }
    im->loadItemData(0, -1);
    im->updateItemNumOnce();
    // The second load shows that the new rows reached the records. Item numbers follow the case
    // order, so index k is case k.
    im->loadItemData(0, -1);
    for (size_t k = 0; k < std::size(cases); ++k) EXPECT_EQ(im->getItem(static_cast<int>(k))->nNum, cases[k].to);
}

TEST_F(ItemMgrTest, RemoveTakesTheItemOutAndDeletesItsRecord) {
    for (int n : {1, 2, 3}) record(0, n, ITEM::WEAPON);
    im->loadItemData(0, -1);
    C_ITEM* second = im->getItem(1);
    // Removal takes the item off the list and deletes its record but does not free the object. The
    // caller owns it from here, and the test deletes it below.
    im->removeItem(second);
    EXPECT_EQ(im->getItemCountMax(), 2);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_2"));
    EXPECT_EQ(im->getItemFromUniqueNum(1002), nullptr);
    EXPECT_NE(im->getItemFromUniqueNum(1003), nullptr);
    // An item that the list does not hold is ignored, and the count stays at 2.
    C_ITEM stranger;
    im->removeItem(&stranger);
    EXPECT_EQ(im->getItemCountMax(), 2);
    delete second;
    // An index below 0 or at the count gives null instead of an item.
    EXPECT_EQ(im->getItem(-1), nullptr);
    EXPECT_EQ(im->getItem(2), nullptr);
}

TEST_F(ItemMgrTest, CommitGivesEachFindItsOwnNumberAndStopsWhenFull) {
    dm->setInventoryMax(0, 0);
    const int max = dm->getInventoryMax(0);
    // Leaves two free numbers, max - 1 and max, for three finds.
    for (int n = 1; n <= max - 2; ++n) record(0, n, ITEM::WEAPON);
    for (int k = 0; k < 3; ++k) im->createItemInfinity(0, 0, 1, 10, false);
    ASSERT_EQ(im->getInGameItemCountMax(), 3);
    // The first two finds take the free numbers. For the third the search has only 0 left to give,
    // and that must not become a record named cha_01_item_0.
    im->saveInGameDataAll();
    const Json::Value& root = json()->userDataObject();
    EXPECT_TRUE(root.isMember(C_ITEM::recordKey(0, max - 1)));
    EXPECT_TRUE(root.isMember(C_ITEM::recordKey(0, max)));
    EXPECT_FALSE(root.isMember("cha_01_item_0"));
    im->removeInGameDataAll();
    EXPECT_EQ(im->getInGameItemCountMax(), 0);
}

}  // namespace
}  // namespace items_test
