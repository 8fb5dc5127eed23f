/*
 * Re-aims at the hero's current position on every move step, so the path bends as the hero moves.
 * The shared shot frame runs the move and the strike, and setBullet chooses between two looks by
 * shooter number.
 */
#include "battle/effects/C_BULLET_05.h"

#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_05::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 1.0f, false);
    m_fSpeed = 105;
    keepArguments(atk, prop, kind);
    if (kind == 52 || kind == 59) {
        makeSkeleton("monster/bullet/05/big_rat_man_bullet", "big_rat_man_bullet", 0.25f);
    } else {
        makeSkeleton("effect/bullet_01", "bullet_01", 0.5f);
        m_strAnimation.clear();  // this look has no end to play
    }
    m_fLifeTime = 6.0f;
}

int C_BULLET_05::update1(float dt) {
    return shotFrame(
        dt,
        [this, dt] {
            C_UNIT* hero = C_UNITMGR::init()->getHero();
            // Without a hero or its sprite there is nothing to aim at, so the shot keeps its place
            // and angle for this frame.
            if (!hero || !hero->getSprite()) return;
            static const double kPi = 3.14159265358979323846;
            const eng::Vec2 h = hero->getSprite()->getPosition();
            const eng::Vec2 p = m_pSprite->getPosition();
            const double angle = std::atan2(h.y - p.y, h.x - p.x) * 180.0 / kPi;
            // Holds degrees despite its name. With the hero 30 right and 40 below, the angle is
            // about -53.1, the skeleton is turned by +53.1, and the shot moves 63 px right and
            // 75.6 px down per second (105 * 0.6 and 105 * 0.8 * 0.9).
            m_fRadian = static_cast<float>(angle);
            if (m_pSkeleton) m_pSkeleton->setRotation(-m_fRadian);
            const double a = kPi * angle / 180.0;
            m_pSprite->setPosition(p.x + static_cast<float>(std::cos(a) * m_fSpeed * dt),
                                   p.y + static_cast<float>(std::sin(a) * m_fSpeed * 0.9 * dt));
        },
        [this] { return strikeHeroSide(10); });
}

void C_BULLET_05::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_05::setHitAnimation() { playDieAnimation(); }
