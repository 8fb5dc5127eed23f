#pragma once
// The falling blade: a beam from high behind the caster onto the ground before it, on the monsters
// whoever casts it.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_08 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
};
