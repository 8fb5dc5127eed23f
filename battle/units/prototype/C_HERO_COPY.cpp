/*
 * Fills the traits table with its one flag and answers casting, dying and death itself, leaving
 * movement, blows and hits to the base class.
 */
#include "battle/units/prototype/C_HERO_COPY.h"

namespace {
C_TRIAL_FIGHTER::Traits copyTraits() {
    C_TRIAL_FIGHTER::Traits t;
    t.copy = true;
    return t;
}
}  // namespace

C_HERO_COPY::C_HERO_COPY() : C_TRIAL_FIGHTER(copyTraits()) {}

bool C_HERO_COPY::setSkillAttack(eng::Node*, int, float, int) {
    return C_UNITSTATE::changeState(m_eState, C_UNITSTATE::SKILL_ATTACK);
}

bool C_HERO_COPY::setDie() {
    return vanishInSmoke("smoke");
}

bool C_HERO_COPY::setDead() {
    return enterDead(false);
}
