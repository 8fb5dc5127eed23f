#pragma once
// Dance of swords 3 (warrior skill 8): ten blows in the largest box, around the warrior.
#include "battle/effects/C_AREA_SKILL.h"

class C_SKILL_03_2 : public C_AREA_SKILL {
public:
    C_SKILL_03_2();
};
