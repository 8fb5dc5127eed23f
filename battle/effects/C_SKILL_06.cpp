/*
 * Spaces its hits unevenly for C_SCREEN_SKILL: gaps of 0.2 s shrink to 0.1 s.
 */
#include "battle/effects/C_SKILL_06.h"

C_SKILL_06::C_SKILL_06()
    : C_SCREEN_SKILL(Look{2, 3.5f, "character_skill/warrior/06/infinity_sword_01", "infinity_sword_01", 1.1f, 1, SCREEN, -30, 0.5f,
                     {0.7f, 0.9f, 1.1f, 1.25f, 1.4f, 1.55f, 1.7f, 1.8f, 1.9f, 2.0f}, {}, {}, 0, 0, 0.05f, false, 0.2f}) {}
