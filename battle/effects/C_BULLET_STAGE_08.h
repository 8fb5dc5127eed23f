#pragma once
// A falling stone: it stuns and strikes the first hero it meets in its fall and bursts there
// (still falling while it bursts), or bursts below the ground line.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_08 : public C_BULLET {
public:
    C_BULLET_STAGE_08() { m_fLifeTime = 20; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
};
