/*
 * Passes C_AREA_SKILL the same closing values as the other two dances, with its own skeleton.
 */
#include "battle/effects/C_SKILL_03_2.h"

C_SKILL_03_2::C_SKILL_03_2()
    : C_AREA_SKILL(Look{12, -15, 0, true, 0, "character_skill/warrior/03/dance_of_sword_03", "dance_of_sword_03", 0.475f, 0, 65,
                        -1, false, 0.15f, 0.1f, 10, 1.5f, 2, 1, 0, 0}, true) {}
