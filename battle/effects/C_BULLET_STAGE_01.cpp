/*
 * Counts down its life and tests for a hero on each update, without the shared shot frame. A touch
 * ends in a burst, while running out of life deletes the stone at once with no burst.
 */
#include "battle/effects/C_BULLET_STAGE_01.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_STAGE_01::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_blackdot.png", 2.0f, false);
    makeSkeleton("monster/object/1stage_object", "1stage_object", 0.1f);
    const eng::Size& size = m_pSprite->getContentSize();
    // Centres the skeleton across the sprite and sets it a quarter of the way up, so a sprite 40
    // high puts it at y 10.
    m_pSkeleton->setPosition(size.width * 0.5f, size.height * 0.25f);
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_01::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) {
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 18);
    if (!m_pHitUnit) return 1;
    m_pHitUnit->setBulletHit(m_fAtk, m_nBulletType);
    // Ends the rolling before the burst, so the stone breaks where it struck.
    m_pSprite->stopAllActions();
    blast("1stage_object_hit", 0.2f, 2.0f, 1.0f);
    return 0;
}

void C_BULLET_STAGE_01::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }
