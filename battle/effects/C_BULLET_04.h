#pragma once
// A monster's shot that flies by its angle and speed until it strikes the hero side, reaches the ground or runs out of life.
#include "battle/effects/C_BULLET.h"

class C_BULLET_04 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
