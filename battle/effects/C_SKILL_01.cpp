/*
 * Supplies only data; the blow itself is run by C_WARRIOR_STRIKE_SKILL.
 */
#include "battle/effects/C_SKILL_01.h"

C_SKILL_01::C_SKILL_01()
    : C_WARRIOR_STRIKE_SKILL(Look{160, 150, true, 0.45f, 0.5f, {0.6f}, {0.6f}, 0.9f, "character_skill/warrior/01/power_strike_01", "power_strike_01", 0.4f, 20}) {}
