// Rune records, the rune manager and rune generation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

// Fixture for the rune tests. SetUp replaces the three rune tables with small computed ones, so an
// expected price, level or rolled value can be worked out from its row number, kind and grade.
class StoneTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        std::vector<Row> stone;
        // Level is the row number plus one and price is 100 times the row, so row 13 gives level
        // 14 and price 1300. The last two cells set the refine value: a low end of 5 and a spread
        // of 3, giving 5 to 7.
        for (int r = 1; r <= 25; ++r) stone.push_back({std::to_string(r), "x", "0", std::to_string(r + 1), "3",
                                                        std::to_string(100 * r), "rune_01.png", "5", "3"});
        setTable("stone", stone);
        std::vector<Row> basic, option;
        for (int k = 1; k <= 27; ++k) {
            Row b(13, "0"), o(13, "0");
            for (int g = 0; g < 5; ++g) {
                // Each grade owns a pair of columns, low end then high end, starting at column 3.
                // Grade 2 reads columns 7 and 8, here 12 and 22, so a basic value rolls from 12 to
                // 21: the high end itself is not reached.
                b[g * 2 + 3] = std::to_string(10 + g);
                b[g * 2 + 4] = std::to_string(20 + g);
                // Kinds 9, 16 and 17 get a fractional range because their options roll in
                // hundredths; the other kinds get 2 to 7 and roll whole numbers.
                o[g * 2 + 3] = k == 16 || k == 9 || k == 17 ? "0.5" : "2";
                o[g * 2 + 4] = k == 16 || k == 9 || k == 17 ? "1.5" : "7";
            }
            basic.push_back(b);
            option.push_back(o);
        }
        setTable("stone_basic", basic);
        setTable("stone_option", option);
    }
    // Writes a rune straight to its record and leaves the manager's list as it was, so a test has
    // to call loadStoneData before it can see the rune. The object is deleted here and the result
    // is always null; fetch the rune through the manager instead.
    C_STONE* saved(int num, int type, bool equipped = false) {
        C_STONE* s = C_STONE::create();
        s->nStoneNum = num;
        s->nStoneUniqueNum = 900 + num;
        s->eType = type;
        s->isEquipment = equipped;
        s->isMainEquipment = true;
        s->saveStone(false);
        delete s;
        return nullptr;
    }
};

TEST_F(StoneTest, RecordRoundTripsEveryMemberButTheMainFlag) {
    C_STONE* a = C_STONE::create();
    a->nStoneUniqueNum = 5;
    a->nStoneNum = 9;
    a->isMainEquipment = true;
    a->isEquipment = a->isNew = a->isUpgrade = true;
    a->isSelect = a->isSale = false;
    a->eType = 3;
    a->nNum = 13;
    a->nLv = 20;
    a->eGrade = 2;
    a->nStar = 4;
    a->nEnhance = 1;
    // Each array gets its own multiplier, so a member written or read under a neighbour's key
    // shows up in the comparison below.
    for (int i = 0; i < 4; ++i) {
        a->nBasicType[i] = i + 1;
        a->fBasicValue[i] = 1.5 * i;
        a->fBasicValueBackup[i] = 2.5 * i;
        a->nOptionType[i] = i + 20;
        a->fOptionValue[i] = 0.25 * i;
        a->fOptionValueBackup[i] = 0.75 * i;
    }
    a->fPrice = 99.5;
    a->fRefineStoneValue = 6;
    a->saveStone(true);
    json()->readJson(false);
    const Json::Value rec = json()->userDataObject()["cha_01_stone_9"];
    ASSERT_EQ(rec.size(), 44u) << "exactly the record's members";
    // The value set was a whole 6, yet it has to be stored as a real number, not as an integer.
    EXPECT_EQ(rec["fRefineStoneValue"].type(), Json::realValue);
    C_STONE* b = C_STONE::create();
    b->fromJson(rec);
    EXPECT_FALSE(b->isMainEquipment);
    // The main flag is not carried by the record and comes back false, so it is set by hand before
    // the two objects are compared.
    b->isMainEquipment = true;
    EXPECT_EQ(b->toJson(), a->toJson());
    delete a;
    delete b;
}

TEST_F(StoneTest, LoadFiltersBlankNumbersAndLimits) {
    saved(1, 1);
    saved(3, 2);
    saved(dm->getStoneInventoryMax() + 1, 2);
    // Numbers 1 and 3 are taken, so the lowest free one is 2.
    EXPECT_EQ(sm->getBlankStoneNum(), 2);
    EXPECT_EQ(sm->getBlankStoneCount(), dm->getStoneInventoryMax() - 2) << "a record past the size takes no place";
    sm->loadStoneData(2);
    // Only rune 3 is listed: rune 1 has another type, and the third record has the right type but
    // a number past the inventory size. Type 0 below loads every type, still without that third
    // record.
    ASSERT_EQ(sm->getStoneCountMax(), 1);
    EXPECT_EQ(sm->getStone(0)->eType, 2);
    sm->loadStoneData(0);
    EXPECT_EQ(sm->getStoneCountMax(), 2);
    // saved() sets the main flag on each rune, but the flag is lost with the record, so no main
    // rune is found after a load.
    EXPECT_EQ(sm->getEquipmentMainStone(), nullptr);
    EXPECT_EQ(sm->getStone(5), nullptr);
}

TEST_F(StoneTest, RemoveLeavesAnEmptyEntryUntilTheNextLoad) {
    saved(1, 1);
    saved(2, 2);
    sm->loadStoneData(0);
    sm->removeStone(sm->getStone(0));
    // The count still includes the emptied entry, so code that walks the list by index must expect
    // null until the next load. The record itself is gone at once.
    EXPECT_EQ(sm->getStoneCountMax(), 2);
    EXPECT_EQ(sm->getStone(0), nullptr);
    EXPECT_EQ(sm->getStone()->eType, 2);
    json()->readJson(false);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_stone_1"));
    sm->sortStoneData(2);
    EXPECT_NE(sm->getStone(0), nullptr);
    sm->loadStoneData(0);
    EXPECT_EQ(sm->getStoneCountMax(), 1);
}

TEST_F(StoneTest, AttackPowerAndAutoEquip) {
    C_STONE* s = C_STONE::create();
    const int bk[4] = {1, 2, 3, 10}, ok[4] = {7, 8, 17, 26};
    const double bv[4] = {100, 150, 20, 800}, ov[4] = {2, 3, 1.5, 4};
    for (int i = 0; i < 4; ++i) {
        s->nBasicType[i] = bk[i];
        s->fBasicValue[i] = bv[i];
        s->nOptionType[i] = ok[i];
        s->fOptionValue[i] = ov[i];
    }
    EXPECT_DOUBLE_EQ(C_STONE_MGR::getAttackPowerOfStone(s), 8690);
    delete s;

    saved(1, 4, true);
    saved(2, 4);
    sm->loadStoneData(0);
    // Neither rune has any stats yet, so nothing qualifies: the call returns false and the slot
    // ends up empty, although rune 1 was worn when loaded.
    EXPECT_FALSE(sm->setAutoEquip(4));
    EXPECT_EQ(sm->getEquipmentStone(4), nullptr);
    sm->getStone(1)->nBasicType[0] = 1;
    sm->getStone(1)->fBasicValue[0] = 3;
    sm->getStone(1)->isNew = true;
    EXPECT_TRUE(sm->setAutoEquip(4));
    EXPECT_EQ(sm->getEquipmentStone(4), sm->getStone(1));
    EXPECT_FALSE(sm->getStone(1)->isNew);
}

TEST_F(StoneTest, StatSumsSkipUnequippedAndNonPositive) {
    saved(1, 1, true);
    saved(2, 1, false);
    sm->loadStoneData(0);
    sm->getStone(0)->nBasicType[0] = 10;
    sm->getStone(0)->fBasicValue[0] = 50;
    sm->getStone(0)->nOptionType[1] = 10;
    sm->getStone(0)->fOptionValue[1] = -4;
    sm->getStone(1)->nBasicType[0] = 10;
    sm->getStone(1)->fBasicValue[0] = 70;
    // Only the worn rune's 50 counts; the 70 belongs to a rune that is not worn. The worn rune's
    // option of -4 is left out of the sum, not subtracted, which gives 0.
    EXPECT_DOUBLE_EQ(sm->getEquipmentBasicStatPoint(10), 50);
    EXPECT_DOUBLE_EQ(sm->getEquipmentOptionStatPoint(10), 0);
}

TEST_F(StoneTest, CraftedRuneFromItsRowWithExactRolls) {
    const int count = dm->getStoneTotalCount(2);
    const std::vector<int> r = rolls(13, 12);
    // Rune 3 of grade 2 comes from row 2 * 5 + 3 = 13 of the stone table.
    C_STONE* s = sm->createCraftStone(3, 2);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->nNum, 13);
    EXPECT_EQ(s->nLv, 14);
    EXPECT_DOUBLE_EQ(s->fPrice, 1300);
    // The order of the draws matters: the first is the refine value, then a basic and an option
    // value alternate for the four slots, using r[0] to r[8]. An extra or reordered draw in rune
    // generation breaks these expectations.
    EXPECT_DOUBLE_EQ(s->fRefineStoneValue, r[0] % 3 + 5);
    const int bk[4] = {1, 2, 3, 10}, ok[4] = {4, 5, 6, 23};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s->nBasicType[i], bk[i]);
        EXPECT_EQ(s->nOptionType[i], ok[i]);
        EXPECT_DOUBLE_EQ(s->fBasicValue[i], 12 + r[1 + 2 * i] % 10);
        EXPECT_DOUBLE_EQ(s->fOptionValue[i], 2 + r[2 + 2 * i] % 5);
        EXPECT_DOUBLE_EQ(s->fOptionValueBackup[i], s->fOptionValue[i]);
    }
    EXPECT_EQ(dm->getStoneTotalCount(2), count + 1);
    EXPECT_TRUE(s->isNew);
    EXPECT_FALSE(s->isReset);
    EXPECT_TRUE(store::getIsRune());
    json()->readJson(false);
    EXPECT_TRUE(json()->userDataObject().isMember("cha_01_stone_1"));
}

TEST_F(StoneTest, FractionalOptionsRollInHundredths) {
    const std::vector<int> r = rolls(21, 12);
    C_STONE* s = sm->createGachaStone(4, 0);  // options 16, 18, 21, 25
    // The spread of 1.0 becomes 100 steps, so the remainder 0 to 99 gives 0.50 to about 1.49. The
    // product is taken in float and then widened, as 0.01f is not exactly 0.01.
    EXPECT_NEAR(s->fOptionValue[0], 0.5 + static_cast<double>(static_cast<float>(r[2] % 100) * 0.01f), 1e-12);
    EXPECT_GE(s->fOptionValue[0], 0.5);
    EXPECT_LT(s->fOptionValue[0], 1.5);
    EXPECT_EQ(s->fOptionValue[1], std::trunc(s->fOptionValue[1]));
}

TEST_F(StoneTest, EmptyRangesGiveTheLowEnd) {
    // Low and high ends are equal here, so the spread is zero; generation has to return the low
    // end without taking a remainder by zero.
    setTable("stone_basic", filled(27, 13, "6"));
    setTable("stone_option", filled(27, 13, "0.5"));
    auto stone = filled(25, 9, "0");
    setTable("stone", stone);
    C_STONE* s = sm->createGachaStone(5, 1);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(s->fBasicValue[i], 6);
    EXPECT_DOUBLE_EQ(s->fOptionValue[0], 0.5);  // kind 9, fractional
    EXPECT_DOUBLE_EQ(s->fOptionValue[1], 0.0);  // kind 12: whole numbers, trunc(0.5) = 0
    EXPECT_DOUBLE_EQ(s->fRefineStoneValue, 0);
}

TEST_F(StoneTest, ResetRerollsKindsTheRuneHas) {
    C_STONE* s = sm->createGachaStone(1, 0);
    // A kind of 0 marks an empty option slot. The 42 is a marker that must survive, showing that
    // the reset skips such slots; the other slots keep their kind and only roll a new value.
    s->nOptionType[2] = 0;
    s->fOptionValue[2] = 42;
    s->isNew = false;
    sm->resetStoneOption(s);
    EXPECT_TRUE(s->isReset);
    EXPECT_TRUE(s->isNew);
    EXPECT_DOUBLE_EQ(s->fOptionValue[2], 42);
    EXPECT_EQ(s->nOptionType[0], 7);
    json()->readJson(false);
    EXPECT_TRUE(json()->userDataObject()["cha_01_stone_1"]["isReset"].asBool());
}

TEST_F(StoneTest, FullRuneInventoryMakesNothing) {
    for (int n = 1; n <= dm->getStoneInventoryMax(); ++n) saved(n, 1);
    // 0 means that no number is free. Creation has to stop on it, or it would write a record
    // numbered 0, which the last check rules out.
    EXPECT_EQ(sm->getBlankStoneNum(), 0);
    EXPECT_EQ(sm->getBlankStoneCount(), 0);
    EXPECT_EQ(sm->createCraftStone(1, 0), nullptr);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_stone_0"));
}

// A screen's refresh keeps the runes in memory while they are every record, and reads the records
// again when anything behind the list differs.
TEST_F(StoneTest, RefreshKeepsTheRunesInMemoryOnlyWhileTheyAreEveryRecord) {
    struct Case {
        const char* what;
        std::function<void()> behind;
        bool kept;
        int count;
    } cases[] = {
        {"nothing changed", [] {}, true, 3},
        {"a rune made through the manager", [this] { sm->createGachaStone(2, 0); }, true, 4},
        {"a sold rune's entry", [this] { sm->removeStone(sm->getStone(2)); }, true, 2},
        {"a record written behind the list", [this] { saved(7, 2); }, false, 4},
        {"a record deleted behind the list",
         [this] { json()->setRemoveForKey(C_STONE::recordKey(2).c_str(), false); }, false, 2},
        {"another rune under a listed number",
         [] {
             // The record count and the number 1 both still match the list; only the unique number
             // differs, 555 instead of 901. A refresh that compared just counts or numbers would
             // wrongly keep the old rune.
             C_STONE other;
             other.nStoneNum = 1;
             other.nStoneUniqueNum = 555;
             other.saveStone(false);
         },
         false, 3},
        {"a one-type load", [this] { sm->loadStoneData(3); }, false, 3},
    };
    for (const Case& c : cases) {
        // Rebuilds the fixture for each case. The first TearDown pairs with the SetUp that gtest
        // ran, and the last SetUp with gtest's closing TearDown.
        TearDown();
        SetUp();
        // Saved out of order on purpose, so that the order check below cannot pass merely because
        // the list follows the order of saving.
        saved(3, 3);
        saved(1, 1);
        saved(2, 5, true);
        sm->loadStoneData(0);
        C_STONE* first = sm->getStone(0);
        c.behind();
        sm->refreshStoneData();
        EXPECT_EQ(sm->getStoneCountMax(), c.count) << c.what;
        // The same pointer means that the list was kept, a different one that the records were
        // read again. The old pointer is only compared, never followed.
        EXPECT_EQ(sm->getStone(0) == first, c.kept) << c.what;
        for (int i = 1; i < sm->getStoneCountMax(); ++i) {
            ASSERT_NE(sm->getStone(i), nullptr) << c.what;
            EXPECT_LT(sm->getStone(i - 1)->nStoneNum, sm->getStone(i)->nStoneNum) << c.what << ": record order";
        }
    }
}

TEST_F(StoneTest, ATabsViewFiltersAndSortsWithoutTouchingTheList) {
    saved(1, 3);
    saved(2, 1);
    saved(3, 5, true);
    saved(4, 1, true);
    sm->loadStoneData(0);
    auto numbers = [](const std::vector<C_STONE*>& v) {
        std::vector<int> n;
        for (const C_STONE* s : v) n.push_back(s->nStoneNum);
        return n;
    };
    // Worn runes 4 (type 1) and 3 (type 5) lead, then unworn 2 (type 1) and 1 (type 3); the type
    // orders runes within each group.
    EXPECT_EQ(numbers(sm->sortedView(0, 2)), (std::vector<int>{4, 3, 2, 1})) << "worn first, then by type";
    EXPECT_EQ(numbers(sm->sortedView(1, 2)), (std::vector<int>{4, 2}));
    EXPECT_TRUE(sm->sortedView(4, 2).empty());
    EXPECT_EQ(sm->getStone(0)->nStoneNum, 1) << "the list keeps its order";
}

TEST_F(StoneTest, AutoEquipSavesTheRuneItTakesOff) {
    saved(1, 4, true);
    saved(2, 4);
    sm->loadStoneData(0);
    sm->getStone(1)->fBasicValue[0] = 3;
    sm->getStone(1)->nBasicType[0] = 1;
    ASSERT_TRUE(sm->setAutoEquip(4));
    // Loading again drops what memory held, so the checks below see only what was saved. Had just
    // the new rune been written, rune 1 would come back worn as well.
    sm->loadStoneData(0);
    EXPECT_FALSE(sm->getStone(0)->isEquipment) << "the record says what memory said";
    EXPECT_TRUE(sm->getStone(1)->isEquipment);
}

TEST_F(StoneTest, SortPutsEquippedFirst) {
    saved(1, 3);
    saved(2, 1);
    saved(3, 5, true);
    sm->loadStoneData(0);
    sm->sortStoneData(2);
    EXPECT_EQ(sm->getStone(0)->eType, 5);
    EXPECT_EQ(sm->getStone(1)->eType, 1);
    EXPECT_EQ(sm->getStone(2)->eType, 3);
    sm->sortStoneData(1);
    EXPECT_EQ(sm->getStoneCountMax(), 3);
}

}  // namespace
}  // namespace items_test
