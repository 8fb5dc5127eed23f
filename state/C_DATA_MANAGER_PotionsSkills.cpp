// Battle potions (levels, counts, carried weight) and the heroes' skills (learned and active
// levels, quick bars) with the effects, costs and mana costs their tables give.
#include <cstdio>
#include <string>

#include "state/C_DATA_MANAGER.h"

namespace {
// Upgrades past this level are refused whole, never cut down to fit: at level 195, adding 4 gives
// 199 and adding 5 changes nothing.
const int kMaxLevel = 199;
// Guards the member arrays. Potion indexes start at 0 while table rows start at 1, which is why
// the lookups below pass p + 1.
bool potion(int p) { return p >= 0 && p < NAMEINFO::E_POTION_MAX; }
bool skill(int c, int s) { return c >= 0 && c < 5 && s >= 0 && s < NAMEINFO::E_SKILL_MAX; }
// f to the power k as 1.0 multiplied k times by f in single precision widened; k < 1 gives 1.
double power(double f, int k) {
    // The factor is rounded to float before the double product, so 1.1 enters as about 1.10000002.
    // Keeping it a double would shift every cost and effect slightly, more so at high levels.
    const float ff = static_cast<float>(f);
    double v = 1.0;
    for (int i = 0; i < k; ++i) v *= ff;
    return v;
}
// Hero index 0 reads the table "character_01_skill": table names count heroes from 1.
std::string skillTable(int c) {
    char b[32];
    std::snprintf(b, sizeof b, "character_%02d_skill", c + 1);
    return b;
}
}  // namespace

// ------------------------------------------------------------------------------------ potions

void C_DATA_MANAGER::upgradePotionLv(int p, int n) {
    // A refused upgrade leaves both the member and the stored level untouched, and the caller gets
    // no result telling it so.
    if (!potion(p) || m_nPotionLv[p] + n > kMaxLevel) return;
    m_nPotionLv[p] += n;
    savePotionLv(p, false);
}
void C_DATA_MANAGER::savePotionLv(int p, bool flush) {
    if (potion(p)) jSetInt(key("potion_level_%02d", p), m_nPotionLv[p], flush);
}
int C_DATA_MANAGER::getPotionLv(int p) const { return potion(p) ? m_nPotionLv[p] : 0; }
int C_DATA_MANAGER::getPotionWeight(int p) { return potion(p) ? getXmlGameInt("potion", p + 1, 4) : 0; }
// Price of the next level: column 6 times column 7 raised to level - 1. With 100 and 1.5, level 1
// costs 100 and level 3 costs 100 * 2.25 = 225.
double C_DATA_MANAGER::getPotionUpgradeCost(int p) {
    if (!potion(p)) return 0;
    return getXmlGameDouble("potion", p + 1, 6) * power(getXmlGameDouble("potion", p + 1, 7), m_nPotionLv[p] - 1);
}
// Takes the level as an argument, so the same formula serves the player's own potions and a level
// supplied by the caller.
double C_DATA_MANAGER::getPvpPotionEffectValue(int p, int level) {
    if (!potion(p)) return 0;
    const double base = getXmlGameDouble("potion", p + 1, 3);
    const double step = getXmlGameDouble("potion", p + 1, 5);
    // The first two potions grow by a triangular sum times a power. With base 50, step 10 and
    // growth 1, level 3 gives 10 * 3 * 2 * 0.5 + 50 = 80. Level 1 gives the bare base, whereas the
    // linear potions below already add one step at level 1.
    if (p <= 1)
        return step * level * (level - 1) * 0.5 * power(getXmlGameDouble("potion", p + 1, 10), level - 1) + base;
    return base + step * level;
}
double C_DATA_MANAGER::getPotionEffectValue(int p) { return potion(p) ? getPvpPotionEffectValue(p, m_nPotionLv[p]) : 0; }
// n is a signed change, not the new count: with 5 held, -1 leaves 4. The weight is refreshed last,
// once the count has changed.
void C_DATA_MANAGER::setPotionEa(int p, int n) {
    if (!potion(p)) return;
    m_nPotionEa[p] += n;
    savePotionEa(p);
    initPotionTotalWeight();
}
void C_DATA_MANAGER::savePotionEa(int p) {
    if (potion(p)) jSetInt(key("potion_ea_%02d", p), m_nPotionEa[p], false);
}
int C_DATA_MANAGER::getPotionEa(int p) const { return potion(p) ? m_nPotionEa[p] : 0; }
void C_DATA_MANAGER::resetPotionEa() {
    for (int p = 0; p < NAMEINFO::E_POTION_MAX; ++p) {
        m_nPotionEa[p] = 0;
        savePotionEa(p);
    }
    // With every count at 0 the carried weight is 0 too, so it is set directly instead of being
    // worked out from the table.
    m_dPotionTotalWeight = 0;
}

// ------------------------------------------------------------------------------------ skills

void C_DATA_MANAGER::upgradeSkillLv(int c, int s, int n) {
    if (!skill(c, s) || m_nSkillLv[c][s] + n > kMaxLevel) return;
    m_nSkillLv[c][s] += n;
    saveSkillLv(c, s, false);
    const int lv = m_nSkillLv[c][s];
    // For the first two heroes a new skill level can also advance a story line, 2 for hero 0 and
    // 17 for hero 1. The line moves one step, and only while it lags behind: progress 4 moves to 5
    // when a skill reaches level 5, but progress 6 stays.
    if (c == 0 && getQuest_Story_Value(2) < lv) setQuest_Story_Value(2, 1);
    if (c == 1 && getQuest_Story_Value(17) < lv) setQuest_Story_Value(17, 1);
}
void C_DATA_MANAGER::saveSkillLv(int c, int s, bool flush) {
    if (skill(c, s)) jSetInt(key("character_%02d_skill_level_%02d", c + 1, s), m_nSkillLv[c][s], flush);
}
int C_DATA_MANAGER::getSkillLv(int c, int s) const { return skill(c, s) ? m_nSkillLv[c][s] : 0; }
// The active level may not pass the learned one. With 5 learned and 4 active, adding 1 works and
// adding 2 is refused whole.
void C_DATA_MANAGER::addSkillNowLv(int c, int s, int n) {
    if (!skill(c, s) || m_nSkillNowLv[c][s] + n > m_nSkillLv[c][s]) return;
    m_nSkillNowLv[c][s] += n;
    saveSkillNowLv(c, s, false);
}
// Lowering stops at active level 1: from 3, taking 2 leaves 1 and taking 3 is refused.
void C_DATA_MANAGER::minSkillNowLv(int c, int s, int n) {
    if (!skill(c, s) || m_nSkillNowLv[c][s] - n <= 0) return;
    m_nSkillNowLv[c][s] -= n;
    saveSkillNowLv(c, s, false);
}
void C_DATA_MANAGER::saveSkillNowLv(int c, int s, bool flush) {
    if (skill(c, s)) jSetInt(key("character_%02d_skill_now_level_%02d", c + 1, s), m_nSkillNowLv[c][s], flush);
}
int C_DATA_MANAGER::getSkillNowLv(int c, int s) const { return skill(c, s) ? m_nSkillNowLv[c][s] : 0; }

// Depends on the learned level, not the active one, so lowering a skill for battle doesn't make
// its next upgrade cheaper. The level also multiplies the price: base 100 and factor 1.1 at level
// 3 give 100 * 1.21 * 3 = 363.
double C_DATA_MANAGER::getSkillUpgradeCost(int c, int s) {
    if (!skill(c, s)) return 0;
    const std::string t = skillTable(c);
    const int lv = m_nSkillLv[c][s];
    return getXmlGameDouble(t, s + 1, 12) * power(getXmlGameDouble(t, s + 1, 13), lv - 1) * lv;
}
// The power term is added to the linear part, not multiplied into it. Base 10, step 2 and factor
// 1.5 at active level 3 give 10 + 6 + 2.25 = 18.25.
double C_DATA_MANAGER::getSkillEffectValue(int c, int s) {
    if (!skill(c, s)) return 0;
    const std::string t = skillTable(c);
    const int la = m_nSkillNowLv[c][s];
    return getXmlGameDouble(t, s + 1, 5) + getXmlGameDouble(t, s + 1, 9) * la +
           power(getXmlGameDouble(t, s + 1, 15), la - 1);
}
// The formula of getSkillEffectValue one active level higher, so the exponent is la rather than la
// - 1. The two must change together. With the same numbers it gives 10 + 8 + 3.375 = 21.375. The
// learned level doesn't limit it.
double C_DATA_MANAGER::getSkillEffectNextValue(int c, int s) {
    if (!skill(c, s)) return 0;
    const std::string t = skillTable(c);
    const int la = m_nSkillNowLv[c][s];
    return getXmlGameDouble(t, s + 1, 5) + getXmlGameDouble(t, s + 1, 9) * (la + 1) +
           power(getXmlGameDouble(t, s + 1, 15), la);
}
double C_DATA_MANAGER::getSkillCooltimeValue(int c, int s) {
    return skill(c, s) ? getXmlGameDouble(skillTable(c), s + 1, 6) : 0;
}
// Linear in the level: column 7 plus column 10 for each level, without the power term the main
// effect has.
double C_DATA_MANAGER::getPvpSkillOptionValue(int c, int s, int level) {
    if (!skill(c, s)) return 0;
    const std::string t = skillTable(c);
    return getXmlGameDouble(t, s + 1, 7) + getXmlGameDouble(t, s + 1, 10) * level;
}
double C_DATA_MANAGER::getSkillOptionValue(int c, int s) {
    return skill(c, s) ? getPvpSkillOptionValue(c, s, m_nSkillNowLv[c][s]) : 0;
}
double C_DATA_MANAGER::getPvpSkillNeedMp(int c, int s, int level) {
    if (!skill(c, s)) return 0;
    const std::string t = skillTable(c);
    return getXmlGameDouble(t, s + 1, 8) * power(getXmlGameDouble(t, s + 1, 11), level - 1) * level;
}
double C_DATA_MANAGER::getSkillNeedMp(int c, int s) {
    return skill(c, s) ? getPvpSkillNeedMp(c, s, m_nSkillNowLv[c][s]) : 0;
}
double C_DATA_MANAGER::getPvpSkillEffectValue(int c, int s, int) {
    if (!skill(c, s)) return 0;
    // An opponent's copy uses the player's own active level, as the arena always has.
    if (s == 3 || s == 6 || s == 9) {
        const std::string t = skillTable(c);
        // These three skills leave out the power term: base 10, step 2 and active level 3 give 16,
        // where getSkillEffectValue would add column 15's share.
        return getXmlGameDouble(t, s + 1, 5) + getXmlGameDouble(t, s + 1, 9) * m_nSkillNowLv[c][s];
    }
    return getSkillEffectValue(c, s);
}
double C_DATA_MANAGER::getPvpSkillCooltimeValue(int c, int s) { return getSkillCooltimeValue(c, s); }

// ------------------------------------------------------------------------------------ quick bars

namespace {
std::string quickKey(int c, int s, int q) {
    char b[64];
    // Bar 0 has a key without a suffix and the others append theirs: hero 0, skill 4 is
    // "character_01_skill_select_btn_04" on bar 0 and the same with "_q1" on bar 1. Adding "_q0"
    // would lose the choices already stored for bar 0.
    if (q == 0)
        std::snprintf(b, sizeof b, "character_%02d_skill_select_btn_%02d", c + 1, s);
    else
        std::snprintf(b, sizeof b, "character_%02d_skill_select_btn_%02d_q%d", c + 1, s, q);
    return b;
}
}  // namespace

// The choice lives in the store alone, with no member copy, so the getter must build exactly the
// same key. Indexes aren't checked here.
void C_DATA_MANAGER::setSkillSelectBtn(int c, int s, bool on, int q) { jSetBool(quickKey(c, s, q), on, true); }
bool C_DATA_MANAGER::getSkillSelectBtn(int c, int s, int q) const { return jBool(quickKey(c, s, q)); }
void C_DATA_MANAGER::resetSkillSelectBtn(int c, int q) {
    // The writes go out unflushed and one flush after the loop covers the whole bar.
    for (int s = 0; s < NAMEINFO::E_SKILL_MAX; ++s) jSetBool(quickKey(c, s, q), false, false);
    jFlush();
}
// Unlike the button keys, this one uses c as it is and without padding: hero 0 is
// "character_0_quicknum".
void C_DATA_MANAGER::setSkillQuickSet(int c, int q) { jSetInt(key("character_%d_quicknum", c), q, true); }
int C_DATA_MANAGER::getSkillQuickSet(int c) const { return jInt(key("character_%d_quicknum", c)); }
// Arena, raid and world boss each have their own set of keys, so a choice made for one leaves the
// others and the quick bars alone.
void C_DATA_MANAGER::setSkillSelectBtnPvp(int c, int s, bool on) {
    jSetBool(key("character_%02d_skill_select_btn_pvp_%02d", c + 1, s), on, true);
}
bool C_DATA_MANAGER::getSkillSelectBtnPvp(int c, int s) const {
    return jBool(key("character_%02d_skill_select_btn_pvp_%02d", c + 1, s));
}
void C_DATA_MANAGER::setSkillSelectBtnRaid(int c, int s, bool on) {
    jSetBool(key("character_%02d_skill_select_btn_raid_%02d", c + 1, s), on, true);
}
bool C_DATA_MANAGER::getSkillSelectBtnRaid(int c, int s) const {
    return jBool(key("character_%02d_skill_select_btn_raid_%02d", c + 1, s));
}
void C_DATA_MANAGER::setSkillSelectBtnWorldBoss(int c, int s, bool on) {
    jSetBool(key("character_%02d_skill_select_btn_worldboss_%02d", c + 1, s), on, true);
}
bool C_DATA_MANAGER::getSkillSelectBtnWorldBoss(int c, int s) const {
    return jBool(key("character_%02d_skill_select_btn_worldboss_%02d", c + 1, s));
}
