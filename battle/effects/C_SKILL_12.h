#pragma once
// The ice lance: a block of ice thrown down from above the window to a spot near the caster.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_12 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
};
