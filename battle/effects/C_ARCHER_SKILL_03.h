#pragma once
// Archer skill 6: a train of fifteen arrows 0.2 s apart from 0.55 s, each aimed at the newest monster.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_03 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_03();
    void setBullet() override;
};
