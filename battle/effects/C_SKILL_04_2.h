#pragma once
// Sword rain 3 (warrior skill 11): fifteen blows in a wider box.
#include "battle/effects/C_AREA_SKILL.h"

class C_SKILL_04_2 : public C_AREA_SKILL {
public:
    C_SKILL_04_2();
};
