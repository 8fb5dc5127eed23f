/*
 * Ignores everything while the bomb is high up and makes its single strike test on the first
 * update that finds it below y 90. The life countdown is only a fallback that deletes it without a
 * burst.
 */
#include "battle/effects/C_BULLET_STAGE_05_2.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_STAGE_05_2::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 9.0f, false);
    makeSkeleton("monster/stage_05/skill/05_10_skill_03_bullet", "05_10_skill_03_bullet", 0.02f);
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_05_2::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) {
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    if (m_pSprite->getPositionY() >= 90) return 1;
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 80);
    // Only the damage depends on finding a hero; the burst and sound below follow in both cases.
    if (m_pHitUnit) {
        stopUnit(m_pHitUnit);
        m_pHitUnit->setIsJumpAttackMotion(false);
        m_pHitUnit->setBulletHit(m_fAtk, m_nBulletType);
    }
    // The carrier's move may still have distance left, and stopping it keeps the burst from
    // sinking on below the ground.
    m_pSprite->stopAllActions();
    blast("05_10_skill_03_bullet_die", 0.2f, 3.0f, 1.5f);
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    return 0;
}

void C_BULLET_STAGE_05_2::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }
