#pragma once
// Archer skill 1: three arrows at the monster ahead in a fan, the outer two turned 4 degrees.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_01_1 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_01_1();
    void setBullet() override;
};
