#pragma once
// Sword wing (warrior skill 12): after 1.5 s the warrior spreads its wings and a box that
// follows the warrior strikes 32 times, 0.25 s apart; the skill leaves at 12.7 s.
#include "battle/effects/C_HERO_SKILL.h"

class C_SKILL_05 : public C_HERO_SKILL {
public:
    C_SKILL_05() { m_isStrikeAtOnce = true; }
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    // The caster shows its wings.
    void setSwordWingEffectOn();

private:
    // The hero the box follows: the battle's with target mode 0, the arena opponent that cast it
    // on the hero side with 1, the town lobby's with 2.
    C_UNIT* caster();
};
