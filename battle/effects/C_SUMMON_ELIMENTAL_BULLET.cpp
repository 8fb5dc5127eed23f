/*
 * Dresses a bullet in setBullet with its sprite, speed, life and skeleton, then leaves each frame
 * to shotFrame, which gets one step for flying and one for striking a monster. The end of the shot
 * goes through the bullet manager, which is asked to delete it.
 */
#include "battle/effects/C_SUMMON_ELIMENTAL_BULLET.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

void C_SUMMON_ELIMENTAL_BULLET::setBullet(float atk, int prop, int kind) {
    makeSprite("11_Battle_boss_hp_reddot.png", 1.0f, false);
    m_fSpeed = 100;
    keepArguments(atk, prop, kind);
    m_fLifeTime = 4.0f;
    // Any kind but 1 gets the pet's bullet picture.
    if (kind == 1)
        makeSkeleton("effect/card_effect/summon_elimental/summon_elimental_bullet", "summon_elimental_bullet", 0.1f);
    else
        makeSkeleton("pet/pet_01/pet_01_bullet", "pet_01_bullet", 0.1f);
}

int C_SUMMON_ELIMENTAL_BULLET::update1(float dt) {
    return shotFrame(dt, [this, dt] { flyByAngle(dt); }, [this] { return strikeMonster(); });
}

void C_SUMMON_ELIMENTAL_BULLET::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_SUMMON_ELIMENTAL_BULLET::setHitAnimation() { playDieAnimation(); }
