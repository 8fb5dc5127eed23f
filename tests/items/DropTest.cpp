// Battle drops: part, grade and level rolls, variants, refine stones and options for one seed.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/items/GeneratorFixture.h"

namespace items_test {
namespace {

// Each test fills the tables it needs, then either replays the raw rolls of a seed to predict a
// drop or checks the bounds of several random drops. The indexes into rolls() follow the order in
// which a drop draws, so a draw added, removed or moved in a generator shifts the expectations
// after it.
class DropTest : public GeneratorFixture {};

TEST_F(DropTest, InfinityDropFollowsItsRollsInOrder) {
    onlyPart(0);
    // Grades 0 to 5 take ten values of g each, from 0 to 59. For 60 to 98 the expected grade is 0,
    // and 99 gives 6: g 47 is grade 4, g 75 is grade 0.
    setGradeColumn(3, {10, 20, 30, 40, 50, 60, 100});
    auto ms = filled(30, 18, "0");
    ms[11][16] = "12";  // monster level 12 drops levels 12..19
    ms[11][17] = "20";
    setTable("monster_stat", ms);
    for (unsigned seed : {3u, 11u, 2024u}) {
        // r[0] picks the part and is not checked, because onlyPart(0) leaves a single part with
        // weight. It still uses up a roll, so the grade starts at r[1].
        const std::vector<int> r = rolls(seed, 12);
        C_ITEM* it = im->createItemInfinity(0, 0, 0, 12, true);
        ASSERT_NE(it, nullptr);
        const int g = r[1] % 100;
        const int grade = g < 60 ? g / 10 : (g + 1 == 100 ? 6 : 0);
        // The upper bound 20 is exclusive, and the true passed above adds a further 0 to 2, so
        // levels reach 12 + 7 + 2 = 21.
        int level = 12 + r[2] % 8 + r[3] % 3;
        const int variant = r[4] % 4;
        EXPECT_EQ(it->eType, ITEM::WEAPON);
        EXPECT_EQ(it->eGrade, grade) << seed;
        // Variants lie 25 rows apart in the part table: level 14 with variant 2 is row 64.
        EXPECT_EQ(it->nNum, level + 25 * variant);
        EXPECT_EQ(it->nLv, level + 25 * variant);  // the fixture's level is the row
        EXPECT_FLOAT_EQ(static_cast<float>(it->fRefineStoneValue), refine(r[5], 4));
        EXPECT_DOUBLE_EQ(it->fPrice, 100 + it->nNum);
        EXPECT_EQ(it->nBasicType_4, NAMEINFO::ACC);
        EXPECT_DOUBLE_EQ(it->fBasicValue_2, it->nNum + 20);
        const int kinds[4] = {1, 2, 3, 8};
        // next moves on just for options the grade allows: grade 2 reads r[6] and r[7], grade 4
        // and above read up to r[9].
        int next = 6;
        for (int pos = 1; pos <= 4; ++pos) {
            if (pos <= grade) {
                EXPECT_EQ(it->optionType(pos), kinds[pos - 1]);
                EXPECT_DOUBLE_EQ(it->optionValue(pos), optionStep01(kinds[pos - 1], r[next++]));
                EXPECT_DOUBLE_EQ(it->optionBackup(pos), it->optionValue(pos));
            } else {
                EXPECT_EQ(it->optionType(pos), 0);
            }
        }
        EXPECT_TRUE(it->isNew);
        EXPECT_FALSE(it->isSelect);
        EXPECT_EQ(it->nCount, 1);
    }
    // Drops are counted in the in-game list, one for each seed, and leave the inventory list
    // empty.
    EXPECT_EQ(im->getInGameItemCountMax(), 3);
    EXPECT_EQ(im->getItemCountMax(), 0);
}

TEST_F(DropTest, GradeLadderOfSevenThresholds) {
    onlyPart(1);
    // g 94 is still under the sixth threshold and gives grade 5. From 95 to 98 the result is 0,
    // although the seventh threshold is 100, and 99 gives 6.
    setGradeColumn(3, {10, 20, 30, 40, 50, 95, 100});
    auto ms = filled(30, 18, "5");
    setTable("monster_stat", ms);
    // g = raw % 100 for the second roll; look for seeds giving the interesting g values.
    struct Case { int g, grade; } cases[] = {{99, 6}, {95, 0}, {98, 0}, {94, 5}, {5, 0}, {45, 4}};
    for (const Case& c : cases) {
        unsigned seed = 1;
        for (; seed < 100000; ++seed) {
            auto r = rolls(seed, 2);
            if (r[1] % 100 == c.g) break;
        }
        // Zero rolls are asked for just to put the random source back at the start of the seed
        // found, so that the drop's second roll is the one matched above.
        rolls(seed, 0);
        C_ITEM* it = im->createItemInfinity(0, 0, 0, 5, false);
        EXPECT_EQ(it->eGrade, c.grade) << "g " << c.g;
    }
}

TEST_F(DropTest, PartWeightsOfTwelveAndEightColumns) {
    // Weight only in column 8: the twelve-weight drops make rings; the eight-weight drops
    // never read it and fall back to the other weights.
    auto w = filled(200, 14, "0");
    for (auto& r : w) {
        r[8] = "10";
        // This weight keeps the eight-weight sum above zero and makes the earring the one part a
        // kingdom drop can have. In the twelve-weight drop it stands 1 against 10, so either part
        // may come out.
        r[12] = "1";
    }
    setTable("item_prob", w);
    setTable("monster_stat", filled(30, 18, "5"));
    for (int k = 0; k < 20; ++k) {
        C_ITEM* a = im->createItemInfinity(0, 0, 0, 5, false);
        EXPECT_TRUE(a->eType == ITEM::RING || a->eType == ITEM::EARRING);
        C_ITEM* b = im->createItemKingdom(0, 0, 0, 5, false);
        EXPECT_EQ(b->eType, ITEM::EARRING);
    }
}

TEST_F(DropTest, ZeroWeightSumMakesNoPartAndDoesNotCrash) {
    setTable("item_prob", filled(200, 14, "0"));
    setTable("monster_stat", filled(30, 18, "5"));
    // The capture is a single shared instance, so earlier lines must go before the four expected
    // from these two drops are counted.
    eng::LogCapture::instance().clear();
    C_ITEM* a = im->createItemInfinity(0, 0, 0, 5, false);
    C_ITEM* b = im->createItemKingdom(0, 0, 0, 5, false);
    for (C_ITEM* i : {a, b}) {
        EXPECT_EQ(i->eType, ITEM::NO_PART);
        EXPECT_EQ(i->eGrade, ITEM::GRADE_1);
        EXPECT_EQ(i->nBasicType_1, 0);
    }
    int lines = 0;
    for (const auto& l : eng::LogCapture::instance().lines()) lines += l.find("don't create item!!!") != std::string::npos;
    EXPECT_EQ(lines, 4);
    // A drop without a part still takes a place in the in-game list.
    EXPECT_EQ(im->getInGameItemCountMax(), 2);
}

TEST_F(DropTest, LevelRangesClampAndVariants) {
    onlyPart(3);  // gloves have no variant
    auto ms = filled(30, 18, "0");
    struct Case { int lo, hi; int expectMin, expectMax; } cases[] = {
        {12, 12, 12, 12}, {12, 13, 12, 12}, {60, 90, 47, 47}, {-5, 0, 1, 1}};
    // Index 4 is the row of monster level 5, the level passed below. Bounds 12 and 13 leave 12
    // because the upper one is exclusive, equal bounds give that level, 60 to 90 is cut to 47, and
    // -5 to 0 is raised to 1.
    for (const Case& c : cases) {
        ms[4][16] = std::to_string(c.lo);
        ms[4][17] = std::to_string(c.hi);
        setTable("monster_stat", ms);
        for (int k = 0; k < 5; ++k) {
            C_ITEM* it = im->createItemInfinity(0, 0, 0, 5, false);
            EXPECT_GE(it->nNum, c.expectMin);
            EXPECT_LE(it->nNum, c.expectMax);
        }
    }
    ms[4][16] = "30";
    ms[4][17] = "40";
    setTable("monster_stat", ms);
    // createInGameItem has a lower ceiling than createItemInfinity, 25 against 47.
    for (int k = 0; k < 10; ++k) EXPECT_LE(im->createInGameItem(0, 0, 0, 5, true)->nNum, 25);
}

TEST_F(DropTest, BossDifficultyAddsLevels) {
    onlyPart(3);
    auto bs = filled(5, 30, "10");
    setTable("boss_stage", bs);
    setTable("boss_item_grade_prob", filled(7, 4, "100"));
    // The store's factor comes from its own tables; the rule is checked over what it reports.
    const double f = dm->getBossDifficultyDest();
    // Each band includes its lower end, so a factor of 5 adds 2 levels. Below 3 and from 9 up
    // nothing is added.
    const int bonus = (f >= 3 && f < 5) ? 1 : (f >= 5 && f < 7) ? 2 : (f >= 7 && f < 9) ? 3 : 0;
    C_ITEM* it = im->createBossStageItem(0, 0, 2, 1, false);
    EXPECT_EQ(it->nNum, 10 + bonus);
    setTable("dragon", filled(5, 30, "0"));
    C_ITEM* d = im->createDragonStageItem(0, 0, 2, 1, false);
    EXPECT_EQ(d->nNum, 1);  // level 0 clamps to 1
}

TEST_F(DropTest, KingdomDropBuildsFromTheBaseRowWithOffset) {
    onlyPart(0);
    setGradeColumn(7, {100, 100, 100, 100, 100});
    struct Case { int base, lo, hi; } cases[] = {{1, 1, 1}, {25, 24, 25}, {40, 25, 25}, {10, 9, 10}};
    for (const Case& c : cases) {
        auto st = filled(41, 23, "0");
        for (auto& r : st) r[20] = std::to_string(c.base);
        setTable("thorn_wick_stage_01", st);
        for (int k = 0; k < 8; ++k) {
            const std::vector<int> r = rolls(static_cast<unsigned>(k + 5), 8);
            C_ITEM* it = im->createItemKingdom(0, 0, 0, 5, false);
            // The offset is -1 or 0 and is applied before the clamp: base 25 gives 24 or 25, base
            // 40 gives 39 or 40 and so ends at 25, and base 1 cannot fall to 0. No variant is
            // added, even for a weapon.
            EXPECT_EQ(it->nNum, std::clamp(c.base + r[2] % 2 - 1, 1, 25));
            EXPECT_GE(it->nNum, c.lo);
            EXPECT_LE(it->nNum, c.hi);
            EXPECT_EQ(it->eGrade, 0);
            EXPECT_EQ(it->nBasicType_4, 0);
            EXPECT_EQ(it->nBasicType_3, NAMEINFO::ATK_MAGIC);
        }
    }
    EXPECT_TRUE(store::getIsEquipment());
}

TEST_F(DropTest, ShortListOptionsUseRowBoundsAndFineSteps) {
    onlyPart(4);  // boots, short lists 11, 10, 13, 7
    // No g lies below the first four thresholds of 0, so the grade is 4 and all four options are
    // present.
    setGradeColumn(7, {0, 0, 0, 0, 100});
    auto st = filled(41, 23, "0");
    for (auto& r : st) r[21] = "7";
    setTable("thorn_wick_stage_01", st);
    auto opt = filled(27, 60, "0");
    for (int k = 1; k <= 27; ++k) {
        opt[k - 1][2 * 6] = std::to_string(k);          // row 6 bounds (base 7, offset -1)
        opt[k - 1][2 * 6 + 1] = std::to_string(k + 3);
        opt[k - 1][2 * 7] = std::to_string(k + 100);    // row 7 bounds
        opt[k - 1][2 * 7 + 1] = std::to_string(k + 103);
    }
    setTable("item_option_value", opt);
    const std::vector<int> r = rolls(9, 10);
    C_ITEM* it = im->createItemKingdom(0, 0, 0, 5, false);
    const int row = 7 + r[2] % 2 - 1;
    EXPECT_EQ(it->eGrade, 4);
    const int kinds[4] = {11, 10, 13, 7};
    for (int pos = 1; pos <= 4; ++pos) {
        // The bounds in rows 6 and 7 are 100 apart, so the value shows which row was read. Option
        // 11 from row 7 with roll 4234 gives 111 + 1.234 = 112.234.
        const double lower = kinds[pos - 1] + (row == 7 ? 100 : 0);
        EXPECT_EQ(it->optionType(pos), kinds[pos - 1]);
        EXPECT_NEAR(it->optionValue(pos), lower + (r[3 + pos] % 3000) * 0.001, 1e-9);
    }
}

TEST_F(DropTest, EqualOptionBoundsGiveTheLowerBound) {
    onlyPart(0);
    setGradeColumn(3, {0, 0, 0, 0, 100, 100, 100});
    setTable("monster_stat", filled(30, 18, "5"));
    // Lower and upper bound are both 8, a span of 0. A remainder by 0 is undefined in C++, so this
    // case needs its own path around the roll.
    setTable("item_option_value", filled(27, 60, "8"));
    C_ITEM* it = im->createItemInfinity(0, 0, 0, 5, false);
    EXPECT_EQ(it->eGrade, 4);
    for (int pos = 1; pos <= 4; ++pos) EXPECT_DOUBLE_EQ(it->optionValue(pos), 8.0);
}

TEST_F(DropTest, RefineBaseZeroGivesTheLowerBound) {
    // The find of createInGameItem reads the weapon's refine base from the icon column.
    onlyPart(0);
    setTable("monster_stat", filled(30, 18, "5"));
    C_ITEM* it = im->createInGameItem(0, 0, 0, 5, false);
    EXPECT_EQ(it->nNum, 5);
    EXPECT_DOUBLE_EQ(it->fRefineStoneValue, 0.0);
}

}  // namespace
}  // namespace items_test
