#pragma once
// The flame trap of the eleventh stage type: idle 5 s, active 3 s; a hero standing in it takes
// the trap's attack every 0.1 s.
#include "battle/effects/C_STAGE_TRAP.h"

class C_BULLET_STAGE_11 : public C_STAGE_TRAP {
public:
    C_BULLET_STAGE_11();
    void setBullet(float atk, int prop, int kind) override;

protected:
    float idleLength() override { return 5.0f; }
    void strikeUnit(C_UNIT* u) override;
};
