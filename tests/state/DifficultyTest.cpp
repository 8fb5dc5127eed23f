// Difficulty steps and multipliers, auto switches, the combo counter and element damage.
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Checks how difficulties move and what they multiply, then the auto switch, the combo counter and
// element damage. The guild boss and boss setters take a step relative to the current value, while
// the week boss and infinity setters take the value itself, so the tests have to prepare their
// start values differently. Element damage is supplied from outside through a hooks object.
class DifficultyTest : public StoreFixture {};

TEST_F(DifficultyTest, SteppingWrapsToOne) {
    struct Case {
        int start, step, expected;
    };
    // Leaving 1 to 10 on either side leads to 1: 10 + 1, 1 - 1 and 3 + 20 all end there, while 2 -
    // 1 is an ordinary step.
    const std::vector<Case> cases = {{10, 1, 1}, {1, -1, 1}, {5, 1, 6}, {9, 1, 10}, {2, -1, 1}, {3, 20, 1}};
    for (const Case& c : cases) {
        // Start from 1 (load rule) and walk to the start value.
        dm->setBossGuildDifficulty(0, c.start - dm->getBossGuildDifficulty(0));
        ASSERT_EQ(dm->getBossGuildDifficulty(0), c.start);
        dm->setBossGuildDifficulty(0, c.step);
        EXPECT_EQ(dm->getBossGuildDifficulty(0), c.expected) << c.start << " " << c.step;

        dm->setBossDifficulty(c.start - dm->getBossDifficulty());
        ASSERT_EQ(dm->getBossDifficulty(), c.start);
        dm->setBossDifficulty(c.step);
        EXPECT_EQ(dm->getBossDifficulty(), c.expected) << c.start << " " << c.step;
    }
}

TEST_F(DifficultyTest, DayDungeonDifficultyAfterALoadedZero) {
    json()->setIntegerForKey("boss_week_difficulty_00", 0, true);
    reload();
    dm->setBossWeekDifficulty(0, 7);
    EXPECT_EQ(dm->getBossWeekDifficulty(0), 7);
    // The value replaces the old one: 4 after 7 gives 4, where a step would have led to 11.
    dm->setBossWeekDifficulty(0, 4);
    EXPECT_EQ(dm->getBossWeekDifficulty(0), 4);
}

// A difficulty outside 1..10 would fight another boss's row (week boss 0 at 12 is row 12, boss 1
// at difficulty 2): it is refused and the stored one stays.
TEST_F(DifficultyTest, AWeekDifficultyOutsideOneToTenIsRefused) {
    for (int bad : {0, 11, 12, -3}) {
        // Sets a valid 6 before each bad value, so that both the member and the key have something
        // to keep.
        dm->setBossWeekDifficulty(1, 6);
        dm->setBossWeekDifficulty(1, bad);
        EXPECT_EQ(dm->getBossWeekDifficulty(1), 6) << bad;
        EXPECT_EQ(json()->getIntegerForKey("boss_week_difficulty_01"), 6) << bad;
    }
}

TEST_F(DifficultyTest, Multipliers) {
    // The factors do not grow evenly, and a difficulty outside 0 to 6 counts as factor 1. For the
    // boss the factor equals the difficulty.
    const std::vector<std::pair<int, double>> infinity = {{0, 1.0}, {1, 1.5}, {2, 2.0}, {3, 3.0}, {4, 5.0},
                                                          {5, 7.0}, {6, 10.0}, {7, 1.0}, {-1, 1.0}};
    for (auto [d, m] : infinity) {
        dm->setInfinityDifficulty(d);
        EXPECT_DOUBLE_EQ(dm->getInfinityDifficultyDest(), m) << d;
    }
    const std::vector<std::pair<int, double>> boss = {{1, 1.0}, {2, 2.0}, {7, 7.0}, {10, 10.0}};
    for (auto [d, m] : boss) {
        dm->setBossDifficulty(d - dm->getBossDifficulty());
        ASSERT_EQ(dm->getBossDifficulty(), d);
        EXPECT_DOUBLE_EQ(dm->getBossDifficultyDest(), m) << d;
    }
}

TEST_F(DifficultyTest, AutoSwitchWithoutSaveComesBackFromTheStore) {
    dm->setIsAutoRestart_Boss(true, true);
    // With false as second argument only the member changes, so loading again restores the saved
    // true.
    dm->setIsAutoRestart_Boss(false, false);
    EXPECT_FALSE(dm->getIsAutoRestart_Boss());
    dm->initDataAll();
    EXPECT_TRUE(dm->getIsAutoRestart_Boss());
}

TEST_F(DifficultyTest, ComboKeepsTheBest) {
    dm->setComboMax(3);
    // Each call adds its argument, so five calls overtake the earlier best of 3. After the reset,
    // a combo of 2 is below the best and leaves it at 5.
    for (int i = 0; i < 5; ++i) dm->setComboNow(1);
    EXPECT_EQ(dm->getComboNow(), 5);
    EXPECT_EQ(dm->getComboMax(), 5);
    dm->resetComboNow();
    dm->setComboNow(2);
    EXPECT_EQ(dm->getComboMax(), 5);
}

struct ElementHooks : C_DATA_MANAGER_HOOKS {
    C_POWER_INPUT getPowerInput(int hero) override {
        C_POWER_INPUT s;
        // The hero index is part of each value, so reading the wrong hero shows: hero 1 has 11 for
        // fire, hero 0 would have 1.
        s.ATK_FIRE = 1 + hero * 10;
        s.ATK_TREE = 2 + hero * 10;
        s.ATK_WATER = 3 + hero * 10;
        s.ATK_DARK = 4 + hero * 10;
        s.ATK_LIGHT = 5 + hero * 10;
        return s;
    }
};

TEST_F(DifficultyTest, ElementDamageOfTheCurrentHero) {
    ElementHooks hooks;
    dm->setHooks(&hooks);
    json()->setIntegerForKey("character_type", 1, true);
    dm->initDataAll();
    // Kinds 1 to 5 are fire, tree, water, dark and light in that order, and any other kind gives
    // 0.
    const std::vector<std::pair<int, double>> cases = {{1, 11}, {2, 12}, {3, 13}, {4, 14}, {5, 15}, {0, 0}, {6, 0}};
    for (auto [kind, v] : cases) EXPECT_DOUBLE_EQ(dm->getPropertyDamage(kind), v) << kind;
    // The hooks object is local, so the store must let go of it before the test returns.
    dm->setHooks(nullptr);
}

}  // namespace
