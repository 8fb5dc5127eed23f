/*
 * Moves in a straight line at a fixed angle through the shared shot frame; the angle has to be set
 * from outside, as setBullet leaves it alone.
 */
#include "battle/effects/C_BULLET_STAGE_03.h"

#include <cmath>

#include "battle/effects/C_BULLETMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

void C_BULLET_STAGE_03::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 1.0f, false);
    makeSkeleton("monster/object/3stage_object_bullet", "3stage_object_bullet", 0.3f);
    m_fSpeed = 60;
    keepArguments(atk, prop, kind);
}

int C_BULLET_STAGE_03::update1(float dt) {
    return shotFrame(
        dt,
        [this, dt] {
            // m_fRadian is in degrees, hence the conversion. At 90 and speed 60, a dt of 0.1 moves
            // the shot 6 px up and practically nothing sideways.
            const double a = m_dPi * m_fRadian / 180.0;
            m_pSprite->setPosition(m_pSprite->getPositionX() + static_cast<float>(std::cos(a) * m_fSpeed * dt),
                                   m_pSprite->getPositionY() + static_cast<float>(std::sin(a) * m_fSpeed * dt));
        },
        [this] { return strikeHeroSide(10); });
}

void C_BULLET_STAGE_03::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_BULLET_STAGE_03::setHitAnimation() {
    // Plays its end by name instead of through playDieAnimation.
    if (m_pSkeleton) m_pSkeleton->setAnimation(0, "3stage_object_bullet_die", false);
}
