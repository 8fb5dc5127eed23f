/*
 * Configures C_AREA_SKILL for the sword rain; unlike the dances, it passes false as the flag.
 */
#include "battle/effects/C_SKILL_04.h"

C_SKILL_04::C_SKILL_04()
    : C_AREA_SKILL(Look{5, 0, 0, true, 0, "character_skill/warrior/04/sword_rain_01", "sword_rain_01", 0.15f, 0, 90,
                        0.5f, true, 0.7f, 0.2f, 14, 3, 3, 3, 0, 0}, false) {}
