#pragma once
// Infinity sword (warrior skill 15): ten hits across two window widths around the warrior.
#include "battle/effects/C_SCREEN_SKILL.h"

class C_SKILL_06 : public C_SCREEN_SKILL {
public:
    C_SKILL_06();
};
