/*
 * Checks how an item becomes a JSON record and comes back, and how enhancing and waking change its
 * stats. The record tests compare whole records, so a member that is lost, retyped or changed by
 * accident shows up. The enhancement tests put small chance, bonus and cost tables in place and
 * then look at the item, the roll balance and the store after each attempt. Most chances are 0 or
 * 1000 out of 1000, which makes the outcome certain; where the roll itself matters, a fitting seed
 * is searched and locked.
 */
#include "items/C_ITEM.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

class ItemRecordTest : public ItemsFixture {};

// Fills the record's members with known values, mostly distinct, so a mix-up between them shows.
// The caller owns the item and deletes it.
C_ITEM* fullItem() {
    C_ITEM* i = C_ITEM::create();
    i->nUniqueNum = 77;
    i->nItemNum = 12;
    i->nCharacterType = 1;
    i->isEquipment = true;
    i->isNew = true;
    i->isSelect = false;
    i->isEnhance = false;
    i->isCompose = false;
    i->isDecompose = false;
    i->isUpgrade = true;
    i->isCount = true;
    i->isSale = false;
    i->eType = ITEM::GLOVE;
    i->nNum = 62;
    i->nLv = 37;
    i->eGrade = ITEM::GRADE_5;
    i->nStar = 4;
    i->nEnhance = 11;
    i->nCount = 3;
    // Slots count from 1 to 4. Kinds 11 to 14 and 21 to 24 lie within the range a load accepts,
    // and the fractions are exact in binary, so plain equality holds after a round trip.
    for (int p = 1; p <= 4; ++p) {
        i->basicType(p) = static_cast<NAMEINFO::E_ITEM_STAT>(p + 10);
        i->basicValue(p) = 100.25 + p;
        i->basicBackup(p) = 90.5 + p;
        i->optionType(p) = static_cast<NAMEINFO::E_ITEM_STAT>(p + 20);
        i->optionValue(p) = 1.125 * p;
        i->optionBackup(p) = 1.0625 * p;
    }
    i->fPrice = 1234.5;
    i->fRefineStoneValue = 7.5;
    return i;
}

// The hero index starts at 0 but the key counts from one with two digits. The item number is not
// padded: hero 0 and item 7 give cha_01_item_7.
TEST_F(ItemRecordTest, KeysNumberHeroesFromOne) {
    EXPECT_EQ(C_ITEM::recordKey(0, 12), "cha_01_item_12");
    EXPECT_EQ(C_ITEM::recordKey(1, 12), "cha_02_item_12");
    EXPECT_EQ(C_ITEM::recordKey(0, 7), "cha_01_item_7");
}

TEST_F(ItemRecordTest, RecordKeepsAllMembersWithTheirJsonTypes) {
    C_ITEM* a = fullItem();
    // Saved with true because readJson() replaces what the store holds with the file, and the
    // record has to be in it.
    a->saveItem(1, true);
    json()->readJson(false);
    const Json::Value rec = json()->userDataObject()["cha_02_item_12"];
    ASSERT_TRUE(rec.isObject());
    // The sum is 3 numbers for identity and hero, 9 flags, 7 members from eType to nCount, 24 for
    // the slots (six members for each of four) and 2 single values. Adding a member to the record
    // changes this count.
    EXPECT_EQ(rec.size(), 45u) << "exactly the record's members";
    // The start of a name fixes its JSON type: "is" for booleans, "f" for reals, the rest whole
    // numbers. A parsed whole number may be signed or unsigned, so both pass.
    for (const std::string& k : rec.getMemberNames()) {
        const Json::ValueType t = rec[k].type();
        if (k.rfind("is", 0) == 0) EXPECT_EQ(t, Json::booleanValue) << k;
        else if (k[0] == 'f') EXPECT_EQ(t, Json::realValue) << k;
        else EXPECT_TRUE(t == Json::intValue || t == Json::uintValue) << k;
    }
    C_ITEM* b = C_ITEM::create();
    b->fromJson(rec);
    EXPECT_EQ(b->toJson(), a->toJson());
    // Looks at the field itself, 3.1875, since two equal toJson() results would also come from
    // members swapped in both directions.
    EXPECT_EQ(b->fOptionValueBackup_3, 1.0625 * 3);
    delete a;
    delete b;
}

TEST_F(ItemRecordTest, MissingMembersReadAsZero) {
    C_ITEM* b = C_ITEM::create();
    Json::Value partial(Json::objectValue);
    partial["nLv"] = 9;
    b->fromJson(partial);
    EXPECT_EQ(b->nLv, 9);
    EXPECT_FALSE(b->isSelect);
    EXPECT_FALSE(b->isSale);
    // A missing part reads as 0, which is a real part, and not as the 10 that an out-of-range
    // number turns into.
    EXPECT_EQ(b->eType, 0);
    EXPECT_EQ(b->fPrice, 0.0);
    delete b;
}

TEST_F(ItemRecordTest, StoredNumbersThatNameNoPartGradeOrStatLoadAsTheDefaultWithOneLogLine) {
    // The cases sit on the upper edges: part 10, grade 7 and stat kind 27 still load as they
    // stand, while 11, 8 and 28 fall back to 10, 1 and 0. Negative parts and grades fall back too.
    struct Case {
        const char* member;
        int stored;
        const char* logged;  // nullptr: the number is a value and loads as it stands
    } cases[] = {
        {"eType", 77, "item part 77 is out of range; 10 used"},
        {"eType", -1, "item part -1 is out of range; 10 used"},
        {"eType", 8, nullptr},
        {"eType", 11, "item part 11 is out of range; 10 used"},
        {"eType", 10, nullptr},
        {"eType", 7, nullptr},
        {"eGrade", 8, "item grade 8 is out of range; 1 used"},
        {"eGrade", -3, "item grade -3 is out of range; 1 used"},
        {"eGrade", 7, nullptr},
        {"nBasicType_2", 4000, "item stat kind 4000 is out of range; 0 used"},
        {"nOptionType_1", 28, "item stat kind 28 is out of range; 0 used"},
        {"nOptionType_1", 27, nullptr},
    };
    C_ITEM* a = fullItem();
    const Json::Value good = a->toJson();
    delete a;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.member) + " " + std::to_string(c.stored));
        // Each case spoils one member of a fresh copy, so a difference in the result can come from
        // that member alone.
        Json::Value rec = good;
        rec[c.member] = c.stored;
        eng::LogCapture::instance().clear();
        C_ITEM* b = C_ITEM::create();
        b->fromJson(rec);
        const Json::Value back = b->toJson();
        delete b;
        if (!c.logged) {
            EXPECT_EQ(back[c.member].asInt(), c.stored);
            EXPECT_TRUE(eng::LogCapture::instance().lines().empty());
            continue;
        }
        EXPECT_EQ(eng::LogCapture::instance().lines().size(), 1u);
        EXPECT_TRUE(eng::LogCapture::instance().contains(c.logged));
        Json::Value expected = good;
        // The member's name picks the expected default: no leading "e" means a stat kind and 0,
        // "eT" the part, and the other "e" name the grade.
        expected[c.member] = c.member[0] != 'e' ? 0 : c.member[1] == 'T' ? int{ITEM::NO_PART} : int{ITEM::GRADE_1};
        EXPECT_EQ(back, expected) << "only the member out of range changes";
    }
}

TEST_F(ItemRecordTest, RemoveDeletesOnlyTheItemsOwnRecord) {
    C_ITEM* a = fullItem();
    a->saveItem(0, false);
    C_ITEM* other = fullItem();
    // Both items use number 12 and so the same key; unique numbers 77 and 78 tell them apart.
    // Removal must compare the stored unique number, or a stale item could delete the record of
    // the one that took its place.
    other->nUniqueNum = 78;
    // `other` claims a's number without owning the record: the record stays.
    other->removeItem(0, false);
    EXPECT_TRUE(json()->userDataObject().isMember("cha_01_item_12"));
    a->removeItem(0, false);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_12"));
    delete a;
    delete other;
}

// ----------------------------------------------------------------------------------- enhancement

class EnhanceTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        // Row L + 1: chance weapon (2), bonus weapon (4), chance others (6), bonus others (8).
        auto up = filled(22, 9, "0");
        // Indexes here start at 0, so up[19] is row 20, the one for level 19. Chances are out of
        // 1000: 1000 cannot miss and 0 cannot hit.
        up[19][2] = "1000";   // level 19 -> 20 always works for a weapon
        up[20][4] = "35";     // bonus at level 20
        up[0][2] = "999";
        up[0][6] = "0";
        up[1][4] = "10";
        up[2][4] = "20";
        up[1][8] = "50";
        up[20][2] = "1000";
        setTable("item_upgrade_value", up);
        auto cost = filled(22, 40, "0");
        cost[0][31] = "30";   // level 0 attempts on a level-30 item cost 30
        // The row is the enhancement level and the column the item level plus one. A level 10 item
        // therefore pays 7 at level 19 and 9 at level 20.
        cost[19][11] = "7";
        cost[20][11] = "9";
        setTable("item_upgrade_dia", cost);
    }
    // Values and their backups start equal, 100 to 400 and 10 to 40, so the expected results can
    // be worked out from the slot number. The caller deletes the item.
    C_ITEM* weapon(int enhance, int level) {
        C_ITEM* w = C_ITEM::create();
        w->eType = ITEM::WEAPON;
        w->nItemNum = 3;
        w->nEnhance = enhance;
        w->nLv = level;
        for (int p = 1; p <= 4; ++p) {
            w->basicType(p) = NAMEINFO::ATK_MIN;
            w->basicValue(p) = w->basicBackup(p) = 100.0 * p;
            w->optionType(p) = NAMEINFO::ACC;
            w->optionValue(p) = w->optionBackup(p) = 10.0 * p;
        }
        return w;
    }
};

TEST_F(EnhanceTest, SuccessRescalesFromTheBasesExceptTheFourthBasic) {
    store::addEnhanceRoll(100);
    C_ITEM* w = weapon(19, 10);
    EXPECT_TRUE(w->enanceItem(0, false));
    EXPECT_EQ(w->nEnhance, 20);
    // The bonus of 35 is a percentage, about 1.35 as a factor. It is worked out in single
    // precision and then widened, as a sum in double would differ in the last digits.
    const double f = static_cast<double>(1.0f + 35 * 0.01f);
    for (int p = 1; p <= 3; ++p) EXPECT_DOUBLE_EQ(w->basicValue(p), 100.0 * p * f);
    EXPECT_DOUBLE_EQ(w->fBasicValue_4, 400.0);
    for (int p = 1; p <= 4; ++p) EXPECT_DOUBLE_EQ(w->optionValue(p), 10.0 * p * f);
    // The first attempt costs 7, so 100 becomes 93; the one at level 20 costs 9 and leaves 84.
    EXPECT_EQ(store::getEnhanceRoll(), 93);
    EXPECT_TRUE(json()->userDataObject().isMember("cha_01_item_3"));
    // At 20 the attempt charges, succeeds and changes nothing.
    EXPECT_TRUE(w->enanceItem(0, false));
    EXPECT_EQ(w->nEnhance, 20);
    EXPECT_EQ(store::getEnhanceRoll(), 84);
    EXPECT_DOUBLE_EQ(w->fBasicValue_1, 100.0 * f);
    delete w;
}

TEST_F(EnhanceTest, SuccessesDoNotCompound) {
    C_ITEM* w = weapon(0, 1);
    // Every other cell is 1000, so both attempts succeed, and just the bonuses of levels 1 and 2
    // get usable values.
    setTable("item_upgrade_value", [] {
        auto up = filled(22, 9, "1000");
        up[1][4] = "10";
        up[2][4] = "20";
        return up;
    }());
    EXPECT_TRUE(w->enanceItemAtOnce(false));
    EXPECT_TRUE(w->enanceItemAtOnce(false));
    EXPECT_EQ(w->nEnhance, 2);
    // Level 2 gives 120, that is 20 percent on the base of 100. Building on the 110 of level 1
    // would give 132.
    EXPECT_DOUBLE_EQ(w->fBasicValue_1, 100.0 * static_cast<double>(1.0f + 20 * 0.01f));
    delete w;
}

TEST_F(EnhanceTest, ChanceAgainstTheRollOneToAThousand) {
    // Chance 999 fails only when the roll is 1000.
    unsigned failing = 0, passing = 0;
    // Looks for one seed whose first draw gives 1000 and one that gives 999, the two sides of the
    // limit.
    for (unsigned s = 1; s < 200000 && (!failing || !passing); ++s) {
        eng::lockRandomSeed(s);
        const int r = eng::crand() % 1000 + 1;
        if (r == 1000 && !failing) failing = s;
        if (r == 999 && !passing) passing = s;
    }
    ASSERT_TRUE(failing && passing);
    for (auto [seed, expect] : {std::pair{failing, false}, std::pair{passing, true}}) {
        C_ITEM* w = weapon(0, 1);
        // Locked again after the weapon exists, so that the attempt's roll is the first draw from
        // this seed.
        eng::lockRandomSeed(seed);
        EXPECT_EQ(w->enanceItemAtOnce(false), expect) << seed;
        EXPECT_EQ(w->nEnhance, expect ? 1 : 0);
        delete w;
    }
}

TEST_F(EnhanceTest, FailedPaidAttemptStillPaysAndRebuildsStats) {
    store::addEnhanceRoll(50);
    C_ITEM* helmet = weapon(0, 30);
    helmet->eType = ITEM::HELMET;  // chance 0 at level 0
    EXPECT_FALSE(helmet->enanceItem(0, false));
    // The attempt costs 30 whether it works or not, and 50 becomes 20. A failure does not save the
    // item.
    EXPECT_EQ(store::getEnhanceRoll(), 20);
    EXPECT_EQ(helmet->nEnhance, 0);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_3"));
    delete helmet;
}

TEST_F(EnhanceTest, NoPartPaysAndFails) {
    store::addEnhanceRoll(50);
    C_ITEM* none = weapon(0, 30);
    // The cost follows the levels and not the part, so 30 is charged here as well.
    none->eType = ITEM::NO_PART;
    EXPECT_FALSE(none->enanceItem(0, false));
    EXPECT_EQ(store::getEnhanceRoll(), 20);
    delete none;
}

TEST_F(EnhanceTest, AttemptWithoutCostNeverPaysOrWrites) {
    store::addEnhanceRoll(50);
    C_ITEM* w = weapon(19, 10);
    // The same certain step from 19 to 20 as in the paid test, but with no charge and no record:
    // the new level lives in the object alone.
    EXPECT_TRUE(w->enanceItemAtOnce(false));
    EXPECT_EQ(store::getEnhanceRoll(), 50);
    EXPECT_FALSE(json()->userDataObject().isMember("cha_01_item_3"));
    delete w;
}

TEST_F(EnhanceTest, StoryQuestFourteenFollowsTheHighestLevel) {
    const int before = store::getQuest_Story_Value(14);
    C_ITEM* w = weapon(19, 10);
    w->enanceItemAtOnce(false);  // ends at 20, above the quest value
    // The quest value goes up by one and is not set to the level reached.
    EXPECT_EQ(store::getQuest_Story_Value(14), before + 1);
    C_ITEM* low = weapon(0, 1);
    low->eType = ITEM::HELMET;  // fails and stays at 0: not above
    low->enanceItemAtOnce(false);
    EXPECT_EQ(store::getQuest_Story_Value(14), before + 1);
    delete w;
    delete low;
}

TEST_F(EnhanceTest, WakeUpRescalesItsOwnSlots) {
    C_ITEM* w = weapon(1, 10);
    w->wakeupItem(false);
    // Level 1 gives a weapon a bonus of 10, a factor of 1.1. The first basic gains 0.2 before
    // scaling, about 110.22 in all; the third slots become 330 and 33, and the fourth option stays
    // at 40.
    const double f = 1.0 + 10 * 0.01;
    EXPECT_DOUBLE_EQ(w->fBasicValue_1, (100.0 + static_cast<double>(0.2f)) * f);
    EXPECT_DOUBLE_EQ(w->fBasicValue_3, 300.0 * f);
    EXPECT_DOUBLE_EQ(w->fOptionValue_3, 30.0 * f);
    EXPECT_DOUBLE_EQ(w->fOptionValue_4, 40.0);
    C_ITEM* h = weapon(1, 10);
    // A part other than a weapon reads the other bonus column, 50 at level 1, and scales its
    // second slots: 200 becomes 300 and 20 becomes 30.
    h->eType = ITEM::RING;
    h->wakeupItem(false);
    EXPECT_DOUBLE_EQ(h->fBasicValue_2, 200.0 * 1.5);
    EXPECT_DOUBLE_EQ(h->fOptionValue_2, 20.0 * 1.5);
    EXPECT_DOUBLE_EQ(h->fBasicValue_1, 100.0);
    delete w;
    delete h;
}

}  // namespace
}  // namespace items_test
