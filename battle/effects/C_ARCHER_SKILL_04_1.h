#pragma once
// Archer skill 10: fifteen strikes 0.2 s apart in a wider area ahead, the first with the effect.
#include "battle/effects/C_AREA_SKILL.h"

class C_ARCHER_SKILL_04_1 : public C_AREA_SKILL {
public:
    C_ARCHER_SKILL_04_1();
};
