/*
 * Holds the state steps that several kinds of unit share, so their own state methods can be
 * one-line calls. The steps that enter a state first ask the table in C_UNITSTATE and return
 * false, with nothing changed, when the move is refused. The countdown steps run once per frame
 * and fall back to idle when m_fStateTimer drops below zero. Hero death and smoke death are
 * alternatives: the first slows the battle, the second leaves its speed alone.
 */
#include <climits>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNIT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Log.h"
#include "engine/visuals/Sprite.h"

bool C_UNIT::countDownSkillAttack(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        m_fStateTimer = 0;
        changeState(C_UNITSTATE::IDLE);
    }
    return true;
}

bool C_UNIT::countDownStun(float dt) {
    m_fStateTimer -= dt;
    if (m_fStateTimer < 0) {
        setIdle();
        m_isStun = false;
    }
    return true;
}

// flagStun decides whether m_isStun is raised too; countDownStun clears it either way.
bool C_UNIT::enterStun(bool flagStun) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::STUN)) return false;
    if (flagStun) m_isStun = true;
    changeState(C_UNITSTATE::STUN);
    return true;
}

bool C_UNIT::enterDead(bool restoreSpeed) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DEAD)) return false;
    changeState(C_UNITSTATE::DEAD);
    // The battle's own speed, which need not be 1.0.
    if (restoreSpeed) C_BATTLE_CLOCK::restoreNormalSpeed();
    return true;
}

void C_UNIT::setFighterFlags(int typeCode, int unitNumber, bool ranged, bool god) {
    m_isSmall = true;
    m_isGod = god;
    m_isDie = false;
    m_isRanged = ranged;
    m_nUnitType = typeCode;
    m_nUnitNum = unitNumber;
}

// One step per frame: a dead target is dropped now and replaced on the next call. While nothing is
// touched the target follows the nearest unit, so it can change during the run.
bool C_UNIT::chaseTarget(C_UNIT* nearest, const std::function<bool(C_UNIT*)>& touching) {
    C_UNIT* target = getTargetUnit();
    if (!target) {
        setTargetUnit(nearest);
    } else if (target->isDie()) {
        setTargetUnit(nullptr);
    } else if (touching(target)) {
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        setTargetUnit(nearest);
    }
    return true;
}

bool C_UNIT::beginHeroDeath() {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    eng::log("log = hero01 die");
    // Half speed lasts until enterDead is called with restoreSpeed set.
    C_BATTLE_CLOCK::setTimeScale(0.5f);
    return true;
}

bool C_UNIT::vanishInSmoke(const char* smokeName) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::DIE)) return false;
    m_pSprite->setVisible(false);
    m_pSprite->setOpacity(0);
    if (m_pBgLayer) {
        // The smoke is added to the layer, not to the sprite, which has just been hidden.
        auto* smoke = eng::SkeletonNode::createWithFiles("images/skill/effect_smoke/skeleton.json",
                                                         "images/skill/effect_smoke/skeleton.atlas", 1.0f);
        if (smoke) {
            smoke->setAnimation(0, "animation", false);
            smoke->setTimeScale(1.0f);
            smoke->setScale(0.15f);
            smoke->setPosition(m_pSprite->getPositionX(), 90);
            if (smokeName) smoke->setName(smokeName);
            m_pBgLayer->addChild(smoke, INT_MAX);
        }
    }
    changeState(C_UNITSTATE::DIE);
    setTargetUnit(nullptr);
    m_isDie = true;
    return true;
}
