#pragma once
// The dragon tower's row of the arena screen's tower tab.
#include "screens/boss/C_TOWER_CELL.h"

class C_DragonTower_Slot : public C_TOWER_CELL {
public:
    static C_DragonTower_Slot* create();
    C_DragonTower_Slot() : C_TOWER_CELL(1) {}
};
