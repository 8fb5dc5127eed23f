// The rules every unit rolls its blows through, pinned to the numbers the units dealt with before
// they shared them: where two rules differ only in a floor or in the precision of a factor, the
// inputs below are the ones that tell them apart.
#include <gtest/gtest.h>

#include "battle/units/C_BLOW_ROLLS.h"

namespace {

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
    for (const Case& c : cases) EXPECT_EQ(c.kept, c.expected) << c.rule;
}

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
    for (const Case& c : cases) EXPECT_EQ(c.factor, c.expected) << c.rule;
}

}  // namespace
