#pragma once
// A monster's homing shot: it steers at the hero every frame, the vertical step slowed to nine tenths.
#include "battle/effects/C_BULLET.h"

class C_BULLET_05 : public C_BULLET {
public:
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;
};
