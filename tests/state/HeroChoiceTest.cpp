// The hero in use, equipped slots, stat allocation with take-back of unsaved points, stat keys.
#include "core/C_TEXT_MGR.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class HeroChoiceTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    // The setter is handed a change, not a total, so the helper passes the distance to n: with 2
    // free points, a wish for 10 passes 8 and a wish for 0 passes -2.
    void points(int h, int n) {
        dm->setCharacterStatPoint(h, n - dm->getCharacterStatPoint(h));
    }
};

TEST_F(HeroChoiceTest, AllocationNeedsAFreePointAndCountsQuests) {
    // With no free point the call must change nothing at all, so the two quest counters are
    // checked along with the stat.
    points(0, 0);
    dm->addCharacterStat(0, 2, 1);
    EXPECT_EQ(dm->getCharacterStat(0, 2), 0);
    EXPECT_EQ(dm->getQuest_Daily_Value(12), 0);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(10), 0);
    points(0, 2);
    dm->addCharacterStat(0, 2, 1);
    EXPECT_EQ(dm->getCharacterStat(0, 2), 1);
    EXPECT_EQ(dm->getCharacterStatPoint(0), 1);
    EXPECT_EQ(dm->getQuest_Daily_Value(12), 1);
    EXPECT_EQ(dm->getQuest_Tutorial_Value(10), 1);
}

// Of 10 points, three are spent and saved, which leaves 7 and a stat of 3. A fourth makes it 4 and
// 6, and the first take-back returns to 3 and 7. The second take-back must do nothing, because the
// saved 3 is the floor.
TEST_F(HeroChoiceTest, OnlyUnsavedPointsComeBack) {
    points(1, 10);
    for (int i = 0; i < 3; ++i) dm->addCharacterStat(1, 0, 1);
    dm->saveCharacterStat(1, 0, false);
    dm->addCharacterStat(1, 0, 1);
    dm->minCharacterStat(1, 0, 1);
    EXPECT_EQ(dm->getCharacterStat(1, 0), 3);
    EXPECT_EQ(dm->getCharacterStatPoint(1), 7);
    dm->minCharacterStat(1, 0, 1);
    EXPECT_EQ(dm->getCharacterStat(1, 0), 3);
    EXPECT_EQ(dm->getCharacterStatPoint(1), 7);
}

TEST_F(HeroChoiceTest, ResetFreesFourPointsPerLevelAndWritesTheFile) {
    // Keys count heroes from 1 while the methods count from 0, so character_02 is hero 1. The
    // store sees the written level only after initDataAll().
    json()->setIntegerForKey("character_02_level", 12, true);
    dm->initDataAll();
    points(1, 5);
    dm->addCharacterStat(1, 3, 1);
    dm->saveCharacterStat(1, 3, false);
    dm->resetAllCharacterStatPoint(1);
    // The reset replaces the balance and does not add to it: level 12 times 4 gives 48, whatever
    // became of the 4 points left from the 5.
    EXPECT_EQ(dm->getCharacterStatPoint(1), 48);
    reload();
    EXPECT_EQ(dm->getCharacterStatPoint(1), 48);
    for (int s = 0; s < 6; ++s) EXPECT_EQ(dm->getCharacterStat(1, s), 0) << s;
}

TEST_F(HeroChoiceTest, EmptySlotReadsAsItemOneAndHeroChangeRaisesItsFlag) {
    // An empty slot reads as 1, so a caller cannot tell it from item 1 by this number.
    EXPECT_EQ(dm->getEquipItemNum(0, 3), 1);
    // Saving the hero leaves the change flag down; only the set call below raises it here.
    dm->saveCharacterType(1, true);
    EXPECT_FALSE(dm->getIsChangeCharacterType());
    dm->setCharacterType(0, true);
    EXPECT_TRUE(dm->getIsChangeCharacterType());
    EXPECT_EQ(dm->getCharacterType(), 0);
}

TEST_F(HeroChoiceTest, StatKeysDifferForRunes) {
    struct Case {
        int kind;
        const char* item;
        const char* basic;
        const char* option;
    };
    const std::vector<Case> cases = {
        {1, "TEXT_STAT_ATK_MIN", "TEXT_STAT_ATK_MIN", "TEXT_STAT_ATK_MIN"},
        {18, "TEXT_STAT_RESISTANCE", "TEXT_STAT_RESISTANCE", "TEXT_STAT_RESISTANCE"},
        {19, "TEXT_STAT_ATK_PER", "TEXT_STAT_ATK_PER", ""},
        {20, "TEXT_STAT_MAGIC_ATK_PER", "TEXT_STAT_ATK_MAGIC_PER", "TEXT_STAT_ATK_MAGIC_PER"},
        {22, "TEXT_STAT_HP_PER", "", ""},
        {27, "TEXT_STAT_MAGIC_STONE_INC", "TEXT_STAT_MAGIC_STONE_INC", "TEXT_STAT_MAGIC_STONE_INC"},
        {0, "", "", ""},
        {28, "", "", ""},
    };
    // Kinds 0 and 28 sit just outside the range 1 to 27. The flag of getStoneStatKey picks the
    // rune's option line when true and its basic line when false.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(C_DATA_MANAGER::getStatKey(c.kind), c.item);
        EXPECT_EQ(C_DATA_MANAGER::getStoneStatKey(c.kind, false), c.basic);
        EXPECT_EQ(C_DATA_MANAGER::getStoneStatKey(c.kind, true), c.option);
    }
    // Every key has an English text.
    C_TEXT_MGR::init()->loadTextDataAll(2);
    // A text equal to its own key counts as missing, hence the comparison with the key.
    for (int k = 1; k <= 27; ++k) EXPECT_NE(dm->getTextData(C_DATA_MANAGER::getStatKey(k)), C_DATA_MANAGER::getStatKey(k)) << k;
    C_TEXT_MGR::release();
}

}  // namespace
