#pragma once
// The spawning object's shot: flies by its angle and speed and ends at its first strike on the
// hero side, below the ground line or after 5.2 s.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_03 : public C_BULLET {
public:
    C_BULLET_STAGE_03() { m_fLifeTime = 5.2f; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    void setHitAnimation() override;

private:
    double m_dPi = 3.1415926;
};
