/*
 * Acts as a timed spawner that never strikes anything itself: every drop creates a separate
 * bullet, places it and starts its fall. The carrier's attack, prop and type are passed on to each
 * bomb.
 */
#include "battle/effects/C_BULLET_STAGE_05_1.h"

#include <climits>

#include "battle/effects/C_BULLETMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_BULLET_STAGE_05_1::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 1.0f, false);
    makeSkeleton("monster/stage_05/skill/05_10_skill_03", "05_10_skill_03", 0.15f);
    // Same size as the 0.15 above, but negative, so the art is mirrored left to right.
    m_pSkeleton->setScaleX(-0.15f);
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_05_1::update1(float dt) {
    m_fLifeTime -= dt;
    // The dead flag ends the carrier early, on the same path as running out of life.
    if (m_fLifeTime <= 0 || m_isDie) {
        startHitSequence();
        return 0;
    }
    m_fDropTime -= dt;
    if (m_fDropTime >= 0) return 1;
    // Restarts from 1 without carrying over the overshoot. With a dt of 0.3 the timer goes 0.7,
    // 0.4, 0.1, -0.2, so a bomb falls every 1.2 s rather than every second.
    m_fDropTime = 1;
    C_BULLET* bomb = C_BULLETMGR::getInstance()->createBullet(1052, m_fAtk, m_nProp, m_nBulletType);
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = dm ? dm->getInGameCharacterLayer() : nullptr;
    if (!bomb || !bomb->getSprite()) return 1;
    eng::Sprite* s = bomb->getSprite();
    s->setPosition(m_pSprite->getPositionX(), m_pSprite->getPositionY() - 10);
    if (layer) layer->addChild(s, INT_MAX);
    // Falls 400 px in 2 s, slowly at first and then faster. The bomb stops this action itself when
    // it bursts.
    s->runAction(eng::Sequence::create(eng::DelayTime::create(0),
                                       eng::EaseIn::create(eng::MoveBy::create(2.0f, eng::Vec2(0, -400)), 3.0f)));
    return 1;
}

void C_BULLET_STAGE_05_1::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }
