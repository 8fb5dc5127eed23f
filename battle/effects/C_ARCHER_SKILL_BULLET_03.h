#pragma once
// The single-strike arrow of archer skill 6 (projectile type 2003): straight, one strike, and its
// end animation where it stops.
#include "battle/effects/C_ARCHER_ARROW.h"

class C_ARCHER_SKILL_BULLET_03 : public C_ARCHER_ARROW {
public:
    void setBullet(float atk, int prop, int kind) override;
    void setHitAnimation() override;
};
