/*
 * Keeps the hero's held flag in step with the overlap for the web's life, then plays the closing
 * animation and hands the web to the bullet manager for deletion.
 */
#include "battle/effects/C_SPIDER_WEB.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_SPIDER_WEB::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 15.0f, false);
    keepArguments(atk, prop, kind);
    m_fLifeTime = 5.0f;
    makeSkeleton("monster/stage_02/skill/web", "web_start", 0.04f);
    m_pSkeleton->setAnimation(0, "web_start", false);
    // The idle loop is queued behind the opening animation and runs until web_die replaces it.
    m_pSkeleton->addAnimation(0, "web_idle", true, 1.0f);
}

int C_SPIDER_WEB::update1(float dt) {
    m_fLifeTime -= dt;
    C_UNITMGR* units = C_UNITMGR::init();
    m_pHitUnit = units->checkHeroBulletRect(m_pSprite);
    C_UNIT* hero = units->getHero();
    // The flag is rewritten on each update, so stepping out of the web frees the hero.
    if (m_fLifeTime > 0) {
        // Whoever stands in the web, the hero is the one held.
        if (hero) hero->setIsSpiderWeb(m_pHitUnit != nullptr);
        return 1;
    }
    if (m_pHitUnit && hero) hero->setIsSpiderWeb(false);
    m_pSkeleton->setAnimation(0, "web_die", false);
    // The second of delay leaves time for web_die; the callback uses this, so the web must not be
    // deleted sooner.
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { setDie(); })));
    m_isDie = true;
    return 0;
}

void C_SPIDER_WEB::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_SPIDER_WEB::setHitAnimation() {}
