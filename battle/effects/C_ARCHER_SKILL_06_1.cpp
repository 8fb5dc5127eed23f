/*
 * Supplies only the settings of a screen skill with hits from 0.9 to 2.9 s.
 */
#include "battle/effects/C_ARCHER_SKILL_06_1.h"

C_ARCHER_SKILL_06_1::C_ARCHER_SKILL_06_1()
    : C_SCREEN_SKILL(Look{1, 3.5f, "character_skill/archer/06/06_archer_skill_02", "06_archer_skill_02", 0.34f, 1, FIELD, 150, 0.5f,
                     {1.3f, 1.7f, 2.1f, 2.5f, 2.9f}, {0.9f}, {}, 1, 1, 0.05f, false, 0.4f}) {}
