#include "battle/effects/C_BULLET.h"

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"

C_BULLET::C_BULLET() {
    m_winSize = eng::Director::getInstance()->getWinSize();
    C_UNITMGR::init();
}

eng::Sprite* C_BULLET::makeSprite(const std::string& frame, float scale, bool visible) {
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
    m_pSprite->stopAllActions();
    m_pSprite->runAction(eng::Sequence::create(eng::CallFunc::create([this] { setHitAnimation(); }),
                                               eng::DelayTime::create(1.0f),
                                               eng::CallFunc::create([this] { setDie(); })));
}

void C_BULLET::playDieAnimation() {
    if (m_pSkeleton && !m_strAnimation.empty()) m_pSkeleton->setAnimation(0, m_strAnimation + "_die", false);
}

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
