/*
 * Cycles a trap between waiting and striking, driven by update1(). idleLength() sets each new
 * wait, and strikeUnit() deals with a unit found in the trap.
 */
#include "battle/effects/C_STAGE_TRAP.h"

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"

C_STAGE_TRAP::C_STAGE_TRAP() { m_fLifeTime = 1000; }

int C_STAGE_TRAP::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) return 1;
    if (!m_isActive) {
        m_fIdleTime -= dt;
        if (m_fIdleTime <= 2) {
            // After a round the warning timer is 1, so it plays about 1 s before the trap turns
            // active; the reset to 2 outlasts the remaining wait.
            m_fWarningTime -= dt;
            if (m_fWarningTime < 0) {
                m_fWarningTime = 2;
                if (m_pSkeleton) m_pSkeleton->setAnimation(0, m_strWarning, false);
            }
        }
        if (m_fIdleTime <= 0) {
            // Zero lets the first touch strike at once; contact then repeats the strike about
            // every 0.1 s.
            m_fCoolTime = 0;
            m_fWarningTime = 1;
            m_isActive = true;
            m_fIdleTime = idleLength();
        }
        return 1;
    }
    m_fActiveTime -= dt;
    if (m_fActiveTime <= 0) {
        m_isActive = false;
        m_fActiveTime = m_fActiveLength;
        if (m_pSkeleton) m_pSkeleton->setAnimation(0, m_strIdle, true);
        return 1;
    }
    m_pHitUnit = C_UNITMGR::init()->checkHeroBulletRect(m_pSprite);
    if (m_pHitUnit) {
        m_fCoolTime -= dt;
        if (m_fCoolTime <= 0) {
            m_fCoolTime = 0.1f;
            strikeUnit(m_pHitUnit);
        }
    }
    return 1;
}
