#pragma once
// Archer skill 9: ten strikes 0.2 s apart in an area ahead of the archer.
#include "battle/effects/C_AREA_SKILL.h"

class C_ARCHER_SKILL_04 : public C_AREA_SKILL {
public:
    C_ARCHER_SKILL_04();
};
