// Damage sums, the step they fall into and the step's rewards, over the shipped tables.
#include <cstdlib>

#include "core/C_XML_MGR.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Feeds damage sums to the store and checks the step they fall into and the rewards read from that
// step's row. Expected values come from the same tables as the code under test, so the tests
// follow a change of borders or rewards, while the number of steps and the column layout are fixed
// here. The damage setters add to a running sum, so tests that need an exact sum reset it first.
class DamageStepsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
    }
    // Needs the tables loaded in SetUp. Cells are text, and one that is no number converts to 0.
    double cell(const char* table, int row, int col) { return std::atof(dm->getXmlGameData(table, row, col)); }
    int icell(const char* table, int row, int col) { return std::atoi(dm->getXmlGameData(table, row, col)); }
};

TEST_F(DamageStepsTest, StepsOfTheThreeKinds) {
    // The three kinds share one set of checks through member function pointers, so another kind
    // with the same table layout needs just a new row.
    struct Kind {
        const char* table;
        int steps;
        void (C_DATA_MANAGER::*reset)();
        void (C_DATA_MANAGER::*add)(double);
        int (C_DATA_MANAGER::*step)();
    };
    const std::vector<Kind> kinds = {
        {"tower_damage_step", 25, &C_DATA_MANAGER::resetTowerDamage, &C_DATA_MANAGER::setTowerDamage,
         &C_DATA_MANAGER::getTowerDamageStep},
        {"raid_damage_step", 25, &C_DATA_MANAGER::resetRaidDamage, &C_DATA_MANAGER::setRaidDamage,
         &C_DATA_MANAGER::getRaidDamageStep},
        {"worldboss_damage_step", 30, &C_DATA_MANAGER::resetWorldBossDamage, &C_DATA_MANAGER::setWorldBossDamage,
         &C_DATA_MANAGER::getWorldBossDamageStep},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.table);
        // Sets an exact sum: without the reset, the second call would add to the first one's
        // damage.
        auto at = [&](double sum) {
            (dm->*k.reset)();
            (dm->*k.add)(sum);
            return (dm->*k.step)();
        };
        // No damage at all already counts as step 1, so 0 is left to mean that no step fits.
        EXPECT_EQ(at(0), 1);
        // A sum on the border of steps 4 and 5 is step 5.
        EXPECT_EQ(cell(k.table, 4, 3), cell(k.table, 5, 2));
        // Column 2 is a step's start and belongs to it, column 3 its end and does not. One point
        // less than the start of step 5 is therefore still step 4.
        EXPECT_EQ(at(cell(k.table, 5, 2)), 5);
        EXPECT_EQ(at(cell(k.table, 5, 2) - 1), 4);
        EXPECT_EQ(at(cell(k.table, k.steps, 2)), k.steps);
        // Above the last step's end there is no step.
        EXPECT_EQ(at(cell(k.table, k.steps, 3) * 2), 0);
        // The steps leave no gap: each ends where the next begins, the first starts at nothing.
        EXPECT_EQ(cell(k.table, 1, 2), 0.0);
        for (int i = 1; i < k.steps; ++i) EXPECT_EQ(cell(k.table, i, 3), cell(k.table, i + 1, 2)) << i;
        // Every step reachable, in order.
        for (int i = 1; i <= k.steps; ++i) EXPECT_EQ(at(cell(k.table, i, 2)), i) << i;
    }
}

TEST_F(DamageStepsTest, SumsNeverGoBelowZero) {
    dm->setRaidDamage(3);
    // 3 - 5 would be -2, and the sum is held at 0.
    dm->setRaidDamage(-5);
    EXPECT_DOUBLE_EQ(dm->getRaidDamage(), 0.0);
    dm->setTowerDamage(-1);
    EXPECT_DOUBLE_EQ(dm->getTowerDamage(), 0.0);
    dm->setWorldBossDamage(10);
    dm->setWorldBossDamage(2.5);
    EXPECT_DOUBLE_EQ(dm->getWorldBossDamage(), 12.5);
}

TEST_F(DamageStepsTest, RaidRewardsByType) {
    dm->resetRaidDamage();
    dm->setRaidDamage(cell("raid_damage_step", 7, 2));
    // Row 7 is used for the expected rewards below, so a wrong step has to stop the test here.
    ASSERT_EQ(dm->getRaidDamageStep(), 7);
    struct Case {
        int type;
        int gemCol, mythrilCol, specialCol;
    };
    // Each type owns three neighbouring columns: for type t they are 3t - 1, 3t and 3t + 1, so
    // type 2 reads 5, 6 and 7. Dia is in column 11 for all three types.
    for (const Case& c : std::vector<Case>{{1, 2, 3, 4}, {2, 5, 6, 7}, {3, 8, 9, 10}}) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(dm->getRaidRewardGem(c.type), icell("raid_reward", 7, c.gemCol));
        EXPECT_EQ(dm->getRaidRewardMythril(c.type), icell("raid_reward", 7, c.mythrilCol));
        EXPECT_EQ(dm->getRaidRewardSpecialGrocery(c.type), icell("raid_reward", 7, c.specialCol));
        EXPECT_EQ(dm->getRaidDia(c.type), icell("raid_reward", 7, 11));
    }
    // Types outside 1 to 3 give 0 instead of reading a neighbouring column.
    for (int bad : {0, 4, -1}) {
        EXPECT_EQ(dm->getRaidDia(bad), 0);
        EXPECT_EQ(dm->getRaidRewardGem(bad), 0);
    }
    // Guards the comparisons above: if the cells were empty, both sides would be 0 and still
    // match.
    EXPECT_GT(dm->getRaidDia(1), 0);
}

TEST_F(DamageStepsTest, TowerAndWorldBossRewards) {
    dm->resetTowerDamage();
    // One point past the start keeps the sum inside step 12. The columns per type are laid out as
    // for the raid.
    dm->setTowerDamage(cell("tower_damage_step", 12, 2) + 1);
    EXPECT_EQ(dm->getTowerRewardGem(2), icell("tower_reward", 12, 5));
    EXPECT_EQ(dm->getTowerRewardMythril(3), icell("tower_reward", 12, 9));
    EXPECT_EQ(dm->getTowerRewardSpecialGrocery(1), icell("tower_reward", 12, 4));
    EXPECT_EQ(dm->getTowerRewardGem(0), 0);

    dm->resetWorldBossDamage();
    // The start of the last step is enough to reach row 30. These rewards have no type, and dia
    // stands between mythril and the special material.
    dm->setWorldBossDamage(cell("worldboss_damage_step", 30, 2));
    EXPECT_EQ(dm->getWorldBossRewardMythril(), icell("worldboss_reward", 30, 2));
    EXPECT_EQ(dm->getWorldBossDia(), icell("worldboss_reward", 30, 3));
    EXPECT_EQ(dm->getWorldBossRewardSpecialGrocery(), icell("worldboss_reward", 30, 4));
}

TEST_F(DamageStepsTest, NoStepReadsTheFirstRow) {
    dm->resetRaidDamage();
    // Far beyond the last step, so the step is 0. The reward getter then falls back to row 1,
    // which means a step of 0 does not give a reward of 0.
    dm->setRaidDamage(1e300);
    ASSERT_EQ(dm->getRaidDamageStep(), 0);
    EXPECT_EQ(dm->getRaidRewardGem(1), icell("raid_reward", 1, 2));
}

TEST_F(DamageStepsTest, RewardRecords) {
    dm->setRewardRaidNum(2);
    dm->setRewardRaidGemType(3);
    dm->setRewardRaidGemEA(10);
    dm->setRewardRaidMythilEA(4);
    dm->setRewardRaidSpecailGroceryEA(1);
    // Clears all five raid fields at once; the world boss record has its own reset.
    dm->resetRewardRaidInfo();
    EXPECT_EQ(dm->getRewardRaidNum() + dm->getRewardRaidGemType() + dm->getRewardRaidGemEA() +
                  dm->getRewardRaidMythilEA() + dm->getRewardRaidSpecailGroceryEA(),
              0);
    dm->setRewardWorldBossSpecailGroceryEA(6);
    EXPECT_EQ(dm->getRewardWorldBossSpecailGroceryEA(), 6);
    dm->resetRewardWorldBossInfo();
    EXPECT_EQ(dm->getRewardWorldBossSpecailGroceryEA(), 0);
}

}  // namespace
