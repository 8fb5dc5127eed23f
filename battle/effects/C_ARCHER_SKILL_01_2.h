#pragma once
// Archer skill 2: one blow of power 5 in a tall box ahead of the archer (a stage monster is stunned by it).
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_01_2 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_01_2();
};
