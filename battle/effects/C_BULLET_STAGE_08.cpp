#include "battle/effects/C_BULLET_STAGE_08.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_STAGE_08::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 4.0f, false);
    makeSkeleton("monster/object/8stage_object", "8stage_object", 0.075f);
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_08::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) {
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 10);
    if (m_pHitUnit) {
        stopUnit(m_pHitUnit);
        m_pHitUnit->setIsJumpAttackMotion(false);
        m_pHitUnit->setStun1(1);
        m_pHitUnit->setBulletHit(m_fAtk, m_nBulletType);
    } else if (m_pSprite->getPositionY() < 90) {
        m_pSprite->stopAllActions();
    } else {
        return 1;
    }
    blast("8stage_object_die", 0.2f, 3.0f, 1.5f);
    return 0;
}

void C_BULLET_STAGE_08::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }
