#pragma once
// The straight shot of archer skill 11 (projectile type 2004): one strike; where it strikes or
// reaches the ground it leaves a damaging cloud. One that only runs out of life in the air
// leaves nothing.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_SKILL_BULLET_04_2 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    void setHitAnimation() override;

protected:
    void expire() override { endSequence(false); }
};
