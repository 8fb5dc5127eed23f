/*
 * Sets up a cast that shoots nothing: the negative shot delay turns the impact at 0.7 s into a
 * strike with the box.
 */
#include "battle/effects/C_ARCHER_SKILL_01_2.h"

C_ARCHER_SKILL_01_2::C_ARCHER_SKILL_01_2()
    : C_ARCHER_SHOT_SKILL(Look{.boxWidth = 110, .boxHeight = 280, .boxAhead = 0, .boxUp = 20, .aims = true,
                               .path = "character_skill/archer/01/01_archer_skill_03", .animation = "01_archer_skill_03",
                               .impactAt = 0.7f, .shotDelay = -1},
                          true) {}
