#pragma once
// Archer skill 4: five arrows falling from above, 100 px apart around the box, that lie as mines.
#include "battle/effects/C_ARCHER_SHOT_SKILL.h"

class C_ARCHER_SKILL_02_1 : public C_ARCHER_SHOT_SKILL {
public:
    C_ARCHER_SKILL_02_1();
    void setBullet() override;
};
