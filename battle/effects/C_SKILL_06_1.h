#pragma once
// Referee of spear (warrior skill 16): five hits and five effect hits over the screen, drawn behind the units.
#include "battle/effects/C_SCREEN_SKILL.h"

class C_SKILL_06_1 : public C_SCREEN_SKILL {
public:
    C_SKILL_06_1();
};
