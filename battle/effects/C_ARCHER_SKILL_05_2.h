#pragma once
// Archer skill 14: one strike at full damage in a small box around the archer at 0.5 s; the
// archer's own hawk eye (its buffs and aura) runs on the archer for 10 s. The skill leaves at
// 6.0 s, before its own end of the hawk eye (9.8 s) comes.
#include "battle/effects/C_HERO_SKILL.h"

class C_ARCHER_SKILL_05_2 : public C_HERO_SKILL {
public:
    C_ARCHER_SKILL_05_2() { m_isStrikeAtOnce = true; }
    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    // Ends the caster's hawk eye.
    void setHawkEyeOff();
};
