/*
 * Waits out a short fuse, then does the whole blast in one update: strike, animation, shake, sound
 * and a delayed deletion. It bypasses the shared shot frame, so it sets the hit unit and the dead
 * flag itself.
 */
#include "battle/effects/C_BULLET_06.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "ui/CCShake.h"

void C_BULLET_06::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 10.0f, false);
    keepArguments(atk, prop, kind);
    makeSkeleton("monster/bullet/05/selfboom", "selfboom", 0.015f);
    m_pSkeleton->clearTracks();  // still until the blast
    m_fLifeTime = 0.1f;
}

int C_BULLET_06::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime > 0) return 1;
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 10);
    // A miss skips only this block; the blast itself goes off either way. The hero's own movement
    // is halted and its jump attack cancelled before the hit is dealt.
    if (C_UNIT* hero = m_pHitUnit) {
        if (hero->getSprite()) hero->getSprite()->stopAllActions();
        hero->stopAllActions();
        hero->setIsJumpAttackMotion(false);
        hero->setBulletHit(m_fAtk, m_nBulletType);
    }
    // Has to come before the sequence below, which runs on the same sprite: stopping actions later
    // would cancel the delayed setDie and the bullet would not be deleted.
    m_pSprite->stopAllActions();
    m_pSkeleton->setAnimation(0, "selfboom", false);
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* shake = skills ? skills->getShakeLayer() : nullptr)
        shake->runAction(CCShake::actionWithDuration(0.2f, 3.0f, 1.5f));
    // Marks the bullet as spent while its sprite stays for one more second to show the blast.
    m_isDie = true;
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { setDie(); })));
    C_SOUND_MGR::getInstance()->playEffect("sounds/boom1.mp3");
    return 0;
}

void C_BULLET_06::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_06::setHitAnimation() {}
