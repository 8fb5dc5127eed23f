#pragma once
// Dark age (warrior skill 14): one heavy blow in a 440 x 110 box around the warrior at 1.1 s.
#include "battle/effects/C_HERO_SKILL.h"

class C_SKILL_05_2 : public C_HERO_SKILL {
public:
    C_SKILL_05_2() { m_isStrikeAtOnce = true; }
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
};
