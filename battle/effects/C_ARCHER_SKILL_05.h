#pragma once
// Archer skill 12: a burst of thirty arrows 0.1 s apart from heights 115 to 134, aimed down at the newest monster.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_05 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_05();
    void setBullet() override;
    // Angle in radians from one point to another; nothing calls it.
    using C_ARCHER_SHOT_SKILL::getAngle;
};
