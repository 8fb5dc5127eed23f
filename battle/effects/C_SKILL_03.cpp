/*
 * Adds no behaviour to C_AREA_SKILL, only the Look and flag that shape this dance.
 */
#include "battle/effects/C_SKILL_03.h"

C_SKILL_03::C_SKILL_03()
    : C_AREA_SKILL(Look{11.5f, -15, 170, false, 0, "character_skill/warrior/03/dance_of_sword_01", "dance_of_sword_01", 0.39f, 0, 65,
                        -1, false, 0.15f, 0.1f, 10, 1.5f, 2, 1, 0, 0}, true) {}
