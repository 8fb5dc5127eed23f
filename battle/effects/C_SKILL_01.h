#pragma once
// Power strike (warrior skill 0): one blow in a 160 x 150 box ahead of the warrior.
#include "battle/effects/C_WARRIOR_STRIKE_SKILL.h"

class C_SKILL_01 : public C_WARRIOR_STRIKE_SKILL {
public:
    C_SKILL_01();
};
