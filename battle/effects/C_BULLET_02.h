#pragma once
// A monster's shot that its shooter moves: it strikes the hero side once, then plays its end and vanishes a second later.
#include "battle/effects/C_BULLET.h"

class C_BULLET_02 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
