#pragma once
// An egg of the week dragon's summoning skill: it falls (the dragon moves it), stuns and strikes
// a hero it meets, bursts there or above the ground line, and a second later hatches a minion
// below itself while the dragon still lives. An egg that lasts its 20 s vanishes unhatched.
#include "battle/effects/C_BULLET.h"

class C_BULLET_WEEK_DRAGON_SUMMON : public C_BULLET {
public:
    C_BULLET_WEEK_DRAGON_SUMMON() { m_fLifeTime = 20; }
    void setBullet(float atk, int prop, int kind) override;
    int update1(float dt) override;
    // Hatches (while the dragon lives), then goes.
    void setDie() override;
};
