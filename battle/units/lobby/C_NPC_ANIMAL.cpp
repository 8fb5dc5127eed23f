/*
 * Drives a wandering creature through a loop of its own: entering idle draws a new wander point
 * and rest time, the end of the rest starts the walk, and arrival within a pixel returns to idle.
 * Setup shares buildCommon with the townsfolk but skips their setUnit, so no name, speech box or
 * marker is made here.
 */
#include "battle/units/lobby/C_NPC_ANIMAL.h"

#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

namespace {
constexpr int kFlyingAnimal = 16;
}

// Runs after the townsperson's constructor, so this 1.0 replaces the 2.5 set there.
C_NPC_ANIMAL::C_NPC_ANIMAL() { m_fStateTime[C_UNITSTATE::HIT] = 1.0f; }

void C_NPC_ANIMAL::setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int npcNum, int level, int boss,
                           int typeCode, int fifth, eng::Rect hitRect, float f1, float f2, bool flag, float f3,
                           float f4) {
    C_UNIT::setUnit(layer, pos, pos2, npcNum, level, boss, typeCode, fifth, hitRect, f1, f2, flag, f3, f4);
    m_nUnitType = typeCode;
    m_wanderPoint = pos2;
    buildCommon(layer, pos, npcNum, level, boss);
    // Every animal starts facing away from its art.
    if (!m_isBoss) m_pSkeleton->setScaleX(-m_fSkeletonScale);
    // Comes last: idling draws the first wander point in place of pos2 and may need m_fRangedIdle,
    // which buildCommon loads.
    setIdle();
}

bool C_NPC_ANIMAL::changeState(E_STATE s) {
    if (s == C_UNITSTATE::IDLE) {
        // x falls in 50 to 1749; a walking animal then rests for 1.0 to 3.9 s.
        m_wanderPoint.x = static_cast<float>(50 + eng::crand() % 1700);
        if (m_nUnitNum == kFlyingAnimal) {
            m_wanderPoint.y = static_cast<float>(230 + eng::crand() % 20);
            m_fStateTime[C_UNITSTATE::IDLE] = m_fRangedIdle;
        } else {
            m_wanderPoint.y = 120;
            m_fStateTime[C_UNITSTATE::IDLE] = 1.0f + static_cast<float>(eng::crand() % 30) * 0.1f;
        }
    }
    changeAni(s);
    return C_UNIT::changeState(s);
}

bool C_NPC_ANIMAL::updateIdleState(float dt) {
    m_fStateTimer -= dt;
    firstIdleFrame();
    if (m_fStateTimer >= 0 || !m_pSprite) return true;
    C_UNIT* target = getTargetUnit();
    if (target && target->getSprite()) {
        const eng::Rect box = target->getSprite()->getBoundingBox();
        // Ranged animals test a circle of m_fAttackArea, others box against box; within reach the
        // animal stays idle, otherwise it walks to the target's x.
        const bool near = m_isRanged ? CircleIntersectsRect(m_pSprite->getPosition(), m_fAttackArea, box)
                                     : box.intersectsRect(m_pSprite->getBoundingBox());
        if (!near) setWalk(eng::Vec2(target->getSprite()->getPositionX(), m_wanderPoint.y));
        return true;
    }
    // The scale is negative when heading right, the reverse of turnTowards.
    if (m_pSkeleton)
        m_pSkeleton->setScaleX(m_pSprite->getPositionX() < m_wanderPoint.x ? -m_fSkeletonScale : m_fSkeletonScale);
    setWalk(m_wanderPoint);
    return true;
}

bool C_NPC_ANIMAL::updateWalkState(float) {
    const float x = m_pSprite ? m_pSprite->getPositionX() : 0;
    // A target at 400 counts as reached between 399 and 401, both ends excluded.
    if (x - 1 < m_moveTarget.x && m_moveTarget.x < x + 1) setIdle();
    return true;
}

bool C_NPC_ANIMAL::updateRunState(float) {
    C_UNIT* target = getTargetUnit();
    // On reaching the last aimed x, the run is aimed anew at where the target now stands.
    if (m_pSprite && target && static_cast<int>(m_pSprite->getPositionX()) == static_cast<int>(m_moveTarget.x))
        setRun(eng::Vec2(target->getSprite() ? target->getSprite()->getPositionX() : m_moveTarget.x, m_wanderPoint.y));
    return true;
}

bool C_NPC_ANIMAL::setHit(double, C_UNIT*, int) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT)) return false;
    flash();
    return true;
}

bool C_NPC_ANIMAL::setSkillHit(double, int, float, int, eng::Sprite*) {
    return C_UNITSTATE::changeState(m_eState, C_UNITSTATE::HIT);
}

bool C_NPC_ANIMAL::setArrowBulletHit(double damage, int kind, bool guard) {
    // Goes straight to C_UNIT, passing over the townsperson's own version with its 0.1 s guard.
    return C_UNIT::setArrowBulletHit(damage, kind, guard);
}
