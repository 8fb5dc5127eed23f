#pragma once
// Dark dragon soul (warrior skill 17): a tenth of every monster's maximum HP, four effect hits and three hits.
#include "battle/effects/C_SCREEN_SKILL.h"

class C_SKILL_06_2 : public C_SCREEN_SKILL {
public:
    C_SKILL_06_2();
};
