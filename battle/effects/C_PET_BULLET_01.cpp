/*
 * Sets up a pet's shot and drives it frame by frame. setBullet picks the look by kind and stores
 * the arguments; update1 then hands the shared shotFrame one function that moves the shot and one
 * that strikes, and returns its result. The shot leaves the field through the bullet registry.
 */
#include "battle/effects/C_PET_BULLET_01.h"

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/visuals/Sprite.h"

namespace {
// By the pet's number; the fourth pet's file sits in the "pet_04" folder under the fifth's name.
C_BULLET::Look lookOf(int kind) {
    // Kinds count from 0, so kind 0 is the first pet. An unlisted kind such as 7 borrows that
    // pet's files, but with 0.05 in place of 0.075.
    switch (kind) {
        case 0: return {"pet/pet_01/pet_01_bullet", "pet_01_bullet", 0.075f};
        case 1: return {"pet/pet_02/pet_02_bullet", "pet_02_bullet", 0.05f};
        case 2: return {"pet/pet_03/pet_03_bullet", "pet_03_bullet", 0.05f};
        case 3: return {"pet/pet_04/pet_05_bullet", "pet_05_bullet", 0.125f};
        case 4: return {"pet/pet_05/pet_05_bullet", "pet_05_bullet", 0.15f};
        case 100:
            return {"effect/card_effect/summon_elimental/summon_elimental_bullet", "summon_elimental_bullet", 0.05f};
        default: return {"pet/pet_01/pet_01_bullet", "pet_01_bullet", 0.05f};
    }
}
}  // namespace

void C_PET_BULLET_01::setBullet(float atk, int prop, int kind) {
    makeSprite("monskill_circle.png", 1.0f, false);
    m_fSpeed = 500;
    keepArguments(atk, prop, kind);
    m_fLifeTime = 5.0f;
    makeSkeleton(lookOf(kind));
}

int C_PET_BULLET_01::update1(float dt) {
    return shotFrame(dt, [this, dt] { flyByAngle(dt); }, [this] { return strikeMonster(); });
}

void C_PET_BULLET_01::setDie() { C_BULLETMGR::getInstance()->deleteBullet(this); }

void C_PET_BULLET_01::setHitAnimation() { playDieAnimation(); }
