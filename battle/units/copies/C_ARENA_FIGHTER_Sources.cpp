// C_ARENA_FIGHTER: where the stats and looks come from, the saved hero or a stored copy.
#include <algorithm>
#include <cstdio>

#include "battle/units/copies/C_ARENA_FIGHTER.h"
#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// Takes the costume number as saved, counted from 0, not the table row that the looks get by
// adding 1.
bool femaleCostume(int n) { return n == 1 || n == 4 || n == 5 || n == 7 || n == 9; }

// Indexing by name needs an object, so any other value is replaced by the shared null. A missing
// member or one that isn't a number then reads as 0.
double number(const Json::Value& copy, const char* m) {
    const Json::Value& v = copy.isObject() ? copy[m] : Json::Value::nullSingleton();
    return v.isNumeric() ? v.asDouble() : 0.0;
}

// Converting a double outside the int range is undefined, so the value is clamped first:
// 3000000000 becomes 2147483647. A value that isn't a number gives 0.
int integer(const Json::Value& v) {
    if (!v.isNumeric()) return 0;
    const double d = v.asDouble();
    return d > 2147483647.0 ? 2147483647 : d < -2147483648.0 ? INT32_MIN : static_cast<int>(d);
}

int integer(const Json::Value& copy, const char* m) { return copy.isObject() ? integer(copy[m]) : 0; }

// An array shorter than the three slots is allowed: the places past its end read as 0.
int element(const Json::Value& copy, const char* m, int i) {
    const Json::Value& a = copy.isObject() ? copy[m] : Json::Value::nullSingleton();
    return a.isArray() && static_cast<Json::ArrayIndex>(i) < a.size() ? integer(a[i]) : 0;
}

std::string text(const Json::Value& copy, const char* m) {
    const Json::Value& v = copy.isObject() ? copy[m] : Json::Value::nullSingleton();
    return v.isString() ? v.asString() : std::string();
}
}  // namespace

// The costume number counts only while a purchased costume is selected.
bool C_ARENA_FIGHTER::playerFemaleVoice() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm && dm->getIsSelectPurchaseCostume() && femaleCostume(dm->getCostumeSelectedNum(0));
}

// The payment field must be exactly 1 here, while copyLook takes any value but 0 as paid.
bool C_ARENA_FIGHTER::copyFemaleVoice(const Json::Value& copy) {
    return integer(copy, "costume_payment") == 1 && femaleCostume(integer(copy, "costume_type"));
}

// Keeps a stored bonus between 0 and one half: 0.8 becomes 0.5, and a negative or missing one
// becomes 0.
double C_ARENA_FIGHTER::copyBonus(const Json::Value& copy, const char* member) {
    return std::clamp(number(copy, member), 0.0, 0.5);
}

// Reads the saved hero through the data manager; without one the stats stay as they were. Current,
// maximum and base values start equal, so a boost can change the current one and still find its
// way back.
void C_ARENA_FIGHTER::loadPlayerStats() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return;
    const int c = dm->getCharacterType();
    m_dHp = m_dMaxHp = m_dHpBase = dm->getHp(c);
    m_dMp = m_dMaxMp = dm->getMp(c);
    m_dAtkSmall = m_dAtkSmallBase = dm->getATK_Min(c);
    m_dAtkLarge = m_dAtkLargeBase = dm->getATK_Max(c);
    m_fDef = m_fDefBase = static_cast<float>(dm->getDEF(c));
    m_fCrt = static_cast<float>(dm->getCRTP(c));
    eng::log("critical percent = %.2f", m_fCrt);
    m_dAtkMagic = m_dAtkMagicBase = dm->getMAGIC(c);
    m_fDefMagic = static_cast<float>(dm->getMagicDEF(c));
    m_fCrt = m_fCrtBase = static_cast<float>(dm->getCRTP(c));
    m_fCrtDmg = static_cast<float>(dm->getCrtDmg(c));
    m_fPen = static_cast<float>(dm->getPEN(c));
    m_fAcc = m_fAccBase = static_cast<float>(dm->getACC(c));
    m_fDod = static_cast<float>(dm->getDOD(c));
    m_fDie = static_cast<float>(dm->getDIE(c));
    m_fDieDef = m_fCrtDef = m_fCrtDmgDef = 0;
    // Costs and cool times are filled for all sixteen skills, whichever of them sit in the slots.
    for (int i = 0; i < 16; ++i) {
        m_dSkillMp[i] = dm->getSkillNeedMp(c, i);
        m_fSkillCoolTime[i] = static_cast<float>(dm->getSkillCooltimeValue(c, i));
    }
    // The same heal as the player's copy gets from its totals, the same cap: a player fights as its copy.
    setRegeneration(dm->getHP_RES(c), dm->getMP_RES(c));
}

// Fills the stats from a stored record. A missing field becomes 0 through number(), so an
// incomplete record yields a weak fighter rather than an error.
void C_ARENA_FIGHTER::loadCopyStats(const Json::Value& copy) {
    m_dHp = m_dMaxHp = m_dHpBase = number(copy, "hp");
    m_dMp = m_dMaxMp = number(copy, "mp");
    m_dAtkSmall = m_dAtkSmallBase = number(copy, "atk_min");
    m_dAtkLarge = m_dAtkLargeBase = number(copy, "atk_max");
    m_fDef = m_fDefBase = static_cast<float>(number(copy, "def"));
    m_dAtkMagic = m_dAtkMagicBase = number(copy, "atk_magic");
    m_fDefMagic = static_cast<float>(number(copy, "def_magic"));
    m_fCrt = m_fCrtBase = static_cast<float>(number(copy, "crt"));
    m_fCrtDmg = static_cast<float>(number(copy, "crt_dmg"));
    m_fPen = static_cast<float>(number(copy, "pen"));
    m_fAcc = m_fAccBase = static_cast<float>(number(copy, "acc"));
    m_fDod = static_cast<float>(number(copy, "dod"));
    m_fDie = static_cast<float>(number(copy, "die"));
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    for (int i = 0; i < 3; ++i) {
        // A negative result marks an empty slot and gets no cost, since the skill number is used
        // as an index into m_dSkillMp. The cost depends on the level stored beside the slot's
        // skill.
        m_nSlotSkill[i] = slotSkillOf(element(copy, "select_skill", i));
        m_nSlotLevel[i] = element(copy, "select_skill_level", i);
        if (m_nSlotSkill[i] >= 0 && dm) m_dSkillMp[m_nSlotSkill[i]] = dm->getPvpSkillNeedMp(0, m_nSlotSkill[i], m_nSlotLevel[i]);
    }
    setRegeneration(number(copy, "hp_res"), number(copy, "mp_res"));
}

// Without a data manager the default Look is returned.
C_ARENA_FIGHTER::Look C_ARENA_FIGHTER::playerLook() const {
    Look l;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    if (!dm) return l;
    l.paidTable = dm->getIsSelectPurchaseCostume();
    // The table's rows count from 1 and the saved costume from 0.
    l.costumeRow = dm->getCostumeSelectedNum(0) + 1;
    char name[160];
    // snprintf cuts the text to the buffer, so "Lv.", level and name together keep at most 159
    // bytes.
    std::snprintf(name, sizeof name, "Lv.%d %s", dm->getLevel(dm->getCharacterType()), dm->getUserName().c_str());
    l.name = name;
    l.guildMark = dm->getGuildMarkNum();
    l.showGuild = l.guildMark > 0;
    l.guild = dm->getGuildName();
    return l;
}

// The same Look as playerLook, taken from a record. An empty record gives costume row 1, level 0,
// an empty name and no guild mark.
C_ARENA_FIGHTER::Look C_ARENA_FIGHTER::copyLook(const Json::Value& copy) {
    Look l;
    l.paidTable = integer(copy, "costume_payment") != 0;
    l.costumeRow = integer(copy, "costume_type") + 1;
    char name[160];
    std::snprintf(name, sizeof name, "Lv.%d %s", integer(copy, "user_level"), text(copy, "user_name").c_str());
    l.name = name;
    l.guildMark = integer(copy, "guild_mark_no");
    l.showGuild = l.guildMark >= 1;
    l.guild = text(copy, "guild_name");
    return l;
}
