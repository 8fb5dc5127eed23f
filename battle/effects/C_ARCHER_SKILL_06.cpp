/*
 * Supplies only the settings of a screen skill, its twenty hit moments written out one by one up
 * to 2.6 s; C_SCREEN_SKILL runs them.
 */
#include "battle/effects/C_ARCHER_SKILL_06.h"

C_ARCHER_SKILL_06::C_ARCHER_SKILL_06()
    : C_SCREEN_SKILL(Look{2, 3.5f, "character_skill/archer/06/06_archer_skill_01", "06_archer_skill_01", 0.2f, 1, SCREEN, 0, 0.5f,
                     {0.7f, 0.8f, 0.9f, 1.0f, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 2.0f, 2.1f, 2.2f, 2.3f,
                      2.4f, 2.5f, 2.6f},
                     {}, {}, 1, 0, 0.1f, true, 0.2f}) {}
