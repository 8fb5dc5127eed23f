/*
 * Once sorted, the percentage hit at 1.9 s falls between the first and second effect hits.
 */
#include "battle/effects/C_SKILL_06_2.h"

C_SKILL_06_2::C_SKILL_06_2()
    : C_SCREEN_SKILL(Look{1, 6.5f, "character_skill/warrior/06/darkdragon_soul", "darkdragon_soul", 0.9f, 0.5f, FIELD, 110, 0.5f,
                     {4.9f, 5.1f, 5.3f}, {0.7f, 3.9f, 4.1f, 4.3f}, {1.9f}, 0, 0, 0.05f, false, 0.4f}) {}
