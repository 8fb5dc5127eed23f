#pragma once
// Fire wheel (warrior skill 4): a wheel whose damage area rolls 400 px along the ground.
#include "battle/effects/C_WARRIOR_SLASH_SKILL.h"

class C_SKILL_02_1 : public C_WARRIOR_SLASH_SKILL {
public:
    C_SKILL_02_1();
};
