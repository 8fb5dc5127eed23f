#pragma once
// Archer skill 13: three heavy strikes, a second apart from 1.1 s, in a 440 x 110 strip around
// the archer; the skill leaves at 6.8 s.
#include "battle/effects/C_HERO_SKILL.h"

class C_ARCHER_SKILL_05_1 : public C_HERO_SKILL {
public:
    C_ARCHER_SKILL_05_1() { m_isStrikeAtOnce = true; }
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
};
