#pragma once
// The boss's bomb carrier: it drifts across the room (its creator moves it) and drops a falling
// bomb about once a second for its 10 s of life.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_05_1 : public C_BULLET {
public:
    C_BULLET_STAGE_05_1() { m_fLifeTime = 10; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    // It just vanishes.
    void setHitAnimation() override {}

private:
    float m_fDropTime = 1;
};
