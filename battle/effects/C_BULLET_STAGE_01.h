#pragma once
// The rolling stone of the first stage type: it rolls along the floor (its creator moves it),
// strikes the first hero it touches once and bursts; untouched, it is gone after 20 s.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_01 : public C_BULLET {
public:
    C_BULLET_STAGE_01() { m_fLifeTime = 20; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
};
