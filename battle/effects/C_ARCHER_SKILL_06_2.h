#pragma once
// Archer skill 17: a delayed finisher, eight hits 0.1 s apart from 2.1 s.
#include "battle/effects/C_SCREEN_SKILL.h"

class C_ARCHER_SKILL_06_2 : public C_SCREEN_SKILL {
public:
    C_ARCHER_SKILL_06_2();
};
