#pragma once
// Fire slash (warrior skill 3): a slash that sweeps 200 px along the ground with its damage area.
#include "battle/effects/C_WARRIOR_SLASH_SKILL.h"

class C_SKILL_02 : public C_WARRIOR_SLASH_SKILL {
public:
    C_SKILL_02();
};
