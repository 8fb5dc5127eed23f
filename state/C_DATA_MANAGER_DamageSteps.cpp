// Damage sums of tower, raid and world-boss battles, the damage step they fall into and the
// step's rewards.
#include <cstdlib>

#include "state/C_DATA_MANAGER.h"

namespace {
constexpr int kTowerSteps = 25, kRaidSteps = 25, kWorldBossSteps = 30;
// The setters below pass a change, not a new total: x is added to the running sum, and a negative
// x takes damage back. A sum of 50 with x = -80 would be -30 and ends at 0, so damageStep gets no
// negative sum from here.
void addFloor0(double& sum, double x) {
    sum += x;
    if (sum < 0) sum = 0.0;
}
// Types outside 1..3 would turn the 3 * type column arithmetic into a column of some other reward,
// so the getters that take a type return 0 for them before reading a table.
bool typeOk(int type) { return type >= 1 && type <= 3; }
}  // namespace

void C_DATA_MANAGER::setTowerDamage(double x) { addFloor0(m_dTowerDamage, x); }
void C_DATA_MANAGER::setRaidDamage(double x) { addFloor0(m_dRaidDamage, x); }
void C_DATA_MANAGER::setWorldBossDamage(double x) { addFloor0(m_dWorldBossDamage, x); }

// Walks the rows from 1 and returns the first whose range holds the sum. Column 2 is the inclusive
// lower bound and column 3 the exclusive upper one, so with rows 0..100 and 100..300 a sum of
// exactly 100 falls in row 2. A sum that no row holds, such as one at or past the last upper
// bound, gives 0.
int C_DATA_MANAGER::damageStep(const char* table, int steps, double sum) {
    for (int i = 1; i <= steps; ++i) {
        const double lo = getXmlGameDouble(table, i, 2);
        const double hi = getXmlGameDouble(table, i, 3);
        if (sum >= lo && sum < hi) return i;
    }
    return 0;
}

int C_DATA_MANAGER::getTowerDamageStep() { return damageStep("tower_damage_step", kTowerSteps, m_dTowerDamage); }
int C_DATA_MANAGER::getRaidDamageStep() { return damageStep("raid_damage_step", kRaidSteps, m_dRaidDamage); }
int C_DATA_MANAGER::getWorldBossDamageStep() {
    return damageStep("worldboss_damage_step", kWorldBossSteps, m_dWorldBossDamage);
}

// Works the step out afresh on each call, so a reward follows the damage sum as it stands now. The
// steps argument must match the row count of stepTable, as damageStep reads that many rows.
int C_DATA_MANAGER::stepRewardCell(const char* stepTable, int steps, double sum, const char* rewardTable, int column) {
    const int step = damageStep(stepTable, steps, sum);  // step 0 reads row 1
    return getXmlGameInt(rewardTable, step, column);
}

// Reward columns: gems 2/5/8, mythril 3/6/9, special material 4/7/10 for types 1/2/3.
int C_DATA_MANAGER::getTowerRewardGem(int type) {
    // For type 2 the column is 3 * 2 - 1 = 5.
    return typeOk(type) ? stepRewardCell("tower_damage_step", kTowerSteps, m_dTowerDamage, "tower_reward", 3 * type - 1) : 0;
}
int C_DATA_MANAGER::getTowerRewardMythril(int type) {
    return typeOk(type) ? stepRewardCell("tower_damage_step", kTowerSteps, m_dTowerDamage, "tower_reward", 3 * type) : 0;
}
int C_DATA_MANAGER::getTowerRewardSpecialGrocery(int type) {
    return typeOk(type) ? stepRewardCell("tower_damage_step", kTowerSteps, m_dTowerDamage, "tower_reward", 3 * type + 1)
                        : 0;
}
int C_DATA_MANAGER::getRaidRewardGem(int type) {
    return typeOk(type) ? stepRewardCell("raid_damage_step", kRaidSteps, m_dRaidDamage, "raid_reward", 3 * type - 1) : 0;
}
int C_DATA_MANAGER::getRaidRewardMythril(int type) {
    return typeOk(type) ? stepRewardCell("raid_damage_step", kRaidSteps, m_dRaidDamage, "raid_reward", 3 * type) : 0;
}
int C_DATA_MANAGER::getRaidRewardSpecialGrocery(int type) {
    return typeOk(type) ? stepRewardCell("raid_damage_step", kRaidSteps, m_dRaidDamage, "raid_reward", 3 * type + 1) : 0;
}
// The type is only checked here, not used to choose a column: types 1 to 3 all read column 11.
int C_DATA_MANAGER::getRaidDia(int type) {
    return typeOk(type) ? stepRewardCell("raid_damage_step", kRaidSteps, m_dRaidDamage, "raid_reward", 11) : 0;
}
// World-boss rewards have no types, so the three getters read fixed columns 2, 3 and 4.
int C_DATA_MANAGER::getWorldBossRewardMythril() {
    return stepRewardCell("worldboss_damage_step", kWorldBossSteps, m_dWorldBossDamage, "worldboss_reward", 2);
}
int C_DATA_MANAGER::getWorldBossDia() {
    return stepRewardCell("worldboss_damage_step", kWorldBossSteps, m_dWorldBossDamage, "worldboss_reward", 3);
}
int C_DATA_MANAGER::getWorldBossRewardSpecialGrocery() {
    return stepRewardCell("worldboss_damage_step", kWorldBossSteps, m_dWorldBossDamage, "worldboss_reward", 4);
}

void C_DATA_MANAGER::resetRewardRaidInfo() {
    m_nRewardRaidNum = m_nRewardRaidGemType = m_nRewardRaidGemEA = m_nRewardRaidMythilEA =
        m_nRewardRaidSpecailGroceryEA = 0;
}
