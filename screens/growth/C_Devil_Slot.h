#pragma once
// A devil artifact: raised for soul coins, opened at a hero level.
#include "screens/growth/C_Level_Slot.h"

class C_Devil_Slot : public C_Level_Slot {
public:
    C_Devil_Slot() : C_Level_Slot(Kind::DEVIL) {}
    static C_Devil_Slot* create();
};
