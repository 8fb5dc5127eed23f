#pragma once
// Archer skill 7: a storm that travels 250 px ahead in 4 s, striking fifteen times where it is.
#include "battle/effects/C_AREA_SKILL.h"

class C_ARCHER_SKILL_03_1 : public C_AREA_SKILL {
public:
    C_ARCHER_SKILL_03_1();
};
