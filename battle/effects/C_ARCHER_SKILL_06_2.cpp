/*
 * Supplies only the settings of a screen skill whose last hit falls at 2.8 s.
 */
#include "battle/effects/C_ARCHER_SKILL_06_2.h"

C_ARCHER_SKILL_06_2::C_ARCHER_SKILL_06_2()
    : C_SCREEN_SKILL(Look{1, 6.5f, "character_skill/archer/06/06_archer_skill_03", "06_archer_skill_03", 0.35f, 1, SCREEN, 0, 0.1f,
                     {2.1f, 2.2f, 2.3f, 2.4f, 2.5f, 2.6f, 2.7f, 2.8f}, {}, {}, 0, 0, 0.05f, false, 0.4f}) {}
