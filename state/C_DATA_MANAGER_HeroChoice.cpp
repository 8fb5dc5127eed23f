// The hero in use, the equipped item of each slot, the allocation of free stat points and the
// text keys of the stat kinds.
#include "state/C_DATA_MANAGER.h"

namespace {
bool hero(int h) { return h >= 0 && h < 5; }
bool slot(int s) { return s >= 0 && s < 6; }

// Entry 0 is a filler so that stat kinds 1..27 index the table directly. The order is tied to
// those kinds: kind 10 must stay the HP text.
const char* const kStatKeys[28] = {
    "",
    "TEXT_STAT_ATK_MIN",      "TEXT_STAT_ATK_MAX",     "TEXT_STAT_ATK_MAGIC",     "TEXT_STAT_CRT",
    "TEXT_STAT_CRT_DMG",      "TEXT_STAT_PEN",         "TEXT_STAT_PEN_MAGIC",     "TEXT_STAT_ACC",
    "TEXT_STAT_DIE",          "TEXT_STAT_HP",          "TEXT_STAT_DEF",           "TEXT_STAT_DEF_MAGIC",
    "TEXT_STAT_DOD",          "TEXT_STAT_CRT_DEF",     "TEXT_STAT_CRT_DMG_DEF",   "TEXT_STAT_HP_RES",
    "TEXT_STAT_DIE_DEF",      "TEXT_STAT_RESISTANCE",  "TEXT_STAT_ATK_PER",       "TEXT_STAT_MAGIC_ATK_PER",
    "TEXT_STAT_PET_ATK_INC",  "TEXT_STAT_HP_PER",      "TEXT_STAT_GOLD_INC",      "TEXT_STAT_ENHANCE_STONE_INC",
    "TEXT_STAT_EXP_INC",      "TEXT_STAT_GROCERY_INC", "TEXT_STAT_MAGIC_STONE_INC",
};
}  // namespace

// Changes the hero without raising the change mark; setCharacterType is the same step with the
// mark raised. Neither checks h.
void C_DATA_MANAGER::saveCharacterType(int h, bool flush) {
    m_nCharacterType = h;
    jSetInt("character_type", h, flush);
}
void C_DATA_MANAGER::setCharacterType(int h, bool flush) {
    saveCharacterType(h, flush);
    m_bIsChangeCharacterType = true;
}

// The equip keys use the hero index from 0, while the stat keys count from 1. The format is part
// of the saved data, so items stored under the present keys would no longer be found if it
// changed.
void C_DATA_MANAGER::setEquipItemNum(int h, int s, int item) {
    if (!hero(h) || !slot(s)) return;
    m_nEquip[h][s] = item;
    jSetInt(key("character_%02d_equip_%02d", h, s), item, false);
}
void C_DATA_MANAGER::saveEquipItemNum(int h, int s, bool flush) {
    if (hero(h) && slot(s)) jSetInt(key("character_%02d_equip_%02d", h, s), m_nEquip[h][s], flush);
}
// Not const, because reading an unset slot writes a 1 to the member and the record. A bad hero or
// slot also answers 1 but stores nothing.
int C_DATA_MANAGER::getEquipItemNum(int h, int s) {
    if (!hero(h) || !slot(s)) return 1;
    // A look below the first is stored back as the first, so the file holds a look to dress.
    if (m_nEquip[h][s] <= 0) setEquipItemNum(h, s, 1);
    return m_nEquip[h][s];
}

int C_DATA_MANAGER::getCharacterStatPoint(int h) const { return hero(h) ? m_nStatPoint[h] : 0; }
int C_DATA_MANAGER::getCharacterStat(int h, int s) const { return (hero(h) && slot(s)) ? m_nStat[h][s] : 0; }

// One free point is spent per call and the stat rises by k. Both change in memory only, which lets
// minCharacterStat undo them until saveCharacterStat runs. Without a free point nothing happens
// and no quest is counted.
void C_DATA_MANAGER::addCharacterStat(int h, int s, int k) {
    if (!hero(h) || !slot(s) || m_nStatPoint[h] <= 0) return;
    m_nStat[h][s] += k;
    m_nStatPoint[h] -= 1;
    setQuest_Daily_Value(12, 1);
    setQuest_Tutorial_Value(10, 1);
}
void C_DATA_MANAGER::minCharacterStat(int h, int s, int k) {
    if (!hero(h) || !slot(s)) return;
    // Only points allocated since the last save can be taken back.
    if (jInt(key("character_%02d_stat_%02d", h + 1, s)) >= m_nStat[h][s]) return;
    m_nStat[h][s] -= k;
    m_nStatPoint[h] += 1;
}
void C_DATA_MANAGER::saveCharacterStat(int h, int s, bool flush) {
    if (hero(h) && slot(s)) jSetInt(key("character_%02d_stat_%02d", h + 1, s), m_nStat[h][s], flush);
}
// Rereads the saved free points, so changes not yet saved are dropped; initCharacterStat does the
// same for one stat.
void C_DATA_MANAGER::initCharacterStatPoint(int h) {
    if (hero(h)) m_nStatPoint[h] = jInt(key("character_%02d_statpoint", h + 1));
}
void C_DATA_MANAGER::initCharacterStat(int h, int s) {
    if (hero(h) && slot(s)) m_nStat[h][s] = jInt(key("character_%02d_stat_%02d", h + 1, s));
}
void C_DATA_MANAGER::resetAllCharacterStatPoint(int h) {
    if (!hero(h)) return;
    // Gives back four points for each level, the same rate as addLevel: level 30 gets 120. Points
    // spent before are covered by this, so all six stats go to 0.
    m_nStatPoint[h] = m_nLevel[h] * 4;
    for (int s = 0; s < 6; ++s) {
        m_nStat[h][s] = 0;
        jSetInt(key("character_%02d_stat_%02d", h + 1, s), 0, false);
    }
    jSetInt(key("character_%02d_statpoint", h + 1), m_nStatPoint[h], false);
    // One flush after the seven writes, which are all made without one.
    jFlush();
}

std::string C_DATA_MANAGER::getStatKey(int kind) {
    return (kind >= 1 && kind <= 27) ? kStatKeys[kind] : "";
}
// Rune texts differ from the general ones: kind 22 has none, kind 19 has none as an option stat,
// and kind 20 uses a key of its own.
std::string C_DATA_MANAGER::getStoneStatKey(int kind, bool option) {
    if (kind < 1 || kind > 27 || kind == 22) return "";
    if (kind == 19 && option) return "";
    if (kind == 20) return "TEXT_STAT_ATK_MAGIC_PER";
    return kStatKeys[kind];
}
