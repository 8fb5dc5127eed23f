/*
 * Gives the shared skill box cell the archer's values; building, upgrading and equipping run in
 * C_SkillBox_Slot.
 */
#include "screens/growth/C_SkillBoxArcher_Slot.h"

namespace {
// The 14 is compared with the skill index counted from 0, so it marks the skill whose icon and
// texts carry number 15.
const C_SkillBox_Slot::Values kArcher{1,  "character_02_skill", "04_character_archer_skill_%02d.png",
                                      "ARCHER_SKILL_TITLE_%02d", "ARCHER_SKILL_DESC_%02d", 14, false};
}

C_SkillBoxArcher_Slot* C_SkillBoxArcher_Slot::create() { return eng::createWithInit<C_SkillBoxArcher_Slot>(); }
C_SkillBoxArcher_Slot::C_SkillBoxArcher_Slot() : C_SkillBox_Slot(kArcher) {}
