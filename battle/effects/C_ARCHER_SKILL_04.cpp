/*
 * Supplies only the settings of a repeated area strike; C_AREA_SKILL runs the cast.
 */
#include "battle/effects/C_ARCHER_SKILL_04.h"

C_ARCHER_SKILL_04::C_ARCHER_SKILL_04()
    : C_AREA_SKILL(Look{5, 0, 0, true, 0, "character_skill/archer/04/04_archer_skill_01", "04_archer_skill_01", 0.15f, 0, 90,
                        0, false, 0.5f, 0.2f, 10, 3, 3, 3, 0, 0}, false) {}
