/*
 * Gives the projectile kinds their common parts: building the hit box and skeleton, flying
 * straight, striking either side, and ending. A kind builds the sprite first and the skeleton
 * second, then flies and tests once a frame. The endings set m_isDie, which stops the registry's
 * updates, and leave setDie to a delayed action on the sprite, so the sprite must live until that
 * action has run.
 */
#include "battle/effects/C_BULLET.h"

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_SKILLMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "ui/CCShake.h"

C_BULLET::C_BULLET() {
    m_winSize = eng::Director::getInstance()->getWinSize();
    C_UNITMGR::init();
}

eng::Sprite* C_BULLET::makeSprite(const std::string& frame, float scale, bool visible) {
    // A name with a slash is loaded as an image file; one without is looked up among the loaded
    // atlas frames.
    m_pSprite = frame.find('/') == std::string::npos ? eng::Sprite::createWithSpriteFrameName(frame)
                                                     : eng::Sprite::create(frame);
    m_pSprite->setScale(scale);
    if (!visible) m_pSprite->setOpacity(0);
    return m_pSprite;
}

eng::SkeletonNode* C_BULLET::makeSkeleton(const std::string& path, const std::string& animation, float scale) {
    m_pSkeleton = eng::SkeletonNode::createWithFiles(path + ".json", path + ".atlas", 1.0f);
    m_pSkeleton->setTimeScale(1.0f);
    m_pSkeleton->setScale(scale);
    m_pSkeleton->setAnimation(0, animation, true);
    m_strAnimation = animation;
    // The skeleton becomes a child only if the sprite already exists, hence the order of the two
    // calls. As a child it also takes the sprite's scale: 0.04 under a sprite scaled 11.5 shows at
    // 0.46.
    if (m_pSprite) {
        const eng::Size& size = m_pSprite->getContentSize();
        m_pSkeleton->setPosition(size.width * 0.5f, size.height * 0.5f);
        m_pSprite->addChild(m_pSkeleton, INT_MAX);
    }
    return m_pSkeleton;
}

void C_BULLET::startHitSequence() {
    m_isDie = true;
    if (!m_pSprite) return;
    // This must come before runAction, or it would remove the hit sequence as well as the flight.
    m_pSprite->stopAllActions();
    m_pSprite->runAction(eng::Sequence::create(eng::CallFunc::create([this] { setHitAnimation(); }),
                                               eng::DelayTime::create(1.0f),
                                               eng::CallFunc::create([this] { setDie(); })));
}

void C_BULLET::playDieAnimation() {
    if (m_pSkeleton && !m_strAnimation.empty()) m_pSkeleton->setAnimation(0, m_strAnimation + "_die", false);
}

// Degrees become radians, then each axis gets its share: at 90 degrees, 200 px/s and a dt of 0.1,
// y grows by 20 and x stays practically the same.
void C_BULLET::flyByAngle(float dt) {
    static const double kPi = 3.14159265358979323846;
    const double a = kPi * m_fRadian / 180.0;
    m_pSprite->setPosition(m_pSprite->getPositionX() + static_cast<float>(std::cos(a) * m_fSpeed * dt),
                           m_pSprite->getPositionY() + static_cast<float>(std::sin(a) * m_fSpeed * dt));
}

C_UNIT* C_BULLET::strikeHeroSide(float radius) {
    C_UNIT* u = C_UNITMGR::init()->checkHeroBullet(m_pSprite, radius);
    if (u) u->setBulletHit(m_fAtk, m_nBulletType);
    return u;
}

C_UNIT* C_BULLET::strikeMonster() {
    C_UNIT* u = C_UNITMGR::init()->checkMonBullet(m_pSprite);
    if (u) u->setTouchHit(m_fAtk);
    return u;
}

eng::Sprite* C_BULLET::makeBoxSprite(const eng::Rect& rect, uint8_t opacity) {
    m_pSprite = eng::Sprite::create("images/white-128x128.png", rect);
    m_pSprite->setColor(eng::Color3B(255, 0, 0));
    m_pSprite->setOpacity(opacity);
    return m_pSprite;
}

void C_BULLET::blast(const std::string& dieAnimation, float duration, float strengthX, float strengthY) {
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, dieAnimation, false);
    C_SKILLMGR* skills = C_SKILLMGR::getInstance();
    if (eng::Node* shake = skills ? skills->getShakeLayer() : nullptr)
        shake->runAction(CCShake::actionWithDuration(duration, strengthX, strengthY));
    m_pSprite->runAction(
        eng::Sequence::create(eng::DelayTime::create(1.0f), eng::CallFunc::create([this] { setDie(); })));
    // Set at once, while setDie waits a second, so the burst can play without a further hit test
    // from the registry's pass.
    m_isDie = true;
}

void C_BULLET::stopUnit(C_UNIT* u) {
    if (!u) return;
    u->stopAllActions();
    if (u->getSprite()) u->getSprite()->stopAllActions();
}

int C_BULLET::fallOnHero(float dt, float groundY, const std::string& burstAnimation) {
    m_fLifeTime -= dt;
    if (m_fLifeTime <= 0) {
        // Life that runs out in the air ends without a burst. The object has been given up for
        // destruction here, so nothing of it may be used after this call.
        C_BULLETMGR::getInstance()->deleteBullet(this);
        return 0;
    }
    m_pHitUnit = C_UNITMGR::init()->checkHeroBullet(m_pSprite, 10);
    if (m_pHitUnit) {
        // The unit is stopped before the stun and the blow, so that actions those two may start on
        // it are not cut off.
        stopUnit(m_pHitUnit);
        m_pHitUnit->setIsJumpAttackMotion(false);
        m_pHitUnit->setStun1(1);
        m_pHitUnit->setBulletHit(m_fAtk, m_nBulletType);
    } else if (m_pSprite->getPositionY() < groundY) {
        // Only a landing halts the body; blast itself leaves the sprite's actions running.
        m_pSprite->stopAllActions();
    } else {
        return 1;
    }
    blast(burstAnimation, 0.2f, 3.0f, 1.5f);
    return 0;
}
