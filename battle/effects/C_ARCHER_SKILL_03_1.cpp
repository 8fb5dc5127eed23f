/*
 * Supplies only the settings of a travelling area skill; C_AREA_SKILL runs the whole cast.
 */
#include "battle/effects/C_ARCHER_SKILL_03_1.h"

C_ARCHER_SKILL_03_1::C_ARCHER_SKILL_03_1()
    : C_AREA_SKILL(Look{6, 0, 150, false, 0, "character_skill/archer/03/03_archer_skill_02", "03_archer_skill_02", 0.2f, 0, 125,
                        -1, false, 0.15f, 0.2f, 15, 1.5f, 2, 1, 1, 250}, true) {}
