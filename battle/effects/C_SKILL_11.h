#pragma once
// The dark hammer: a half turn swung over the caster that stuns what it meets.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_11 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
};
