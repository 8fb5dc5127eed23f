/*
 * Supplies only the settings of a longer repeated area strike; C_AREA_SKILL runs the cast.
 */
#include "battle/effects/C_ARCHER_SKILL_04_1.h"

C_ARCHER_SKILL_04_1::C_ARCHER_SKILL_04_1()
    : C_AREA_SKILL(Look{10, 0, -10, true, 0, "character_skill/archer/04/04_archer_skill_02", "04_archer_skill_02", 0.15f, 40, 90,
                        0.5f, true, 0.7f, 0.2f, 14, 3, 3, 3, 0, 0}, false) {}
