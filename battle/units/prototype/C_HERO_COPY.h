#pragma once
// The trial hero's black double: larger, with a monster bar, fighting monsters by itself. It
// casts nothing and drinks nothing; a blow's instant-kill roll may end it at once, and it goes
// in a puff of smoke.
#include "battle/units/prototype/C_TRIAL_FIGHTER.h"

class C_HERO_COPY : public C_TRIAL_FIGHTER {
public:
    C_HERO_COPY();
    bool setSkillAttack() override { return false; }
    // Only asks the state table; the double never casts.
    bool setSkillAttack(eng::Node* layer, int skill, float power, int n) override;
    using C_TRIAL_FIGHTER::setSkillAttack;
    bool setDie() override;
    bool setDead() override;
};
