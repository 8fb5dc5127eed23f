/*
 * Carries a plain mob through idling, attacking and dying, leaving stats and extra drops to the
 * derived classes. Idle takes on a touched target or sends the mob to m_homePos. An attack keeps
 * calling landBlow while its blow is pending, and when its time is up the mob runs back to its
 * post or idles. Death comes in two steps: beginDie enters Die and throws the coins, setDead later
 * counts the kill and restores the battle speed.
 */
#include "battle/monsters/C_MOB_BASE.h"

#include "battle/effects/C_REWARD_FLIGHT.h"
#include "battle/monsters/C_MONSTER_LOOT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

#include <climits>
#include <cstdio>

C_MOB_BASE::C_MOB_BASE() {
    // Only a starting value: setAttack writes a new duration for each attack.
    m_fStateTime[C_UNITSTATE::ATTACK] = 2.0f;
    m_fStateTime[C_UNITSTATE::DIE] = 1.0f;
}

bool C_MOB_BASE::updateIdleState(float) {
    C_UNIT* target = getTargetUnit();
    if (engagesFromIdle() && touches(target)) {
        // Stops the run in progress, which would otherwise carry the mob on past the point of
        // contact.
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        setRun(m_homePos);
    }
    return true;
}

bool C_MOB_BASE::setAttack(C_UNIT* target) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::ATTACK)) return false;
    // With 13 steps the attack lasts 1.0 to 2.2 s. attackSteps() is the divisor, so it must not
    // return 0.
    m_fStateTime[C_UNITSTATE::ATTACK] = 1.0f + (eng::crand() % attackSteps()) * 0.1f;
    changeState(C_UNITSTATE::ATTACK);
    // The blow's delay is shorter than the shortest attack of 1.0 s, which leaves it time to land.
    m_fAttackHitTime = 0.55f;
    setTargetUnit(target);
    m_isAttackPending = true;
    return true;
}

bool C_MOB_BASE::updateAttackState(float dt) {
    m_fStateTimer -= dt;
    m_ePrevState = m_eState;
    if (m_isAttackPending) landBlow(dt);
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        if (getTargetUnit())
            setRun(m_homePos);
        else
            setIdle();
    }
    return true;
}

// Without a skeleton this returns at once, so the attack sound is skipped too. The time scale
// belongs to the whole skeleton and is therefore set again with every animation. SKILL_ATTACK
// shows the same movement as ATTACK but silently, and die is the one animation that does not loop.
void C_MOB_BASE::changeAni(E_STATE s) {
    if (!m_pSkeleton) return;
    m_pSkeleton->clearTrack(0);
    auto play = [&](const char* name, float timeScale, bool loop) {
        m_pSkeleton->setTimeScale(timeScale);
        m_pSkeleton->setAnimation(0, name, loop);
    };
    switch (s) {
        case C_UNITSTATE::IDLE: play("idle", 2, true); break;
        case C_UNITSTATE::WALK: play("walk", 2, true); break;
        case C_UNITSTATE::RUN: play("run", 2, true); break;
        case C_UNITSTATE::ATTACK:
            play("attack", 1, true);
            sound("sounds/mon_attack.mp3");
            break;
        case C_UNITSTATE::SKILL_ATTACK: play("attack", 1, true); break;
        case C_UNITSTATE::HIT: play("hit", 1, true); break;
        case C_UNITSTATE::STUN: play("sturn", 2, true); break;
        case C_UNITSTATE::DIE: play("die", 1, false); break;
        default: break;
    }
}

bool C_MOB_BASE::setDead() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setDeadMonEa(1);
    onDead();
    changeState(C_UNITSTATE::DEAD);
    C_MONSTER_LOOT::restoreSpeed();
    return true;
}

void C_MOB_BASE::dressBody(const char* json, const char* atlas, int unitNumber, const char* who) {
    const eng::Size& box = m_pSprite->getContentSize();
    m_pSkeleton = eng::SkeletonNode::createWithFiles(json, atlas, 1.0f);
    if (!m_pSkeleton->getSkeletonData()) eng::log("%s %d: skeleton %s does not load; it fights unseen", who, unitNumber, json);
    char look[16];
    // Unit 7 wears "mon_07" and unit 12 "mon_12", both in the slot named "mon_01". Sixteen bytes
    // hold the prefix, any int and the terminator.
    std::snprintf(look, sizeof look, "mon_%02d", unitNumber);
    m_pSkeleton->setAttachment("mon_01", look);
    m_pSkeleton->setAnimation(0, "idle", true);
    m_pSkeleton->setTimeScale(1);
    m_pSkeleton->setScale(0.2f);
    m_pSkeleton->setPosition(box.width / 2, box.height / 2 - 30);
    m_pSprite->addChild(m_pSkeleton);
}

// Needs the skeleton from dressBody, and must run once per mob because each call multiplies again.
// HP and base HP grow alike, so the health ratio is kept.
void C_MOB_BASE::growElite(double goldFactor) {
    m_isBoss = true;
    m_pSkeleton->setScale(0.25f);
    m_dHp *= 1.5;
    m_dHpBase *= 1.5;
    m_dAtkSmall *= 1.2;
    m_dAtkLarge *= 1.2;
    m_dAtkMagic *= 1.2;
    m_dGold *= goldFactor;
}

bool C_MOB_BASE::beginDie() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    if (m_pHpBarFrame) m_pHpBarFrame->setVisible(false);
    if (m_pHpBar) m_pHpBar->setVisible(false);
    if (m_pPropertyIcon) m_pPropertyIcon->setVisible(false);
    m_isDie = true;
    releaseTarget();
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_MONSTER_LOOT::smoke(m_pSprite);
    if (m_isBoss && dm && !dm->getIsBatterySaving()) C_MONSTER_LOOT::finishParticle(m_pBgLayer);
    // 100 gold over 8 coins pays 12.5 for each. Every coin carries its share by value, so the
    // payment does not need the mob to exist any more. A count of 0 throws no coins and pays no
    // gold.
    const double share = m_dCoinCount > 0 ? m_dGold / m_dCoinCount : 0;
    for (int i = 0; i < static_cast<int>(m_dCoinCount); ++i)
        C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::COIN, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss, m_winSize,
                                  [share] { C_MONSTER_LOOT::payGold(share); });
    return true;
}

// Each stone is a flight of its own with a grant of one; an n of 0 or less throws nothing.
void C_MOB_BASE::throwStones(int n, bool upgrade) {
    for (int i = 0; i < n; ++i) {
        if (upgrade)
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::UPGRADE_STONE, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                      m_winSize, [] { C_MONSTER_LOOT::payEnhanceRoll(); });
        else
            C_REWARD_FLIGHT::throwOne(C_REWARD_FLIGHT::SOUL_STONE, m_pBgLayer, m_pSprite->getPositionX(), m_isBoss,
                                      m_winSize, [] { C_MONSTER_LOOT::paySoulStone(); });
    }
}
