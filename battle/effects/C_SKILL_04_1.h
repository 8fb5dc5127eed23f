#pragma once
// Sword rain 2 (warrior skill 10): fifteen blows in a wider box.
#include "battle/effects/C_AREA_SKILL.h"

class C_SKILL_04_1 : public C_AREA_SKILL {
public:
    C_SKILL_04_1();
};
