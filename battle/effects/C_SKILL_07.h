#pragma once
// The warrior's mirror call: a beam falls by its caster and leaves a double of it fighting on the
// field for the skill's time; the removal lets the double die. The mode names whose double: 0 an
// arena opponent's (type 16), 1 and 2 the player's (types 1 and 3), 3..6 the ranked, endless,
// mirror and tower opponents' (16, 51, 41, 63); a mode above 6 places nothing and only booms.
#include "battle/effects/C_HERO_SKILL.h"

class C_SKILL_07 : public C_HERO_SKILL {
public:
    using C_HERO_SKILL::setSkill;
    // Layer, skill type, attack, caster position, delay, mode, level.
    virtual void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int mode,
                          int level);
    void collison() override;
    void setDelete() override;

    // The double's type code of a mode, 0 for none.
    static int copyType(int mode);

private:
    static bool byHero(int mode) { return mode == 1 || mode == 2; }
    int m_nMode = 0;
    int m_nLevel = 0;
};
