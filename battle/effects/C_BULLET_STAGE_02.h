#pragma once
// The spike trap of the second stage type: idle 3.1 to 6.0 s (drawn again at each activation),
// active 1 s; a hero standing in it is thrown down and takes the spikes' fixed 100.
#include "battle/effects/C_STAGE_TRAP.h"

class C_BULLET_STAGE_02 : public C_STAGE_TRAP {
public:
    C_BULLET_STAGE_02();
    void setBullet(float atk, int prop, int kind) override;

protected:
    float idleLength() override;
    void strikeUnit(C_UNIT* u) override;
};
