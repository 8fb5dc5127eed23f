#pragma once
// The buried charge of the fifth stage type: the first hero who steps on it sets it off, and it
// also hurts every monster next to it; at the end of its long life it goes off harmlessly.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_05 : public C_BULLET {
public:
    C_BULLET_STAGE_05() { m_fLifeTime = 1000; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
};
