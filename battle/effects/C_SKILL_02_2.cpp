/*
 * Holds just the star slash's values; the shared slash base does the moving.
 */
#include "battle/effects/C_SKILL_02_2.h"

C_SKILL_02_2::C_SKILL_02_2()
    : C_WARRIOR_SLASH_SKILL(Look{"character_skill/warrior/02/star_slash_01", "star_slash_01", 0.5f, 0.5f, 80, 5, 1.0f, 400, false}) {}
