#pragma once
// Dark strike (warrior skill 2): one blow in a 180 x 160 box ahead.
#include "battle/effects/C_WARRIOR_STRIKE_SKILL.h"

class C_SKILL_01_2 : public C_WARRIOR_STRIKE_SKILL {
public:
    C_SKILL_01_2();
};
