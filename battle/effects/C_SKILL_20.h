#pragma once
// The spirit beam: the falling blade's beam in front of the caster, its strength grown from the
// level of the warrior's first skill.
#include "battle/effects/C_STRIKE_SKILL.h"

class C_SKILL_20 : public C_STRIKE_SKILL {
protected:
    Look look() const override;
    void path(eng::Vec2 caster, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const override;
    double attackOf(double damage, int mode, int level) const override;
};
