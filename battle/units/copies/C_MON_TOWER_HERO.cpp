/*
 * Runs an arena opponent whose stats, skills, look, potions and rewards come from one table row
 * chosen by the unit number. loadStats() fixes the level, the gold purse and the coin count up
 * front, and setDie() later splits that purse among the coins. Blows and skill hits differ in how
 * they compute damage, but both take HP through take(), which also reports the damage to the data
 * manager. Diamonds, experience and upgrade stones are read from the row only at death.
 */
#include "battle/units/copies/C_MON_TOWER_HERO.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "battle/effects/C_FLOATING_MARK.h"
#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
void play(const char* file) {
    if (C_SOUND_MGR* s = C_SOUND_MGR::getInstance()) s->playEffect(file, false, 1.0f, nullptr);
}

C_ARENA_FIGHTER::Traits towerTraits() {
    C_ARENA_FIGHTER::Traits t;
    t.opponent = true;
    t.copyType = 63;
    t.autoSkill = true;
    t.choiceBase = 2.1f;
    t.choiceSteps = 50;
    t.sharedGate = false;
    t.z = 2147483645;
    return t;
}
}  // namespace

C_MON_TOWER_HERO::C_MON_TOWER_HERO() : C_ARENA_FIGHTER(towerTraits()) {
    for (float& t : m_fSkillCoolTime) t = 0;
    for (double& m : m_dSkillMp) m = 0;
}

int C_MON_TOWER_HERO::draw(int low, int high) {
    return C_MONSTER_LOOT::between(low, high);
}

// row() turns a unit number below 1 into row 1, and a missing data manager makes each cell read as
// 0.
double C_MON_TOWER_HERO::cell(int column) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getXmlGameDouble("tower_hero", row(), column) : 0;
}

int C_MON_TOWER_HERO::cellInt(int column) const {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    return dm ? dm->getXmlGameInt("tower_hero", row(), column) : 0;
}

void C_MON_TOWER_HERO::loadStats() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    // Read before the skill slots, which use it as their level and for their MP cost;
    // drinkPotion() uses it again during the fight.
    m_nTowerLevel = cellInt(4);
    m_dHp = m_dMaxHp = m_dHpBase = cell(16);
    m_dMp = m_dMaxMp = cell(17);
    m_dAtkSmall = m_dAtkSmallBase = cell(18);
    m_dAtkLarge = m_dAtkLargeBase = cell(19);
    m_dAtkMagic = m_dAtkMagicBase = cell(20);
    m_fDef = m_fDefBase = static_cast<float>(cell(21));
    m_fDefMagic = static_cast<float>(cell(22));
    m_fAcc = m_fAccBase = static_cast<float>(cell(23));
    m_fDod = m_fDodBase = static_cast<float>(cell(24));
    m_fCrt = m_fCrtBase = static_cast<float>(cell(25));
    m_fCrtDmg = static_cast<float>(cell(26));
    m_fPen = m_fPenBase = static_cast<float>(cell(27));
    m_fDie = static_cast<float>(cell(28));
    m_fDieDef = static_cast<float>(cell(29));
    m_fCrtDef = static_cast<float>(cell(30));
    m_fCrtDmgDef = static_cast<float>(cell(31));
    m_fPenMagic = static_cast<float>(cell(53));
    // The purse, fixed now: gold between the bounds, twice under the booster, the rune's bonus.
    m_dDropGold = draw(C_BLOW_ROLLS::whole(cell(41)), C_BLOW_ROLLS::whole(cell(42)));
    if (dm && dm->getIsGoldBooster()) m_dDropGold *= 2;
    C_STONE_MGR* stones = C_STONE_MGR::getInstance();
    // The rune value is a percentage applied after the booster: a draw of 100, doubled to 200,
    // with a rune value of 10 becomes 220.
    m_dDropGold *= 1 + (stones ? stones->getEquipmentOptionStatPoint(23) : 0) * 0.01;
    // Gives 5 to 10 coins. The count changes only how finely the purse is split, not how much gold
    // is paid.
    m_nDropCoinCount = 5 + eng::crand() % 6;
    for (int k = 0; k < 3; ++k) {
        m_nSlotSkill[k] = slotSkillOf(cellInt(11 + k));
        m_nSlotLevel[k] = m_nTowerLevel;
        // A negative skill number must not be used as an index into m_dSkillMp, so such a slot
        // gets a level but no MP cost.
        if (m_nSlotSkill[k] >= 0 && dm)
            m_dSkillMp[m_nSlotSkill[k]] = dm->getPvpSkillNeedMp(0, m_nSlotSkill[k], m_nTowerLevel);
    }
    setRegeneration(cell(32), cell(33));
}

C_ARENA_FIGHTER::Look C_MON_TOWER_HERO::look() const {
    Look l;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    l.paidTable = cellInt(14) != 0;
    // The table's costume number is one lower than the row the look expects: a cell of 4 selects
    // row 5.
    l.costumeRow = cellInt(15) + 1;
    char key[40];
    // The name texts start 23 above the row number, so row 1 uses TEXT_POP_COMPETITION_24. Without
    // a data manager the key itself is shown as the name.
    std::snprintf(key, sizeof key, "TEXT_POP_COMPETITION_%d", row() + 23);
    char name[160];
    std::snprintf(name, sizeof name, "Lv.%d %s", cellInt(4), dm ? dm->getTextData(key).c_str() : key);
    l.name = name;
    return l;
}

// Compares the raw costume number from the table, before look() adds 1 to it, so a change to the
// costume numbering has to be made in both places.
bool C_MON_TOWER_HERO::femaleVoice() const {
    const int n = cellInt(15);
    return cellInt(14) == 1 && (n == 1 || n == 4 || n == 5 || n == 7 || n == 9);
}

const char* C_MON_TOWER_HERO::dieVoice() const {
    return femaleVoice() ? "sounds/character_girl.mp3" : "sounds/character_die.mp3";
}

void C_MON_TOWER_HERO::drinkPotion(int kind) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const double v = dm ? dm->getPvpPotionEffectValue(kind, m_nTowerLevel) : 0;
    // The bonuses are fractions, as the copies' are.
    const double b = std::clamp(cell(34 + kind), 0.0, 0.5);
    // The effect time is looked up by kind + 1, so kind 0 uses potion row 1.
    const float seconds = dm ? static_cast<float>(dm->getXmlGameDouble("potion", kind + 1, 8)) : 0;
    // The bonus scales heals but adds percentage points to the timed effects. With v = 20 and b =
    // 0.1, a heal gives 22, accuracy and critical get 30, speed gets 1 - 30 * 0.005 = 0.85 and
    // power gets 1.3.
    switch (kind) {
        case 0:
        case 1: healSide(kind, v * (b + 1)); break;
        case 2: startAccuracy(seconds, static_cast<float>(v + b * 100)); break;
        case 3: startCritical(seconds, static_cast<float>(v + b * 100)); break;
        case 4: startSpeed(seconds, static_cast<float>(1 - (v + b * 100) * 0.005)); break;
        case 5: startPower(seconds, 1 + (v + b * 100) * 0.01); break;
        default: break;
    }
}

double C_MON_TOWER_HERO::take(double d) {
    // Worked out before the HP drops, because it depends on what was left: a hit of 50 on 30 HP
    // deals 30 and leaves 0.
    const double dealt = m_dHp - d > 0 ? d : m_dHp;
    m_dHp = std::max(m_dHp - d, 0.0);
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setTowerDamage(dealt);
    return dealt;
}

// False means the current state does not accept a hit. A missed blow was still accepted, so it
// returns true, after telling the attacker and without touching HP.
bool C_MON_TOWER_HERO::setHit(double damage, C_UNIT* attacker, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    if (blowMissed(attacker)) {
        if (attacker) attacker->noteBlowMissed();
        return true;
    }
    // Kept from before take() so that note() can be given the HP the blow started from.
    const double before = m_dHp;
    double d = C_BLOW_ROLLS::monsterMeleeDamage(damage, m_fDef, attacker ? attacker->getPen() : 0.0f);
    const bool critical = rollCritical(attacker, d);
    play("sounds/hit1.mp3");
    if (critical) play("sounds/mon_hit_critical.mp3");
    const double dealt = take(d);
    // The attacker is told both the blow as it was sent and the HP it really took, which can be
    // lower because of defence or little HP left.
    if (attacker) attacker->noteBlowLanded(damage, dealt);
    C_FLOATING_MARK::show(m_pSprite, critical ? C_FLOATING_MARK::DAMAGE_CRITICAL : C_FLOATING_MARK::DAMAGE, dealt);
    endBlow();
    note("blows", before);
    return true;
}

// Unlike setHit() there is no miss or critical roll here, and a stun is cleared once the hit is
// accepted.
bool C_MON_TOWER_HERO::setSkillHit(double damage, int type, float power, int, eng::Sprite*) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    m_isStun = false;
    const double before = m_dHp;
    // The caster is not passed in, so the magic penetration comes from this unit's current target,
    // or is 0 without one.
    C_UNIT* t = getTargetUnit();
    // A skill never heals, nor lowers the tower damage: a negative hit takes 1.
    const double d = C_BLOW_ROLLS::skillDamage(damage, m_fDefMagic, t ? t->getPenMagic() : 0.0f);
    play("sounds/hit1.mp3");
    const double dealt = take(d);
    C_FLOATING_MARK::show(m_pSprite, C_FLOATING_MARK::PLAIN, dealt);
    endSkillHit(type, power);
    note(skillSource(type), before);
    return true;
}

// Runs its rewards only when the state table accepts Die; a refused call returns before anything
// is paid.
bool C_MON_TOWER_HERO::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    m_isDie = true;
    // The opponent is reached through this unit's own target, so its aim has to be released before
    // that target is cleared. It is left alone if it already aims at something else.
    if (C_UNIT* t = getTargetUnit())
        if (t->getTargetUnit() == this) t->setTargetUnit(nullptr);
    setTargetUnit(nullptr);
    const eng::Size box = m_pSprite->getContentSize();
    if (auto* smoke = eng::SkeletonNode::createWithFiles("images/skill/effect_smoke/skeleton.json",
                                                         "images/skill/effect_smoke/skeleton.atlas", 1.0f)) {
        smoke->setAnimation(0, "animation", false);
        smoke->setScale(0.15f);
        smoke->setPosition(box.width / 2, box.height / 2 - 30);
        m_pSprite->addChild(smoke, INT_MAX);
    }
    play(dieVoice());
    if (C_UNITMGR* units = C_UNITMGR::getInstance()) units->setMonTowerHeroCopyAllDie();
    // The rewards: each flight carries its own share and pays the store when it lands.
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    const float x = m_pSprite->getPositionX();
    // A purse of 220 over 5 coins gives 44 each, and a count of 0 avoids the division. The coin
    // callback captures this number by value instead of the unit, so it does not need the unit
    // when the coin lands.
    const double share = m_nDropCoinCount > 0 ? m_dDropGold / m_nDropCoinCount : 0;
    for (int i = 0; i < m_nDropCoinCount; ++i)
        C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::COIN, m_pBgLayer, x, true, win, [share] {
            if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
                dm->addGold(share, true);
                dm->saveGold(false);
            }
            play("sounds/ef_getgold.mp3");
        });
    // The chance is in percent: a cell of 30 pays on rolls 0 to 29, and a cell of 0 never pays.
    if (eng::crand() % 100 < cellInt(44)) {
        const int count = draw(cellInt(45), cellInt(46));
        for (int i = 0; i < count; ++i)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::DIAMOND, m_pBgLayer, x, true, win, [] {
                if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
                    dm->addDia(1, true);
                    dm->saveDia(false);
                }
                play("sounds/ef_getgold.mp3");
            });
    }
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
        C_STONE_MGR* stones = C_STONE_MGR::getInstance();
        const double e = stones ? stones->getEquipmentOptionStatPoint(25) : 0;
        // Experience is granted at once, not when a flight lands. A cell of 200 with a rune value
        // of 10 gives 220.
        dm->AddExp(dm->getCharacterType(), cell(43) * (1 + e * 0.01));
    }
    // This chance is per thousand, not per hundred: a cell of 30 means 3 percent.
    if (eng::crand() % 1000 < cellInt(47)) {
        const int count = draw(cellInt(48), cellInt(49));
        for (int i = 0; i < count; ++i)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::UPGRADE_STONE, m_pBgLayer, x, true, win, [] {
                if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) {
                    dm->addEnhanceRoll(1, true);
                    dm->saveEnhanceRoll(false);
                }
            });
    }
    return true;
}

bool C_MON_TOWER_HERO::setDead() {
    // The tower's own pace is left as it is.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    return true;
}
