#pragma once
// Archer skill 0: two arrows at the monster ahead, from heights 130 and 120, converging on it.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_01 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_01();
    void setBullet() override;
};
