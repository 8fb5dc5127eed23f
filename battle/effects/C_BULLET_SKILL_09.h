#pragma once
// The stage boss's bolt that flies by angle and can be parried; it strikes the hero as a skill hit.
#include "battle/effects/C_BULLET.h"

class C_BULLET_SKILL_09 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
