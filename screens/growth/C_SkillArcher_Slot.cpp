/*
 * Gives the shared skill row hero index 1, the archer's table and the archer's icon pattern.
 */
#include "screens/growth/C_SkillArcher_Slot.h"

namespace {
const C_Skill_Slot::Values kArcher{1, "character_02_skill", "04_character_archer_skill_%02d.png"};
}

C_SkillArcher_Slot* C_SkillArcher_Slot::create() { return eng::createWithInit<C_SkillArcher_Slot>(); }
C_SkillArcher_Slot::C_SkillArcher_Slot() : C_Skill_Slot(kArcher) {}
