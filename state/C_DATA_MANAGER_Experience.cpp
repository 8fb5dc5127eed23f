// Experience, levels and free stat points; a level-up also unlocks skill slots, counts story
// quests and reports the level to the games services and analytics.
#include <algorithm>
#include <cstdio>

#include "platform/Analytics.h"
#include "platform/PlayServices.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const int kMaxLevel = 99;
const double kExpCap = 9999999999999990.0;
const int kExpEventSlot = 6;
bool valid(int c) { return c >= 0 && c < 5; }
}  // namespace

int C_DATA_MANAGER::getLevel(int c) const { return valid(c) ? m_nLevel[c] : 0; }
double C_DATA_MANAGER::getTotalExp(int c) const { return valid(c) ? m_dExp[c] : 0.0; }

// Column 2 of the hero's level row is the experience needed to get through that level, not a
// running total.
double C_DATA_MANAGER::getMaxExp(int c) {
    return valid(c) ? getXmlGameDouble("level", m_nLevel[c], 2) : 0.0;
}
// m_dExp is the total over all levels, so what earlier levels used up, column 3 of the previous
// row, is taken off. With a total of 250 and 100 in that cell the hero has 150 towards the next
// level. Level 1 has no previous row and uses the total as it is.
double C_DATA_MANAGER::getNowExp(int c) {
    if (!valid(c)) return 0.0;
    if (m_nLevel[c] < 2) return m_dExp[c];
    return m_dExp[c] - getXmlGameDouble("level", m_nLevel[c] - 1, 3);
}
float C_DATA_MANAGER::getExpPercent(int c) {
    const double max = getMaxExp(c);
    // A level without a row (a hero never started) has no span: show an empty bar, never divide by 0.
    if (max <= 0) return 0.0f;
    // The result is on a 0 to 100 scale. It can pass 100 at the top level, where experience still
    // grows but no level is added.
    return static_cast<float>(getNowExp(c) * 100 / max);
}

// Hero indexes start at 0 but these keys count from 1, so hero 0 is saved under character_01_exp.
void C_DATA_MANAGER::saveExp(int c, bool flush) {
    if (!valid(c)) return;
    jSetDouble(key("character_%02d_exp", c + 1), m_dExp[c], flush);
    jSetInt(key("character_%02d_level", c + 1), m_nLevel[c], flush);
    initLevel();
    initExp();
}

// The bonuses multiply: with both marks and the event on, 100 becomes 100 * 2 * 3 * 1.5 = 900. The
// flush, the level-up mark and the stat dot come only when a level is gained; otherwise the new
// total is saved without a flush.
void C_DATA_MANAGER::AddExp(int c, double amount) {
    if (!valid(c)) return;
    if (jBool("is_vip")) amount *= 2;
    if (jBool("is_exp")) amount *= 3;
    if (getEventInfo(kExpEventSlot)) amount *= 1.5;
    m_dExp[c] = std::min(m_dExp[c] + amount, kExpCap);
    saveExp(c, false);
    if (getNowExp(c) < getMaxExp(c) || m_nLevel[c] >= kMaxLevel) return;
    // The hero that earned the experience is the one that levels.
    while (getNowExp(c) >= getMaxExp(c) && m_nLevel[c] < kMaxLevel) addLevel(c, 1);
    m_bIsLevelUp = true;
    setIsCharacterStat(true);
    jFlush();
}

// Adds the amount without the multipliers of AddExp, and levels the hero without raising the
// level-up mark or the stat dot. It flushes whether or not a level was gained.
void C_DATA_MANAGER::AddExpOfflineReward(int c, double amount) {
    if (!valid(c)) return;
    m_dExp[c] = std::min(m_dExp[c] + amount, kExpCap);
    saveExp(c, false);
    while (getNowExp(c) >= getMaxExp(c) && m_nLevel[c] < kMaxLevel) addLevel(c, 1);
    jFlush();
}

// Grants four stat points per call, whatever levels is; the callers here pass 1 and loop, which
// keeps it at four a level. A step past level 99 is refused whole: 98 plus 2 changes nothing.
void C_DATA_MANAGER::addLevel(int c, int levels, bool) {
    if (!valid(c) || m_nLevel[c] + levels > kMaxLevel) return;
    m_nStatPoint[c] += 4;
    jSetInt(key("character_%02d_statpoint", c + 1), m_nStatPoint[c], false);
    m_nLevel[c] += levels;
    if (c == 0) setQuest_Story_Value(0, 1);
    if (c == 1) setQuest_Story_Value(12, 1);
    saveExp(c, false);
    const int lv = m_nLevel[c];
    // True at 20, 25, 30 and so on up to 50.
    if (lv >= 20 && lv <= 50 && lv % 5 == 0) {
        setIsSkillSlot_04_Unlock(c, true, false);
        m_bIsSkillUnlock = true;
        m_bSkillSlotChange = true;
        m_pUiLink->showToast(getMainSceneLayer(), "", getTextData("TEXT_SKILL_SLOT_UNLOCK"), 1.0f, 0.5f,
                             eng::Vec2(0, 0));
    }
    // True at 10, 20, 30, 40 and 50; level 30 unlocks the achievement named 30level.
    if (lv >= 10 && lv <= 50 && lv % 10 == 0) {
        char name[16];
        std::snprintf(name, sizeof name, "%dlevel", lv);
        platform::PlayServices::instance().unlockAchievement(name);
    }
    platform::PlayServices::instance().submitScore("LevelRanking",
                                                   static_cast<long>(getTotalExp(m_nCharacterType)));
    char text[16];
    std::snprintf(text, sizeof text, "%d Lv", lv);
    platform::Analytics::instance().setUserProperty("Now_Level", text);
}

// Puts level and experience back to the start in memory and in the record. Free and spent stat
// points are left alone.
void C_DATA_MANAGER::resetExp(int c) {
    if (!valid(c)) return;
    m_nLevel[c] = 1;
    m_dExp[c] = 0;
    jSetInt(key("character_%02d_level", c + 1), 1, true);
    jSetDouble(key("character_%02d_exp", c + 1), 0.0, true);
}

// Adds n to the free points in memory only; saveCharacterStatPoint writes them.
void C_DATA_MANAGER::setCharacterStatPoint(int c, int n) {
    if (valid(c)) m_nStatPoint[c] += n;
}
void C_DATA_MANAGER::saveCharacterStatPoint(int c, bool flush) {
    if (valid(c)) jSetInt(key("character_%02d_statpoint", c + 1), m_nStatPoint[c], flush);
}

void C_DATA_MANAGER::setIsSkillSlot_04_Unlock(int c, bool unlocked, bool flush) {
    if (!valid(c)) return;
    m_bSkillSlot04Unlock[c] = unlocked;
    jSetBool(key("character_%02d_skill_slot_04_unlock", c + 1), unlocked, flush);
}
bool C_DATA_MANAGER::getIsSkillSlot_04_Unlock(int c) const { return valid(c) && m_bSkillSlot04Unlock[c]; }

void C_DATA_MANAGER::setIsCharacterStat(bool b) {
    m_bIsStatDot = b;
    jSetBool("is_stat_up", b, false);
}
