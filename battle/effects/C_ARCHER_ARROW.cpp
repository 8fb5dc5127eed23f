/*
 * Runs an arrow from set-up to removal. A subclass's setBullet calls build and keep; after that
 * update1 ages, moves and tests the arrow, returning 1 while it flies on and 0 once it has ended.
 * The end sequence leads to setDie, which gives the arrow back to the bullet manager.
 */
#include "battle/effects/C_ARCHER_ARROW.h"

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

void C_ARCHER_ARROW::build(const std::string& frame, float spriteScale, const std::string& stem,
                           const std::string& animation, float skeletonScale) {
    makeSprite(frame, spriteScale, false);
    makeSkeleton(stem, animation, skeletonScale);
}

void C_ARCHER_ARROW::keep(float atk, int prop, int kind, float life, int pierce, float speed) {
    keepArguments(atk, prop, kind);
    m_fLifeTime = life;
    m_nPierce = pierce;
    m_fSpeed = speed;
}

void C_ARCHER_ARROW::steerAt(eng::Vec2 aim, float dt) {
    const float x = m_pSprite->getPositionX(), y = m_pSprite->getPositionY();
    const float angle = static_cast<float>(std::atan2(aim.y - y, aim.x - x) * 180 / kPi);
    // Holds degrees despite its name; the value is turned into radians again below for the step.
    m_fRadian = angle;
    if (m_pSkeleton) m_pSkeleton->setRotation(-angle);
    const double a = kPi * angle / 180;
    // At speed 400 and a frame of 1/60 s, a level shot moves about 6.67 units and a vertical one
    // 6.
    m_pSprite->setPosition(x + static_cast<float>(std::cos(a) * m_fSpeed * dt),
                           y + static_cast<float>(std::sin(a) * m_fSpeed * 0.9 * dt));
}

C_UNIT* C_ARCHER_ARROW::arrowTest() {
    C_DATA_MANAGER* d = C_DATA_MANAGER::getInstance();
    C_UNITMGR* units = C_UNITMGR::init();
    C_UNIT* u = d && d->getGamePlayScene() == 1 ? units->checkNpcBullet(m_pSprite) : units->checkArrowBullet(m_pSprite);
    // Overwritten by every test, so a miss clears the previous unit.
    m_pHitUnit = u;
    return u;
}

void C_ARCHER_ARROW::arrowStrike(C_UNIT* unit) {
    --m_nPierce;
    unit->setArrowBulletHit(m_fAtk, strikeKind(), guardFlag());
}

void C_ARCHER_ARROW::endSequence(bool withAnimation) {
    beginEnd();
    if (withAnimation) {
        startHitSequence();
        return;
    }
    m_isDie = true;
    m_pSprite->stopAllActions();
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { setDie(); })));
}

int C_ARCHER_ARROW::update1(float dt) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0 || m_isDie) {
        // An arrow already marked dead skips this, so its end is not started twice.
        if (!m_isDie) expire();
        return 0;
    }
    move(dt);
    const Strike s = strikeStep();
    // Returns before the ground test, so an arrow that pierces a unit below the ground line still
    // gets another frame.
    if (s == PIERCED) return 1;
    if (s == SPENT || m_pSprite->getPositionY() < kGroundY) {
        endSequence(true);
        return 0;
    }
    return 1;
}

C_ARCHER_ARROW::Strike C_ARCHER_ARROW::strikeStep() {
    C_UNIT* u = arrowTest();
    if (!u) return MISSED;
    arrowStrike(u);
    // arrowStrike has already lowered the count: starting from 3, the strikes leave 2, 1 and 0,
    // and the third is SPENT.
    return m_nPierce > 0 ? PIERCED : SPENT;
}

void C_ARCHER_ARROW::setDie() {
    m_pHitUnit = nullptr;
    // Keep this last, as the arrow must not be touched after it is deleted.
    C_BULLETMGR::init()->deleteBullet(this);
}
