// C_BOSS_MONSTER: the death with its rewards, the loot operations and the half-HP special skill.
#include <climits>
#include <cmath>
#include <cstdio>

#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_BOSS_MONSTER.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_BLOW_ROLLS.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ParticleSystem.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "items/C_STONE_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
C_DATA_MANAGER* store() { return C_DATA_MANAGER::getInstance(); }

// Answers 0 when there is no stone manager, so a multiplier built as 1 + option * 0.01 falls back
// to 1.
double runeOption(int kind) {
    C_STONE_MGR* runes = C_STONE_MGR::getInstance();
    return runes ? runes->getEquipmentOptionStatPoint(kind) : 0.0;
}
}  // namespace

// The static changeState is asked first whether the move to DIE is allowed; a refusal returns
// before any reward is paid. The member call then performs the change. Coins, experience and the
// item roll come with every accepted death, while diamonds, upgrade stones and materials need the
// boss flag.
bool C_BOSS_MONSTER::setDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    if (C_UNITMGR* units = C_UNITMGR::getInstance()) units->setMonSummonAllDie();
    if (m_pHpBarFrame) m_pHpBarFrame->setVisible(false);
    if (m_pHpBar) m_pHpBar->setVisible(false);
    if (m_pPropertyIcon) m_pPropertyIcon->setVisible(false);
    m_isDie = true;
    releaseTarget();
    C_DATA_MANAGER* dm = store();
    C_MONSTER_LOOT::smoke(m_pSprite);
    if (m_isBoss && kind().slows && dm && !dm->getIsBatterySaving()) C_MONSTER_LOOT::finishParticle(m_pBgLayer);
    throwCoins();
    if (m_isBoss) throwDiamonds();
    // The option is a percentage on top of the table's experience: a value of 10 multiplies column
    // 23 by 1.1. The difficulty factors below apply after it.
    double exp = cell(23) * (1 + runeOption(25) * 0.01);
    if (kind().expScaling == 1 && dm) exp *= dm->getBossDifficultyDest();
    if (kind().expScaling == 2 && dm) exp *= 1.3 * dm->getInfinityDifficultyDest();
    if (dm) dm->AddExp(dm->getCharacterType(), exp);
    rollItem();
    if (m_isBoss) {
        // Column 30 is a chance in a thousand: 250 succeeds one time in four. The diamond and item
        // chances are out of 100, the material chances out of 10000.
        if (eng::crand() % 1000 < cellInt(30)) createUpgradeStone();
        // The two delays keep the grants a second apart.
        grantMaterial(kind().materials[0], 0.5f);
        grantMaterial(kind().materials[1], 1.5f);
    }
    // setDead restores the speed under the same slows setting. Both tests must agree, or the
    // battle would stay slowed after the death.
    if (kind().slows) C_MONSTER_LOOT::slowDown(m_isBoss);
    return true;
}

bool C_BOSS_MONSTER::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    if (C_DATA_MANAGER* dm = store()) dm->setDeadMonEa(1);
    changeState(C_UNITSTATE::DEAD);
    if (kind().slows) C_MONSTER_LOOT::restoreSpeed();
    if (kind().princessAtDead) showPrincess();
    return true;
}

// Shares the gold equally: 90 gold over 3 coins makes three flights worth 30 each. The share is
// captured by value, so a landing coin never reads the boss. With a count of zero the guard avoids
// the division and the loop throws nothing.
void C_BOSS_MONSTER::throwCoins() {
    // Each coin carries its share, fixed now.
    const double share = m_dCoinCount > 0 ? m_dGold / m_dCoinCount : 0;
    for (int k = 1; m_dCoinCount > k - 1; ++k)
        C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::COIN, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss, m_winSize,
                                  [share] { C_MONSTER_LOOT::payGold(share); });
}

void C_BOSS_MONSTER::throwDiamonds() {
    // Column 24 is a percentage; a failed roll ends here, before the amount is drawn.
    if (eng::crand() % 100 >= cellInt(24)) return;
    const int low = cellInt(25);
    int span = cellInt(26) - low;
    // Covers a row whose high bound lies under its low one: low 5 and high 3 give a span of -2,
    // replaced by 1, so the draw runs between 5 and 6.
    if (span < 0) span = 1;
    int n = C_MONSTER_LOOT::between(low, low + span);
    // Each difficulty step adds a fifth of the drawn amount, so difficulty 5 doubles it.
    if (kind().diamondScaling == 1 && store())
        n = C_BLOW_ROLLS::whole((1 + 0.2f * static_cast<float>(store()->getBossDifficultyDest())) * n);
    for (int i = 0; i < n; ++i)
        C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::DIAMOND, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                  m_winSize, [] { C_MONSTER_LOOT::payDiamond(); });
}

// With a full bag the notice replaces the roll, and no random number is drawn for the item.
void C_BOSS_MONSTER::rollItem() {
    if (!C_MONSTER_LOOT::bagHasRoom()) {
        C_MONSTER_LOOT::bagFull(m_pBgLayer);
        return;
    }
    if (eng::crand() % 100 < cellInt(27)) createItem();
}

// Tests the bag again because it is public and can be called without rollItem. The item stays null
// when a manager is absent, the bag is full or the slot number falls outside 1 to the inventory's
// maximum.
void C_BOSS_MONSTER::createItem() {
    C_DATA_MANAGER* dm = store();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    C_ITEM* item = nullptr;
    if (dm && items && C_MONSTER_LOOT::bagHasRoom()) {
        const int c = dm->getCharacterType();
        const int free = items->getBlankItemNum(c);
        if (free >= 1 && free <= dm->getInventoryMax(c)) {
            switch (kind().itemGenerator) {
                case 1: item = items->createBossStageItem(c, 0, m_nUnitNum, m_nLevel, m_isBoss); break;
                case 2: item = items->createDragonStageItem(c, 0, m_nUnitNum, m_nLevel, m_isBoss); break;
                case 3: item = items->createInfinityStageBossItem(c, 0, m_nUnitNum, m_nLevel, m_isBoss); break;
                default: item = items->createBossWeekItem(c, 0, m_nUnitNum, m_nLevel, m_isBoss); break;
            }
        }
    }
    // The shown item sounds itself.
    if (item)
        C_MONSTER_LOOT::showItem(*item, m_pSprite->getPositionX(), m_isBoss, eng::crand() % kind().hopSpan + 20, 182,
                                 167, m_winSize, kind().itemPopsUp);
    else if (kind().itemSoundAlways)
        sound("sounds/getitem.mp3");
    // Played whether or not an item was made.
    sound(m_isBoss ? "sounds/coins.mp3" : "sounds/coin3.mp3");
}

void C_BOSS_MONSTER::createUpgradeStone() {
    int n = C_MONSTER_LOOT::between(cellInt(31), cellInt(32));
    if (kind().stonesByDifficulty && store())
        n = C_BLOW_ROLLS::whole((1 + 0.2f * static_cast<float>(store()->getBossDifficultyDest())) * n);
    for (int i = 0; i < n; ++i)
        C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::UPGRADE_STONE, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                  m_winSize, [] { C_MONSTER_LOOT::payEnhanceRoll(); });
}

// A column of 0, the default, means this boss has no soul stones. The high bound is read from the
// column right after the low one.
void C_BOSS_MONSTER::createSoulStone() {
    const int column = kind().soulLowColumn;
    if (column <= 0) return;
    const int n = C_MONSTER_LOOT::between(cellInt(column), cellInt(column + 1));
    for (int i = 0; i < n; ++i)
        C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::SOUL_STONE, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                  m_winSize, [] { C_MONSTER_LOOT::paySoulStone(); });
}

void C_BOSS_MONSTER::grantMaterial(const Kind::Material& m, float delay) {
    C_DATA_MANAGER* dm = store();
    if (!dm || eng::crand() % 10000 >= cellInt(m.chanceColumn)) return;
    // A positive fixedId is the material itself; -1 derives it from the boss's property, so
    // property 3 gives 15; otherwise the row's idColumn names it.
    const int id = m.fixedId > 0 ? m.fixedId : m.fixedId == -1 ? m_nProp + 12 : cellInt(m.idColumn);
    int n = C_MONSTER_LOOT::between(cellInt(m.lowColumn), cellInt(m.highColumn));
    if (m.scaling == 1) n = C_BLOW_ROLLS::whole((1 + 0.2f * static_cast<float>(dm->getBossDifficultyDest())) * n);
    // Counts from difficulty + 1, so even difficulty 0 adds a tenth; difficulty 9 doubles the
    // amount.
    if (m.scaling == 2) n = C_BLOW_ROLLS::whole((1 + 0.1f * static_cast<float>(dm->getInfinityDifficulty() + 1)) * n);
    C_MONSTER_LOOT::grantMaterial(id, n, delay, m_winSize);
}

void C_BOSS_MONSTER::showPrincess() {
    if (!m_pBgLayer) return;
    auto* princess =
        eng::SkeletonNode::createWithFiles("character/princess/skeleton.json", "character/princess/skeleton.atlas", 1);
    char name[24];
    // The unit number picks the attachment, padded to two digits: unit 3 asks for princess_03.
    std::snprintf(name, sizeof name, "princess_%02d", m_nUnitNum);
    princess->setAttachment("mon_01", name);
    princess->setAnimation(0, "idle", true);
    princess->setTimeScale(1);
    // The negative x scale mirrors her.
    princess->setScale(-0.15f, 0.15f);
    // Placed from the boss's post, not from where it died.
    princess->setPosition(m_homePos.x + 10, m_homePos.y - 30);
    princess->setName("princess");
    // A z-order this close to the minimum draws her behind practically everything else on the
    // layer.
    m_pBgLayer->addChild(princess, INT_MIN + 100);
}

// --- The special skill

void C_BOSS_MONSTER::setSpecialSkill(int kind) {
    // If the state table refuses SKILL_ATTACK, no stat, HP or effect changes.
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK)) return;
    changeState(C_UNITSTATE::SKILL_ATTACK);
    C_DATA_MANAGER* dm = store();
    char key[32];
    std::snprintf(key, sizeof key, "TEXT_BOSS_TEXT_%d", kind);
    if (dm && m_pBgLayer)
        dm->setSimplePopup(m_pBgLayer, eng::Vec2(m_pSprite->getPositionX(), m_pSprite->getPositionY() + 100), 110, 30,
                           dm->getTextData(key), 2.0f, 7.0f, 0.0f);
    // The parameter hides the kind() method, hence the explicit this.
    const bool dragon = this->kind().dragonSkills;
    switch (kind) {
        // The HP is set, not added to: this kind refills to the base, while the other four set
        // exactly half. With a base of 1000 and 200 left, they bring it to 500.
        case 1: m_dHp = m_dHpBase; break;
        case 2:
            m_fDef += dragon ? 25 : 30;
            // Built from the physical defence just raised, replacing the former magic defence, so
            // the order of the two lines matters. From a defence of 100 the result is 130 and 160,
            // or 125 and 145 with dragonSkills.
            m_fDefMagic = m_fDef + (dragon ? 20 : 30);
            m_dHp = m_dHpBase * 0.5;
            break;
        case 3:
            m_dAtkSmall *= 1.5;
            m_dAtkLarge *= 1.5;
            m_dAtkMagic *= 1.5;
            m_dHp = m_dHpBase * 0.5;
            break;
        case 4:
            m_fCrt += 30;
            m_fCrtDmg += dragon ? 30 : 50;
            m_dHp = m_dHpBase * 0.5;
            break;
        case 5: {
            m_dHp = m_dHpBase * 0.5;
            // Both draws happen once, before the loop: one unit number from 1 to 30 shared by the
            // whole group, and a count from 1 to 3.
            const int a = eng::crand();
            const int b = eng::crand();
            const int number = a % 30 + 1, count = b % 3 + 1;
            if (C_UNITMGR* units = C_UNITMGR::getInstance())
                for (int k = 1; k <= count; ++k)
                    units->createMon(m_pBgLayer, eng::Vec2(units->fieldX(m_winSize.width / 2 + 150 * k), 260),
                                     eng::Vec2(units->fieldX(m_winSize.width / 2 + 40), 260), number, m_nLevel, 0, 14,
                                     0, eng::Rect(0, 0, 120, 120), 3.5f, 3.5f, false, 0, 0);
            break;
        }
        // Leaving here also keeps kind - 1 within the five entries of the two arrays below.
        default: return;
    }
    // The skill wrote the HP directly, so the gauge is refreshed here; the test avoids dividing by
    // a zero maximum.
    if (m_pHpBar && m_dMaxHp > 0) m_pHpBar->setPercentage(static_cast<float>(m_dHp * 100.0 / m_dMaxHp));
    static const char* const auras[5] = {"green", "blue", "red", "yellow", "purple"};
    static const char* const particles[5] = {
        "images/effects/particle_heal_red.plist", "images/effects/particle/particle_blue.plist",
        "images/effects/particle/particle_orange.plist", "images/effects/particle/particle_white.plist",
        "images/effects/particle/particle_magic.plist"};
    const eng::Size& box = m_pSprite->getContentSize();
    auto* aura = eng::SkeletonNode::createWithFiles("images/skill/skill_04/skeleton.json",
                                                    "images/skill/skill_04/skeleton.atlas", 1);
    aura->setAnimation(0, auras[kind - 1], false);
    aura->setTimeScale(1);
    aura->setScale(0.2f);
    // Relative to the body sprite, its parent, so the aura moves with the boss.
    aura->setPosition(box.width / 2 + 10, box.height / 2 + 40);
    aura->setName("aura");
    m_pSprite->addChild(aura);
    // Battery saving drops only the particles; the stats, the gauge and the aura are already done.
    if (dm && dm->getIsBatterySaving()) return;
    eng::ParticleSystem* burst = eng::ParticleSystem::create(particles[kind - 1]);
    burst->setScale(0.6f);
    burst->setDuration(1.0f);
    burst->setSpeed(0.2f);
    // Nothing keeps a pointer to the burst, so it has to remove itself once finished.
    burst->setAutoRemoveOnFinish(true);
    burst->setPosition(box.width / 2, box.height / 2 + 50);
    // The healing burst takes the default z-order; the others are drawn over the sprite's other
    // children.
    if (kind == 1)
        m_pSprite->addChild(burst);
    else
        m_pSprite->addChild(burst, INT_MAX);
}
