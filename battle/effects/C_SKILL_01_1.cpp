/*
 * Gives the strike base two three-entry time lists, the second 0.05 s later.
 */
#include "battle/effects/C_SKILL_01_1.h"

C_SKILL_01_1::C_SKILL_01_1()
    : C_WARRIOR_STRIKE_SKILL(Look{160, 150, false, 0.45f, 0.45f, {0.55f, 0.65f, 0.75f}, {0.6f, 0.7f, 0.8f}, 0.8f, "character_skill/warrior/01/triple_strike_01", "triple_strike_01", 0.4f, 25}) {}
