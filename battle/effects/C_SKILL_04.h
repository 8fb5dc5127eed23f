#pragma once
// Sword rain (warrior skill 9): fifteen blows ahead of the warrior, 0.2 s apart from 0.5 s.
#include "battle/effects/C_AREA_SKILL.h"

class C_SKILL_04 : public C_AREA_SKILL {
public:
    C_SKILL_04();
};
