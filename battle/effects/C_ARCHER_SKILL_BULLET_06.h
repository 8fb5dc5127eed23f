#pragma once
// A homing bolt at the first monster (projectile type 2006), kept for skill 15's projectile
// step, which no cast uses: it steers at the monster, strikes the first one it meets once and
// ends there, at the ground or after 5 s.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_SKILL_BULLET_06 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    void setHitAnimation() override;

protected:
    // Steers at the first monster, straight on without one.
    void move(float dt) override;
    // The first monster met takes a projectile skill hit; the bolt ends there.
    Strike strikeStep() override;
};
