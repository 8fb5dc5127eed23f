#pragma once
// The flame sweep: the rush's path with a burst of flame ahead of the caster; it never changes the
// battle's speed.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_15 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
    void extraImpact() override;
};
