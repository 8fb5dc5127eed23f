#pragma once
// The archer's skill row: the warrior's row (C_Skill_Slot) with the archer's table and icons.
// No screen builds it.
#include "screens/growth/C_Skill_Slot.h"

class C_SkillArcher_Slot : public C_Skill_Slot {
public:
    static C_SkillArcher_Slot* create();
    C_SkillArcher_Slot();
};
