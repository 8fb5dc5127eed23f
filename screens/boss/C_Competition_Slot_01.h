#pragma once
// The mirror arena's row of the arena screen's arena tab.
#include "screens/boss/C_ARENA_CELL.h"

class C_Competition_Slot_01 : public C_ARENA_CELL {
public:
    static C_Competition_Slot_01* create();
    C_Competition_Slot_01() : C_ARENA_CELL(1) {}
};
