#pragma once
// A visible additive shot that strikes the first monster it meets and vanishes at once (nothing in play makes it).
#include "battle/effects/C_BULLET.h"

class C_BULLET_01 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
