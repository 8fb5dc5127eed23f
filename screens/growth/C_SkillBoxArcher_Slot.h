#pragma once
// The archer's skill box cell: the warrior's cell (C_SkillBox_Slot) with the archer's table,
// icons and texts; its fourteenth skill reads as a buff, and an upgrade writes no log line.
#include "screens/growth/C_SkillBox_Slot.h"

class C_SkillBoxArcher_Slot : public C_SkillBox_Slot {
public:
    static C_SkillBoxArcher_Slot* create();
    C_SkillBoxArcher_Slot();
};
