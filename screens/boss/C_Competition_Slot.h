#pragma once
// The endless arena's row of the arena screen's arena tab.
#include "screens/boss/C_ARENA_CELL.h"

class C_Competition_Slot : public C_ARENA_CELL {
public:
    static C_Competition_Slot* create();
    C_Competition_Slot() : C_ARENA_CELL(0) {}
};
