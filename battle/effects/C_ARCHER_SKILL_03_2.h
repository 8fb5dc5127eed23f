#pragma once
// Archer skill 8: a rising train of homing shots 0.2 s apart from 0.75 s, cut short by the removal at 2.75 s.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_03_2 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_03_2();
    void setBullet() override;
    // The effect grows from nothing and rises to the shots' height.
    void setEffect() override;
    // Hides the effect; nothing calls it.
    void stopAnimation();
};
