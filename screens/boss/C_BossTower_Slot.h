#pragma once
// The boss tower's row of the arena screen's tower tab.
#include "screens/boss/C_TOWER_CELL.h"

class C_BossTower_Slot : public C_TOWER_CELL {
public:
    static C_BossTower_Slot* create();
    C_BossTower_Slot() : C_TOWER_CELL(0) {}
};
