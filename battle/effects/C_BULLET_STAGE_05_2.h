#pragma once
// A bomb dropped by the carrier: it falls (the carrier moves it) and bursts once below the
// ground line, striking a hero within 80 px; the burst shakes and booms either way.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_05_2 : public C_BULLET {
public:
    C_BULLET_STAGE_05_2() { m_fLifeTime = 20; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
};
