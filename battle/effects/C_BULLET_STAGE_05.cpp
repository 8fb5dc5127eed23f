/*
 * Lies still and tests its box against the hero's on each update; a touch and the end of its life
 * both lead to the same blast.
 */
#include "battle/effects/C_BULLET_STAGE_05.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_STAGE_05::setBullet(float atk, int prop, int kind) {
    makeBoxSprite(eng::Rect(0, 0, 30, 20), 10);
    makeSkeleton("monster/object/5stage_object", "5stage_object", 0.1f);
    m_pSkeleton->setPosition(m_pSprite->getContentSize().width * 0.5f, 0);
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_05::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime > 0) {
        C_UNITMGR* units = C_UNITMGR::init();
        m_pHitUnit = units->checkHeroBulletRect(m_pSprite);
        if (!m_pHitUnit) return 1;
        m_pHitUnit->setBulletHit(m_fAtk, m_nBulletType);
        // Monsters are hurt only after a hero has set the charge off, and with type 0 instead of
        // the charge's own type.
        units->attackMonBullet(m_pSprite, m_fAtk, 0);
    }
    // An expired charge jumps straight here, past both strikes, which is why it harms nobody.
    blast("5stage_object_die", 0.3f, 3.0f, 1.5f);
    return 0;
}

void C_BULLET_STAGE_05::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }
