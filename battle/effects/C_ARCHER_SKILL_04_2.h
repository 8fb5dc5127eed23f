#pragma once
// Archer skill 11: one straight shot that leaves a damaging cloud where it lands.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_04_2 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_04_2();
    void setBullet() override;
};
