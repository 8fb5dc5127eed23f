#pragma once
// Angel shield (warrior skill 13): one blow in a 440 x 110 box around the warrior at 1.1 s; at
// 5.0 s the warrior's shield breaks and its defence goes back; the skill leaves at 7.0 s.
#include "battle/effects/C_HERO_SKILL.h"

class C_SKILL_05_1 : public C_HERO_SKILL {
public:
    C_SKILL_05_1() { m_isStrikeAtOnce = true; }
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    // The caster's shield ends.
    void setAngelShieldOff();
};
