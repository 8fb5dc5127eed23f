#pragma once
// Dance of swords (warrior skill 6): ten blows in a large box over the warrior.
#include "battle/effects/C_AREA_SKILL.h"

class C_SKILL_03 : public C_AREA_SKILL {
public:
    C_SKILL_03();
};
