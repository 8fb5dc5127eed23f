#pragma once
// The rush: a short sweep from behind the caster to just before it; it pushes the heroes it hits
// (power 1) and only strikes the monsters (power 0).
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_14 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
};
