/*
 * Hands the fire slash's skeleton and numbers to C_WARRIOR_SLASH_SKILL, which runs it.
 */
#include "battle/effects/C_SKILL_02.h"

C_SKILL_02::C_SKILL_02()
    : C_WARRIOR_SLASH_SKILL(Look{"character_skill/warrior/02/fire_slash_01", "fire_slash_01", 0.65f, 0.6f, 80, 3, 0.5f, 200, true}) {}
