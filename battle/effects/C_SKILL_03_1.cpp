/*
 * Differs from the first dance only in the Look passed to C_AREA_SKILL, not in logic.
 */
#include "battle/effects/C_SKILL_03_1.h"

C_SKILL_03_1::C_SKILL_03_1()
    : C_AREA_SKILL(Look{10, 150, 150, false, -150, "character_skill/warrior/03/dance_of_sword_02", "dance_of_sword_02", 0.2f, -150, 75,
                        -1, false, 0.15f, 0.1f, 10, 1.5f, 2, 1, 0, 0}, true) {}
