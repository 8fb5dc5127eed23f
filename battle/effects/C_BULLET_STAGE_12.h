#pragma once
// The delayed pillar strike: it warms up 1.4 s, shakes and vibrates once, and 0.1 s later
// strikes a hero whose box meets its tall box, throwing the hero down and stunning it 2 s.
#include "battle/effects/C_BULLET.h"

class C_BULLET_STAGE_12 : public C_BULLET {
public:
    C_BULLET_STAGE_12() { m_fLifeTime = 5; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    void setDie() override;
    // The one-time shake step on its own (nothing calls it).
    void setEffetcAnimation();

private:
    void shakeOnce();

    float m_fWarmUp = 1.4f;
    float m_fStrikeDelay = 0.1f;
    bool m_isShaken = false;
};
