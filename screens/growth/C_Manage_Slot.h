#pragma once
// A kingdom-management item: raised for soul stones, opened at a hero level.
#include "screens/growth/C_Level_Slot.h"

class C_Manage_Slot : public C_Level_Slot {
public:
    C_Manage_Slot() : C_Level_Slot(Kind::MANAGE) {}
    static C_Manage_Slot* create();
};
