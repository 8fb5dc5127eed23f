/*
 * Gives the strike base single-entry time lists, 0.55 and 0.6 s.
 */
#include "battle/effects/C_SKILL_01_2.h"

C_SKILL_01_2::C_SKILL_01_2()
    : C_WARRIOR_STRIKE_SKILL(Look{180, 160, false, 0.45f, 0.45f, {0.55f}, {0.6f}, 1.0f, "character_skill/warrior/01/dark_strike_01", "dark_strike_01", 0.45f, 5}) {}
