#pragma once
// Archer skill 15: twenty hits across two window widths around the archer, 0.1 s apart from 0.7 s.
#include "battle/effects/C_SCREEN_SKILL.h"

class C_ARCHER_SKILL_06 : public C_SCREEN_SKILL {
public:
    C_ARCHER_SKILL_06();
};
