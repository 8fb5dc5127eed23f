/*
 * Walks or runs to a hero, fires a row of four shots and releases three monsters when it dies. An
 * Idle turn picks between attacking and moving; while it moves, chase checks the reach on each
 * update and replaces a dead target with the nearest hero. Both paths start the attack through
 * setTarget, and landAttack sends the shots towards the side it faces.
 */
#include "battle/monsters/C_OBJECT_09_UNIT.h"

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

C_OBJECT_09_UNIT::C_OBJECT_09_UNIT() { m_fStateTime[C_UNITSTATE::ATTACK] = 2.0f; }

void C_OBJECT_09_UNIT::idleTurn(C_UNIT* target) {
    face(target->getSprite()->getPositionX());
    if (!target->isDie() && reaches(target, m_fRange)) {
        setTarget(target);
        return;
    }
    const eng::Vec2 to(target->getSprite()->getPositionX(), m_homePos.y);
    if (darkInt(m_nUnitNum, 10) != 0)
        setRun(to);
    else
        setWalk(to);
}

bool C_OBJECT_09_UNIT::setTarget(C_UNIT* u) {
    if (!C_UNITSTATE::changeState(m_eState, C_UNITSTATE::TARGET)) return false;
    if (C_UNIT* current = getTargetUnit())
        if (current->getSprite()) face(current->getSprite()->getPositionX());
    return C_ACTIVE_STAGE_OBJECT::setTarget(u);
}

bool C_OBJECT_09_UNIT::updateWalkState(float dt) {
    // setIdle does not end the update: chase still runs, so a target in reach can be attacked at
    // once.
    if (std::fabs(m_pSprite->getPositionX() - m_moveTarget.x) < 1) setIdle();
    chase();
    return true;
}

bool C_OBJECT_09_UNIT::updateRunState(float dt) {
    chase();
    return true;
}

void C_OBJECT_09_UNIT::chase() {
    C_UNIT* target = getTargetUnit();
    if (target && target->isDie()) {
        setTargetUnit(nullptr);
        target = nullptr;
    }
    if (!target) {
        setTargetUnit(C_UNITMGR::init()->getNearHero());
        return;
    }
    if (reaches(target, m_isRanged ? m_fRange : m_fAttackArea)) {
        m_pSprite->stopAllActions();
        setTarget(target);
    } else {
        setTargetUnit(C_UNITMGR::init()->getNearHero());
    }
}

void C_OBJECT_09_UNIT::landAttack(C_UNIT* target) {
    if (target->getSprite()) face(target->getSprite()->getPositionX());
    const bool right = isFacingRight();
    const float x = m_pSprite->getPositionX() + (right ? 45.0f : -45.0f);
    for (int i = 0; i < 4; ++i) {
        C_BULLET* b = C_BULLETMGR::init()->createBullet(1, static_cast<float>(m_dAtkSmall), m_nProp, 900);
        if (!b || !b->getSprite()) continue;
        eng::Sprite* shot = b->getSprite();
        shot->setPosition(x, 125);
        if (right) shot->setRotation(180);
        if (m_pBgLayer) m_pBgLayer->addChild(shot, INT_MAX);
        // The four shots are placed together and leave at 0, 0.2, 0.4 and 0.6 s; each then covers
        // 800 px in 5 s, or 160 px a second.
        shot->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f * static_cast<float>(i)),
                                              eng::MoveBy::create(5.0f, eng::Vec2(right ? 800.0f : -800.0f, 0))));
    }
}

void C_OBJECT_09_UNIT::reactToSkillBullet(C_UNIT* target) {
    changeAni(C_UNITSTATE::HIT);
    m_pSprite->stopAllActions();
    const float tx = target->getSprite() ? target->getSprite()->getPositionX() : m_pSprite->getPositionX();
    // A positive x scale faces left. A target without a sprite counts as standing at the object's
    // own x, so it faces left then as well.
    if (m_pSkeleton) m_pSkeleton->setScaleX(m_pSprite->getPositionX() >= tx ? m_fSkeletonScale : -m_fSkeletonScale);
    slideTo(eng::Vec2(m_pSprite->getPositionX() + away(target, 50), 90), 0.2f);
}

void C_OBJECT_09_UNIT::onDeathStart() {
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* hero = units->getHero();
    const float x = m_pSprite->getPositionX();
    // Without a live hero they head for where they stand.
    const float heroX = hero && hero->getSprite() ? hero->getSprite()->getPositionX() : x;
    for (int i = 0; i < 3; ++i) {
        // Runs from 10 down to -9: a draw of 0 adds 10 to x and one of 19 takes 9 away, which
        // spreads the three out a little.
        const float spread = static_cast<float>(10 - eng::crand() % 20);
        units->createMon(m_pBgLayer, eng::Vec2(x + spread, 90), eng::Vec2(heroX, 90), 99, m_nLevel, 0, 70, 0,
                         eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0);
    }
}
