/*
 * Steps through two timers in a row, a warm-up that ends in the shake and a short delay that ends
 * in one strike test. Both count within the same update1, and the bullet stays for a second after
 * the strike before it is deleted.
 */
#include "battle/effects/C_BULLET_STAGE_12.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "ui/CCShake.h"

void C_BULLET_STAGE_12::setBullet(float atk, int prop, int kind) {
    makeBoxSprite(eng::Rect(0, 0, 40, 250), 0);
    makeSkeleton("monster/object/12stage_object", "animation", 0.5f);
    m_pSkeleton->setPosition(m_pSprite->getContentSize().width * 0.5f, 20);
    keepArguments(atk, prop, kind);
}

void C_BULLET_STAGE_12::shakeOnce() {
    m_isShaken = true;
    C_SOUND_MGR::getInstance()->setVibrate(0.1f);
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* shake = skills ? skills->getShakeLayer() : nullptr) {
        // Puts the layer back at its origin first, so an offset left by an earlier shake isn't
        // carried into this one.
        shake->setPosition(0, 0);
        shake->runAction(CCShake::actionWithDuration(0.75f, 2.0f, 1.5f));
    }
}

void C_BULLET_STAGE_12::setEffetcAnimation() { shakeOnce(); }

int C_BULLET_STAGE_12::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) {
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    m_fWarmUp -= dt;
    if (m_fWarmUp > 0) return 1;
    if (!m_isShaken) shakeOnce();
    // Starts counting in the very update that ends the warm-up. With a dt of 0.25 the sixth update
    // brings the warm-up to -0.1 and this delay to -0.15, so shake and strike fall together.
    m_fStrikeDelay -= dt;
    if (m_fStrikeDelay > 0) return 1;
    m_pHitUnit = C_UNITMGR::init()->checkHeroBulletRect(m_pSprite);
    // There is no second try: a hero outside the box at this moment escapes, and the pillar is
    // spent all the same.
    if (m_pHitUnit) {
        stopUnit(m_pHitUnit);
        m_pHitUnit->setJumpDown();
        m_pHitUnit->setIsJumpAttackMotion(false);
        m_pHitUnit->setStun1(2);
        m_pHitUnit->setBulletHit(m_fAtk, m_nBulletType);
    }
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { setDie(); })));
    m_isDie = true;
    // Refills the warm-up beyond the one second left before deletion, so a further update in that
    // time would return early instead of striking again.
    m_fWarmUp = 3;
    return 0;
}

void C_BULLET_STAGE_12::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }
