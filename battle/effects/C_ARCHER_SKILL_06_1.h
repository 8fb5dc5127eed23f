#pragma once
// Archer skill 16: a wind over the screen, one effect hit and five hits 0.4 s apart.
#include "battle/effects/C_SCREEN_SKILL.h"

class C_ARCHER_SKILL_06_1 : public C_SCREEN_SKILL {
public:
    C_ARCHER_SKILL_06_1();
};
