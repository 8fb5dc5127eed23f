/*
 * Shares its closing run of values with the first sword rain and adds no logic.
 */
#include "battle/effects/C_SKILL_04_2.h"

C_SKILL_04_2::C_SKILL_04_2()
    : C_AREA_SKILL(Look{10, 0, 0, true, 0, "character_skill/warrior/04/sword_rain_03", "sword_rain_03", 0.175f, 40, 90,
                        0.5f, true, 0.7f, 0.2f, 14, 3, 3, 3, 0, 0}, false) {}
