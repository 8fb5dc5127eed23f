#pragma once
// The sky spear: a spear dropped straight down from far above the caster.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_13 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
};
