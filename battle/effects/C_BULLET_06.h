#pragma once
// The blast of a self-destructing monster: it waits 0.1 s, strikes the hero side once, booms and shakes the screen.
#include "battle/effects/C_BULLET.h"

class C_BULLET_06 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
