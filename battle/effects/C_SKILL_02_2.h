#pragma once
// Star slash (warrior skill 5): a star whose damage area runs 400 px along the ground.
#include "battle/effects/C_WARRIOR_SLASH_SKILL.h"

class C_SKILL_02_2 : public C_WARRIOR_SLASH_SKILL {
public:
    C_SKILL_02_2();
};
