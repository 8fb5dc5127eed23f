// Difficulties of every battle kind with their multipliers, first-visit marks, auto switches,
// the combo counter, element damage, the player's position and the day of the week.
#include "state/C_DATA_MANAGER.h"

namespace {
// Stepping outside 1..10 lands on 1.
int stepDifficulty(int current, int n) {
    // The result wraps to the bottom and is not held at the limit: 9 with n = 2 gives 11 and lands
    // on 1, and so does 1 with n = -1.
    const int v = current + n;
    return (v >= 1 && v <= 10) ? v : 1;
}
}  // namespace

// Takes the new difficulty itself and stores it without a range check; only the area is checked, 0
// to 22. The member and the saved key change together, so getStageDifficulty can answer from
// memory.
void C_DATA_MANAGER::setStageDifficulty(int area, int v) {
    if (area < 0 || area > 22) return;
    m_nStageDifficulty[area] = v;
    jSetInt(key("stage_difficulty_%02d", area), v, true);
}
int C_DATA_MANAGER::getStageDifficulty(int area) const { return (area >= 0 && area <= 22) ? m_nStageDifficulty[area] : 0; }
// Sets the value outright, while setBossDifficulty takes a step to add.
void C_DATA_MANAGER::setInfinityDifficulty(int v) {
    m_nInfinityStageDifficulty = v;
    jSetInt("infinity_stage_difficulty", v, false);
}
// Maps difficulty 1..6 to a multiplier through the table, so difficulty 4 reads kDest[3] and gives
// 5.0. Any other value, including an unset 0, leaves the base unchanged at 1.0.
double C_DATA_MANAGER::getInfinityDifficultyDest() const {
    static const double kDest[] = {1.5, 2.0, 3.0, 5.0, 7.0, 10.0};
    const int d = m_nInfinityStageDifficulty;
    return (d >= 1 && d <= 6) ? kDest[d - 1] : 1.0;
}
void C_DATA_MANAGER::setBossDifficulty(int n) {
    m_nBossStageDifficulty = stepDifficulty(m_nBossStageDifficulty, n);
    jSetInt("boss_stage_difficulty", m_nBossStageDifficulty, false);
}
// From 2 to 10 the multiplier is the difficulty itself, so 7 gives 7.0. Difficulty 1 and values
// out of range give 1.0.
double C_DATA_MANAGER::getBossDifficultyDest() const {
    const int d = m_nBossStageDifficulty;
    return (d >= 2 && d <= 10) ? static_cast<double>(d) : 1.0;
}
// Unlike the boss and guild setters, v is the wanted difficulty and not a step. With 4 stored, v =
// 11 leaves 4; with 0 stored, it gives 1.
void C_DATA_MANAGER::setBossWeekDifficulty(int d, int v) {
    if (d < 0 || d >= 5) return;
    int& cur = m_nBossWeekDifficulty[d];
    // A difficulty outside 1..10 would pick another boss's row: it is refused and the stored one
    // kept (one already outside lands on 1).
    if (v >= 1 && v <= 10)
        cur = v;
    else if (cur < 1 || cur > 10)
        cur = 1;
    // Written on a refusal too, so the saved value matches the member even when only the repair to
    // 1 took place.
    jSetInt(key("boss_week_difficulty_%02d", d), cur, false);
}
int C_DATA_MANAGER::getBossWeekDifficulty(int d) const { return (d >= 0 && d < 5) ? m_nBossWeekDifficulty[d] : 1; }
// Here n is a step added to the guild boss's current difficulty, with the same wrap to 1 as
// setBossDifficulty.
void C_DATA_MANAGER::setBossGuildDifficulty(int g, int n) {
    if (g < 0 || g >= 3) return;
    m_nBossGuildDifficulty[g] = stepDifficulty(m_nBossGuildDifficulty[g], n);
    jSetInt(key("boss_guild_difficulty_%02d", g), m_nBossGuildDifficulty[g], false);
}
int C_DATA_MANAGER::getBossGuildDifficulty(int g) const { return (g >= 0 && g < 3) ? m_nBossGuildDifficulty[g] : 1; }

// The first-visit marks have no member copy: the getters read the saved record each time.
void C_DATA_MANAGER::setIsFirstBossWeek(bool b) { jSetBool("is_first_boss_week", b, true); }
bool C_DATA_MANAGER::getIsFirstBossWeek() const { return jBool("is_first_boss_week"); }
void C_DATA_MANAGER::setIsFirstBossGuild(bool b) { jSetBool("is_first_boss_guild", b, true); }
bool C_DATA_MANAGER::getIsFirstBossGuild() const { return jBool("is_first_boss_guild"); }

// With save false the switch changes in memory only and the saved value stays. With save true it
// is written and then read back, so the member ends up as what the record holds. The two boss
// switches work the same way.
void C_DATA_MANAGER::setIsAutoRestart_Kingdom(bool on, bool save) {
    m_bAutoRestartKingdom = on;
    if (!save) return;
    saveIsAutoRestart_Kingdom();
    m_bAutoRestartKingdom = jBool("auto_restart_kingdom");
}
void C_DATA_MANAGER::setIsAutoRestart_Boss(bool on, bool save) {
    m_bAutoRestartBoss = on;
    if (!save) return;
    saveIsAutoRestart_Boss();
    m_bAutoRestartBoss = jBool("auto_restart_boss");
}
void C_DATA_MANAGER::setIsAutoNext_Boss(bool on, bool save) {
    m_bAutoNextBoss = on;
    if (!save) return;
    saveIsAutoNext_Boss();
    m_bAutoNextBoss = jBool("auto_next_boss");
}
void C_DATA_MANAGER::saveIsAutoRestart_Kingdom() { jSetBool("auto_restart_kingdom", m_bAutoRestartKingdom, true); }
void C_DATA_MANAGER::saveIsAutoRestart_Boss() { jSetBool("auto_restart_boss", m_bAutoRestartBoss, true); }
void C_DATA_MANAGER::saveIsAutoNext_Boss() { jSetBool("auto_next_boss", m_bAutoNextBoss, true); }

// Adds n to the running combo. The maximum only rises here, so a negative n lowers the current
// count and leaves the best one standing.
void C_DATA_MANAGER::setComboNow(int n) {
    m_nComboNow += n;
    if (m_nComboNow > m_nComboMax) m_nComboMax = m_nComboNow;
}

// Element numbers are 1 fire, 2 tree, 3 water, 4 dark and 5 light; others give 0. The value comes
// from the hooks' sums for the hero in use, without the store's own totals that powerInputOf adds.
double C_DATA_MANAGER::getPropertyDamage(int kind) {
    const C_POWER_INPUT s = m_pHooks->getPowerInput(getCharacterType());
    switch (kind) {
    case 1: return s.ATK_FIRE;
    case 2: return s.ATK_TREE;
    case 3: return s.ATK_WATER;
    case 4: return s.ATK_DARK;
    case 5: return s.ATK_LIGHT;
    default: return 0.0;
    }
}

// Every ordinary change of position ends the tutorial battle, because the mark is cleared here.
void C_DATA_MANAGER::setNowPosition(int n) {
    m_nNowGamePosition = n;
    m_bTutorialBattle = false;
    jSetInt("now_game_position", n, false);
}
void C_DATA_MANAGER::setTutorialBattlePosition() {
    setNowPosition(1);
    // Must follow setNowPosition, which clears this mark. The mark is not saved here, only the
    // position 1 is.
    m_bTutorialBattle = true;
}
void C_DATA_MANAGER::setWeekInfo(int day, bool flush) { jSetInt("week_info", day, flush); }
int C_DATA_MANAGER::getWeekInfo() const { return jInt("week_info"); }
