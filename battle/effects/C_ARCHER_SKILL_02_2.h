#pragma once
// Archer skill 5: one straight shot that pierces up to twenty monsters and stuns them.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_02_2 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_02_2();
    void setBullet() override;
};
