#pragma once
// The web a boss lays on the ground: for 5 s it holds any hero-side unit that overlaps it, without damage.
#include "battle/effects/C_BULLET.h"

class C_SPIDER_WEB : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
