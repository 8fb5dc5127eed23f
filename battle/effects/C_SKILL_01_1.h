#pragma once
// Triple strike (warrior skill 1): three blows 0.1 s apart in a 160 x 150 box ahead.
#include "battle/effects/C_WARRIOR_STRIKE_SKILL.h"

class C_SKILL_01_1 : public C_WARRIOR_STRIKE_SKILL {
public:
    C_SKILL_01_1();
};
