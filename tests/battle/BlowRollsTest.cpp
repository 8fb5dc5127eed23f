// The rules every unit rolls its blows through, pinned to the numbers the units dealt with before
// they shared them: where two rules differ only in a floor or in the precision of a factor, the
// inputs below are the ones that tell them apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

#include "battle/units/C_BLOW_ROLLS.h"
#include "engine/core/Random.h"

namespace {

// Thresholds are ten times the gap between accuracy and dodge. The first and third rows share
// their inputs: the hero rule truncates 70.9 and 10.5 before subtracting, (70 - 10) x 10 = 600,
// while the monster rule keeps the fractions until the end, 60.4 x 10 = 604. The hero rule has no
// lower bound and goes negative, (10 - 90) x 10 = -800; landsUpTo stops at its third argument.
TEST(BlowRolls, LandingThresholdsByShapeAndFloor) {
    struct Case {
        const char* rule;
        int upTo, expected;
    } cases[] = {
        {"hero: each stat whole first", C_BLOW_ROLLS::heroLandsUpTo(70.9f, 10.5f), 600},
        {"hero: no floor", C_BLOW_ROLLS::heroLandsUpTo(10, 90), -800},
        {"monster: the difference whole", C_BLOW_ROLLS::landsUpTo(70.9f, 10.5f, 50), 604},
        {"monster floor", C_BLOW_ROLLS::landsUpTo(0, 100, 50), 50},
        {"summon floor", C_BLOW_ROLLS::landsUpTo(10, 5, 200), 200},
        {"trial copy floor", C_BLOW_ROLLS::landsUpTo(10, 5, 100), 100},
        {"above every floor", C_BLOW_ROLLS::landsUpTo(100, 0, 200), 1000},
    };
    for (const Case& c : cases) EXPECT_EQ(c.upTo, c.expected) << c.rule;
}

// The share kept is 1 - (defence - penetration) / 100, so 40.5 and 3.5 leave 63 % of 1000. The
// rules part at the bottom. Monster and boss damage becomes 1 once the cut passes 100 %, yet a
// monster cut of exactly 100 % gives 0, so that 1 is no general minimum. The hero rule keeps 1 %,
// and the fighter rule keeps the share passed as its last argument, 0.1 x 1000 = 100.
TEST(BlowRolls, MeleeCutsKeepTheirFloorsAndPrecision) {
    struct Case {
        const char* rule;
        double kept, expected;
    } cases[] = {
        {"monster", C_BLOW_ROLLS::monsterMeleeDamage(1000, 40.5f, 3.5f), 630},
        {"monster past 100", C_BLOW_ROLLS::monsterMeleeDamage(1000, 150, 0), 1},
        {"monster at 100", C_BLOW_ROLLS::monsterMeleeDamage(1, 100, 0), 0},
        {"boss: the single-precision percent", C_BLOW_ROLLS::bossMeleeDamage(1000, 40.5f, 3.5f), 630.00000827014446},
        {"boss at 100: a sliver", C_BLOW_ROLLS::bossMeleeDamage(1, 100, 0), 2.2351741790771484e-08},
        {"boss past 100", C_BLOW_ROLLS::bossMeleeDamage(1000, 150, 0), 1},
        {"penetration past defence", C_BLOW_ROLLS::bossMeleeDamage(1000, 10, 30), 1000},
        {"hero: 1 %", C_BLOW_ROLLS::heroMeleeDamage(1000, 150, 0), 10},
        {"fighter: its share", C_BLOW_ROLLS::fighterMeleeDamage(1000, 150, 0, 0.1), 100},
        {"trial copy: nothing", C_BLOW_ROLLS::fighterMeleeDamage(1000, 150, 0, 0), 0},
        {"fighter above its share", C_BLOW_ROLLS::fighterMeleeDamage(1000, 37, 0, 0.1), 630},
        {"a defence share", C_BLOW_ROLLS::shareMeleeDamage(1000, 0.3f), 699.99998807907104},
    };
    // The doubles are compared exactly because a tolerance would hide the boss rows: 0.01f widened
    // to double is about 0.00999999978, so a hundred of them fall 2.2e-8 short of one.
    for (const Case& c : cases) EXPECT_EQ(c.kept, c.expected) << c.rule;
}

// A cut of 37 leaves 0.63, which as a float is 0.62999999523, hence 629.99999523 in single
// precision against 630 in double. Unlike the melee rule, a negative cut is not clamped to zero
// here: 10 - 30 = -20 raises 1000 to 1200.
TEST(BlowRolls, SkillCutsInSingleOrDoublePrecision) {
    struct Case {
        const char* rule;
        double kept, expected;
    } cases[] = {
        {"single", C_BLOW_ROLLS::heroSkillDamage(1000, 40, 3), 629.99999523162842},
        {"double", C_BLOW_ROLLS::skillDamage(1000, 40, 3), 630},
        {"single at 100", C_BLOW_ROLLS::heroSkillDamage(1000, 100, 0), 0},
        {"double at 100", C_BLOW_ROLLS::skillDamage(1000, 100, 0), 0},
        {"single past 100", C_BLOW_ROLLS::heroSkillDamage(1000, 130, 0), 1},
        {"double past 100", C_BLOW_ROLLS::skillDamage(1000, 130, 0), 1},
        {"penetration past magic defence adds", C_BLOW_ROLLS::skillDamage(1000, 10, 30), 1200},
    };
    for (const Case& c : cases) EXPECT_EQ(c.kept, c.expected) << c.rule;
}

// The roll must be strictly below the threshold: (30 - 10) x 10 = 200 wins at 199 and loses at
// 200. The share is scaled by 1000 to the same 200. As 0.2f is stored slightly above 0.2, an
// unrounded double product of 200.000003 would still beat roll 200, which the fourth check rules
// out.
TEST(BlowRolls, CriticalsByRateAndByShare) {
    EXPECT_TRUE(C_BLOW_ROLLS::critical(30, 10, 199));
    EXPECT_FALSE(C_BLOW_ROLLS::critical(30, 10, 200));
    EXPECT_TRUE(C_BLOW_ROLLS::criticalByShare(0.2f, 199));
    EXPECT_FALSE(C_BLOW_ROLLS::criticalByShare(0.2f, 200));
    struct Case {
        const char* rule;
        double factor, expected;
    } cases[] = {
        {"double", C_BLOW_ROLLS::criticalFactor(150.3f, 20.1f), 2.3019999694824218},
        {"boss: single", C_BLOW_ROLLS::bossCriticalFactor(150.3f, 20.1f), 2.3020000457763672},
        {"resistance past the damage weakens", C_BLOW_ROLLS::criticalFactor(80, 120), 0.59999999999999998},
        {"unless floored", C_BLOW_ROLLS::criticalFactor(80, 120, 1.0), 1},
        {"a floor below leaves it", C_BLOW_ROLLS::criticalFactor(150.3f, 20.1f, 1.0), 2.3019999694824218},
    };
    // The factor is 1 + (critical damage - resistance) / 100, so 80 against 120 gives 0.6, which a
    // floor of 1.0 lifts to 1. The first two rows share inputs and differ only from the eighth
    // digit on, so the comparison has to be exact.
    for (const Case& c : cases) EXPECT_EQ(c.factor, c.expected) << c.rule;
}

// The roll covers small up to, but not including, small plus the truncated gap: 20 to 30 yields 20
// to 29, and 20 to 20.9 has a whole gap of 0 and stays at 20. A large attack below the small one
// also gives the small one. The fixed seed makes the 400 rolls repeatable, enough to meet both
// ends of a ten-point gap.
TEST(BlowRolls, APlainBlowRollsBelowTheWholeGapOrTakesTheSmallAttack) {
    eng::lockRandomSeed(1);
    struct Case {
        double small, large, lowest, highest;
    } cases[] = {{20, 30, 20, 29}, {20, 20.9, 20, 20}, {20, 20, 20, 20}, {30, 20, 30, 30}, {0, 1, 0, 0}};
    for (const Case& c : cases) {
        // The extremes start far outside any case so that the first roll replaces both.
        double lo = 1e9, hi = -1e9;
        for (int i = 0; i < 400; ++i) {
            const double d = C_BLOW_ROLLS::blowDamage(c.small, c.large);
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        EXPECT_DOUBLE_EQ(lo, c.lowest) << c.small << " " << c.large;
        EXPECT_DOUBLE_EQ(hi, c.highest) << c.small << " " << c.large;
    }
    // Gaps no int holds (2^31 and up, past 64 bits too) still roll whole points inside them.
    for (const double gap : {2147483648.0, 1099511627776.0, 1e30}) {
        const double small = 5;
        bool rolled = false;
        for (int i = 0; i < 50; ++i) {
            const double d = C_BLOW_ROLLS::blowDamage(small, small + gap);
            EXPECT_GE(d, small) << gap;
            // At 1e30 adding 5 is lost to rounding, so this bound is simply the gap itself.
            EXPECT_LT(d, small + gap) << gap;
            EXPECT_EQ(d, std::floor(d)) << gap;
            // A roll stuck at zero would pass the three range checks above, so at least one of the
            // fifty must exceed the small attack.
            rolled = rolled || d > small;
        }
        EXPECT_TRUE(rolled) << "a gap of " << gap << " rolls above the small attack";
    }
    // The seed lock is shared state that outlives the test. The checks above are EXPECTs, which do
    // not return on failure, so this line is still reached.
    eng::unlockRandomSeed();
}

// Whatever a copy, a save or a table holds, a threshold comes out inside the rolls' reach, the
// same side of every roll as the stats say, and no stat casts past an integer (the sanitizer build
// stops on one that does). A stat of no number counts as none.
TEST(BlowRolls, StatsPastAnyRollLandOrMissAsTheirSignSays) {
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    // The reach bounds a threshold on both sides: the hero rule can come out at -reach, while
    // landsUpTo with its floor of 200 can only meet the upper end.
    const int reach = C_BLOW_ROLLS::kThresholdReach;
    struct Case {
        const char* what;
        float acc, dod;
        int hero, fighter;  // heroLandsUpTo, and landsUpTo with a floor of 200
    } cases[] = {
        {"a dodge of 1e16", 100, 1e16f, -reach, 200},
        {"an accuracy of 1e16", 1e16f, 30, reach, reach},
        {"both past any int, apart", 3e10f, 1e10f, reach, reach},
        {"both past any int, equal", 1e12f, 1e12f, 0, 200},
        {"the largest float", FLT_MAX, 0, reach, reach},
        {"an endless dodge", 50, inf, -reach, 200},
        {"an endless accuracy", inf, 50, reach, reach},
        {"endless both: no number", inf, inf, 0, 200},
        {"an accuracy of no number", nan, 10, -100, 200},
        {"a dodge of no number", 90, nan, 900, 900},
        {"just inside the reach", 100000, 0, reach, reach},
        {"a threshold in range keeps its value", 150.5f, 20.25f, 1300, 1302},
    };
    // The row with 3e10 and 1e10 fixes the order of work: clamping each stat to an int before
    // subtracting would make them equal and give 0 instead of the reach. A stat of no number
    // enters as 0, so a dodge of 10 leaves (0 - 10) x 10 = -100 for the hero. Two infinities
    // subtract to no number, which also counts as 0.
    for (const Case& c : cases) {
        EXPECT_EQ(C_BLOW_ROLLS::heroLandsUpTo(c.acc, c.dod), c.hero) << c.what;
        EXPECT_EQ(C_BLOW_ROLLS::landsUpTo(c.acc, c.dod, 200), c.fighter) << c.what;
    }
}

// Every unit's instant kill rolls one rule: (rate - resistance) x 10 against rand() % 1000, or the
// stage monsters' precise x 1000 against rand() % 100000. A rate of no number never kills.
TEST(BlowRolls, InstantKillsByRateAndResistance) {
    struct Case {
        const char* what;
        bool killed, expected;
    } cases[] = {
        {"20 points kill below roll 200", C_BLOW_ROLLS::instantKill(25, 5, 199), true},
        {"and not at it", C_BLOW_ROLLS::instantKill(25, 5, 200), false},
        {"a resistance past the rate never kills", C_BLOW_ROLLS::instantKill(5, 25, 0), false},
        {"0.1 point in double precision beats roll 1", C_BLOW_ROLLS::instantKill(0.1f, 0, 1), true},
        {"precise: 0.1875 points kill up to roll 187", C_BLOW_ROLLS::preciseInstantKill(0.25f, 0.0625f, 187), true},
        {"precise: and not at 188", C_BLOW_ROLLS::preciseInstantKill(0.25f, 0.0625f, 188), false},
        {"a rate past any roll", C_BLOW_ROLLS::instantKill(1e30f, 0, 999), true},
        {"a rate of no number", C_BLOW_ROLLS::instantKill(std::numeric_limits<float>::quiet_NaN(), 0, 0), false},
    };
    // The 0.1 row tells the precisions apart: 0.1f x 10 in double is 1.000000015 and beats roll 1,
    // while a float product rounds to 1 and would not. In the precise rule 0.25 - 0.0625 = 0.1875
    // gives 187.5, which beats 187 but not 188.
    for (const Case& c : cases) EXPECT_EQ(c.killed, c.expected) << c.what;
}

}  // namespace
