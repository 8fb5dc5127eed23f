#pragma once
// The warrior's iron guard: a beam falls on its caster, who stands tinted red with defence + 100
// for the skill's time (mode 1 the hero; mode 0 each arena opponent on the field); the removal
// gives back the base defence and the white tint, whatever else moved the defence meanwhile.
#include "battle/effects/C_HERO_SKILL.h"

#include <vector>

class C_SKILL_10 : public C_HERO_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    // Layer, skill type, attack, caster position, delay, extra value, mode, level.
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int extra, int mode,
                  int level) override;
    void collison() override;
    void setDelete() override;

private:
    // The units the guard is for by the mode (found again at each step: any may be gone).
    std::vector<C_UNIT*> guarded() const;
    int m_nLevel = 0;
};
