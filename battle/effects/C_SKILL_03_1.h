#pragma once
// Dance of swords 2 (warrior skill 7): ten blows in two boxes 150 px to either side of the cast.
#include "battle/effects/C_AREA_SKILL.h"

class C_SKILL_03_1 : public C_AREA_SKILL {
public:
    C_SKILL_03_1();
};
