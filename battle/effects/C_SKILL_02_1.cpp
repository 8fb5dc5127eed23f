/*
 * Sets up the shared slash skill with the fire wheel's values alone.
 */
#include "battle/effects/C_SKILL_02_1.h"

C_SKILL_02_1::C_SKILL_02_1()
    : C_WARRIOR_SLASH_SKILL(Look{"character_skill/warrior/02/fire_wheel_01", "fire_wheel_01", 0.6f, 0.6f, 100, 4, 1.0f, 400, false}) {}
