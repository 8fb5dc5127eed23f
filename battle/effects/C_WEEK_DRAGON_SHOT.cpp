/*
 * Builds a shot around a plain circle sprite and moves it by an angle kept in degrees. Subclasses
 * call build() once; update1 then gives shotFrame a flight step, either homing or straight, and a
 * strike step against the hero side. Homing rewrites the angle each frame, while a straight shot
 * keeps the one it has.
 */
#include "battle/effects/C_WEEK_DRAGON_SHOT.h"

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

std::string C_WEEK_DRAGON_SHOT::colourOf(int dungeon) {
    static const char* const names[] = {"Green", "Blue", "Red", "Light", "Dark"};
    return dungeon >= 0 && dungeon < 5 ? names[dungeon] : "";
}

void C_WEEK_DRAGON_SHOT::build(float spriteScale, float speed, float skeletonScale, const std::string& animation,
                               bool homing, float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", spriteScale, false);
    m_fSpeed = speed;
    m_isHoming = homing;
    // With no animation name the skeleton is put together by hand, centred on the circle, and no
    // animation is started.
    if (animation.empty()) {
        m_pSkeleton = eng::SkeletonNode::createWithFiles("monster/week_boss/weekdungeon_bullet.json",
                                                         "monster/week_boss/weekdungeon_bullet.atlas", 1.0f);
        m_pSkeleton->setTimeScale(1.0f);
        m_pSkeleton->setScale(skeletonScale);
        const eng::Size& size = m_pSprite->getContentSize();
        m_pSkeleton->setPosition(size.width * 0.5f, size.height * 0.5f);
        m_pSprite->addChild(m_pSkeleton, INT_MAX);
    } else {
        makeSkeleton("monster/week_boss/weekdungeon_bullet", animation, skeletonScale);
    }
    keepArguments(atk, prop, kind);
}

// Without a hero or its sprite the shot does not move that frame. With the hero 100 right and 100
// up, the angle is 45; at speed 100 and dt 0.1 the shot goes about 7.1 right and 4.9 up.
void C_WEEK_DRAGON_SHOT::homeOnHero(float dt) {
    C_UNIT* hero = C_UNITMGR::init()->getHero();
    if (!hero || !hero->getSprite()) return;
    const eng::Vec2 h = hero->getSprite()->getPosition();
    const eng::Vec2 p = m_pSprite->getPosition();
    const float angle = std::atan2(h.y - p.y, h.x - p.x) * 180.0f / static_cast<float>(m_dPi);
    m_fRadian = angle;
    // The angle grows counter-clockwise and node rotation clockwise, hence the minus.
    if (m_pSkeleton) m_pSkeleton->setRotation(-angle);
    const double a = m_dPi * angle / 180.0;
    m_pSprite->setPosition(p.x + static_cast<float>(std::cos(a) * m_fSpeed * dt),
                           p.y + static_cast<float>(std::sin(a) * m_fSpeed * 0.7 * dt));
}

int C_WEEK_DRAGON_SHOT::update1(float dt) {
    return shotFrame(
        dt,
        [this, dt] {
            if (m_isHoming) {
                homeOnHero(dt);
                return;
            }
            // m_fRadian holds degrees despite its name, so it is converted before the cosine and
            // sine.
            const double a = m_dPi * m_fRadian / 180.0;
            m_pSprite->setPosition(m_pSprite->getPositionX() + static_cast<float>(std::cos(a) * m_fSpeed * dt),
                                   m_pSprite->getPositionY() + static_cast<float>(std::sin(a) * m_fSpeed * dt));
        },
        [this] { return strikeHeroSide(10); });
}

void C_WEEK_DRAGON_SHOT::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_WEEK_DRAGON_SHOT::setHitAnimation() { playDieAnimation(); }
