// Kill, gem and quest counters, unique-number generators, rank figures, automation settings and
// the tutorial and princess marks.
#include <algorithm>

#include "state/C_DATA_MANAGER.h"

namespace {
// Share of a rank among all ranked players; no ranked players (or a rank of nobody) is 0.
float rankRate(int rank, int total) {
    // Also prevents a division by zero while no player total is known.
    if (total <= 0) return 0.0f;
    // A percentage: rank 25 among 200 gives 12.5. Multiplying as float first keeps the fraction
    // that integer division would drop.
    return static_cast<float>(rank) * 100.0f / static_cast<float>(total);
}
}  // namespace

// Adds n to the counter instead of setting it. A step that would leave 0 to 50 changes nothing and
// saves nothing, so at 50 a further 1 is ignored, while -50 brings it back to 0.
void C_DATA_MANAGER::setQuestCastle(int n) {
    if (addWithin(m_nQuestCastle, n, 50)) jSetInt("quest_castle", m_nQuestCastle, true);
}
void C_DATA_MANAGER::setQuestMonster(int n) {
    if (addWithin(m_nQuestMonster, n, 100)) jSetInt("quest_monster", m_nQuestMonster, true);
}
void C_DATA_MANAGER::setQuestInfinity(int n) {
    if (addWithin(m_nQuestInfinity, n, 100)) jSetInt("quest_infinity", m_nQuestInfinity, true);
}
// Holds one counter for each kind from 0 to 4, each limited to 99; other kinds are ignored.
void C_DATA_MANAGER::setGemEa(int kind, int n) {
    if (kind < 0 || kind >= 5) return;
    if (addWithin(m_nGemEa[kind], n, 99)) jSetInt(key("quest_gem_ea_%02d", kind), m_nGemEa[kind], true);
}
int C_DATA_MANAGER::getGemEa(int kind) const { return (kind >= 0 && kind < 5) ? m_nGemEa[kind] : 0; }
// Changes memory only: nothing is saved here, and a step past the limit is silently dropped.
void C_DATA_MANAGER::setDeadMonEa(int n) { addWithin(m_nDeadMonEa, n, 199999998); }

// Has no upper limit, unlike the quest counters, and is saved without a flush.
void C_DATA_MANAGER::addStoneTotalCount(int grade) {
    if (grade < 0 || grade >= 5) return;
    ++m_nStoneTotalCount[grade];
    saveStoneTotalCount(grade);
}
void C_DATA_MANAGER::saveStoneTotalCount(int grade) {
    if (grade < 0 || grade >= 5) return;
    jSetInt(key("stone_%02d_total_count", grade), m_nStoneTotalCount[grade], false);
}
int C_DATA_MANAGER::getStoneTotalCount(int grade) const {
    return (grade >= 0 && grade < 5) ? m_nStoneTotalCount[grade] : 0;
}

// Each call uses up a number, so call it once per new item and keep the result. With 10 as the
// last number, the next call returns 11.
int C_DATA_MANAGER::getItemUniqueNum() {
    ++m_nItemUniqueNum;
    saveItemUniqueNum();
    return m_nItemUniqueNum;
}
// Counts separately from items and groceries, so numbers are unique only within their own kind and
// may be equal across kinds.
int C_DATA_MANAGER::getStoneUniqueNum() {
    ++m_nStoneUniqueNum;
    saveStoneUniqueNum();
    return m_nStoneUniqueNum;
}
void C_DATA_MANAGER::saveStoneUniqueNum() { jSetInt("stone_unique_num", m_nStoneUniqueNum, false); }
int C_DATA_MANAGER::getGroceryUniqueNum() {
    ++m_nGroceryUniqueNum;
    saveGroceryUniqueNum();
    return m_nGroceryUniqueNum;
}
void C_DATA_MANAGER::saveGroceryUniqueNum() { jSetInt("grocery_unique_num", m_nGroceryUniqueNum, false); }

// Both rates divide by the same player total and give 0 while that total is 0.
float C_DATA_MANAGER::getMyLvRankRate() const { return rankRate(m_nMyLvRank, m_nTotalUser); }
float C_DATA_MANAGER::getMyCombatPowerRankRate() const { return rankRate(m_nMyCombatPowerRank, m_nTotalUser); }

void C_DATA_MANAGER::setAutoType(int t) {
    m_nAutoType = t;
    saveIsAuto();
}
void C_DATA_MANAGER::saveIsAuto() { jSetInt("auto_type", m_nAutoType, false); }
void C_DATA_MANAGER::setAutoSkillType(int t) {
    m_nAutoSkillType = t;
    saveIsAutoSkill();
}
void C_DATA_MANAGER::saveIsAutoSkill() { jSetInt("auto_skill_type", m_nAutoSkillType, false); }
// The sell settings have no member copy; each read goes to the store.
void C_DATA_MANAGER::setItemSellLevel(int v) { jSetInt("item_sell_level", v, true); }
int C_DATA_MANAGER::getItemSellLevel() const { return jInt("item_sell_level"); }
void C_DATA_MANAGER::setItemSellGrade(int v) { jSetInt("item_sell_grade", v, true); }
int C_DATA_MANAGER::getItemSellGrade() const { return jInt("item_sell_grade"); }

// With save false the switch changes in memory only, until saveIsItemAutoSell writes it. With save
// true it is read back, so the member shows what the store really holds. The other automation
// switches below follow the same pattern.
void C_DATA_MANAGER::setIsItemAutoSell(bool on, bool save) {
    m_bItemAutoSell = on;
    if (!save) return;
    jSetBool("item_auto_sell", on, true);
    m_bItemAutoSell = jBool("item_auto_sell");
}
void C_DATA_MANAGER::saveIsItemAutoSell() { jSetBool("item_auto_sell", m_bItemAutoSell, true); }
void C_DATA_MANAGER::setItemAutoSellLevel(int v) { jSetInt("item_auto_sell_level", v, true); }
int C_DATA_MANAGER::getItemAutoSellLevel() const { return jInt("item_auto_sell_level"); }
void C_DATA_MANAGER::setItemAutoSellGrade(int v) { jSetInt("item_auto_sell_grade", v, true); }
int C_DATA_MANAGER::getItemAutoSellGrade() const { return jInt("item_auto_sell_grade"); }
void C_DATA_MANAGER::setIsAutoRestart(bool on, bool save) {
    m_bAutoRestart = on;
    if (!save) return;
    jSetBool("auto_restart", on, true);
    m_bAutoRestart = jBool("auto_restart");
}
void C_DATA_MANAGER::saveIsAutoRestart() { jSetBool("auto_restart", m_bAutoRestart, true); }
void C_DATA_MANAGER::setItemAutoRestartStage(int v) { jSetInt("item_auto_restart_stage", v, true); }
int C_DATA_MANAGER::getItemAutoRestartStage() const { return jInt("item_auto_restart_stage"); }
void C_DATA_MANAGER::setIsAutoReset(bool on, bool save) {
    m_bAutoReset = on;
    if (!save) return;
    jSetBool("auto_reset", on, true);
    m_bAutoReset = jBool("auto_reset");
}
void C_DATA_MANAGER::saveIsAutoReset() { jSetBool("auto_reset", m_bAutoReset, true); }
void C_DATA_MANAGER::setAutoReset(int v) { jSetInt("infinity_auto_reset_value", v, true); }
// The lower limit applies on reading, not on storing: a stored 10, or a missing value read as 0,
// gives 30, while 45 stays 45.
int C_DATA_MANAGER::getAutoReset() const { return std::max(30, jInt("infinity_auto_reset_value")); }
void C_DATA_MANAGER::setIsAutoRestart_InfinityPvp(bool on, bool save) {
    m_bAutoRestartInfinityPvp = on;
    if (!save) return;
    jSetBool("auto_restart_infinity_pvp", on, true);
    m_bAutoRestartInfinityPvp = jBool("auto_restart_infinity_pvp");
}
// Writes the current switch, including one set earlier with save false.
void C_DATA_MANAGER::saveIsAutoRestart_InfinityPvp() {
    jSetBool("auto_restart_infinity_pvp", m_bAutoRestartInfinityPvp, true);
}

// Each popup type has its own key; type 3 uses "tutorial_poptype_03".
void C_DATA_MANAGER::setIsTutorialPop(bool shown, int type) { jSetBool(key("tutorial_poptype_%02d", type), shown, true); }
bool C_DATA_MANAGER::getIsTutorialPop(int type) const { return jBool(key("tutorial_poptype_%02d", type)); }
void C_DATA_MANAGER::setIsAllTutorial(bool shown) {
    // Covers types 0 to 31 and must grow if a type is added. Writing them unflushed and flushing
    // once avoids saving 32 times.
    for (int t = 0; t < 32; ++t) jSetBool(key("tutorial_poptype_%02d", t), shown, false);
    jFlush();
}
void C_DATA_MANAGER::setIsIntroTutorial(bool done) { jSetBool("is_intro_tutorial", done, true); }
bool C_DATA_MANAGER::getIsIntroTutorial() const { return jBool("is_intro_tutorial"); }
void C_DATA_MANAGER::setIsPrincessGet(bool met, int n) { jSetBool(key("princess_get_%02d", n), met, true); }
bool C_DATA_MANAGER::getIsPrincessGet(int n) const { return jBool(key("princess_get_%02d", n)); }
void C_DATA_MANAGER::setIsAllPrincessGet(bool met) {
    // Covers numbers 0 to 21, with a single flush at the end for the same reason.
    for (int n = 0; n < 22; ++n) jSetBool(key("princess_get_%02d", n), met, false);
    jFlush();
}
