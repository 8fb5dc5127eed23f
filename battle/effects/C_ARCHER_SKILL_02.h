#pragma once
// Archer skill 3: one exploding arrow at the monster ahead.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_02 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_02();
    void setBullet() override;
};
