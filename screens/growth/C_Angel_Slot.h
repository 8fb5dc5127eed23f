#pragma once
// An angel artifact: raised for soul coins, opened at a hero level.
#include "screens/growth/C_Level_Slot.h"

class C_Angel_Slot : public C_Level_Slot {
public:
    C_Angel_Slot() : C_Level_Slot(Kind::ANGEL) {}
    static C_Angel_Slot* create();
};
