#pragma once
// The ground breaker: a wide sweep from above behind the caster, always on the monsters and with
// no attack bonus.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_16 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
};
