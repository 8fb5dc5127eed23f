#pragma once
// The hero tower's row of the arena screen's tower tab.
#include "screens/boss/C_TOWER_CELL.h"

class C_HeroTower_Slot : public C_TOWER_CELL {
public:
    static C_HeroTower_Slot* create();
    C_HeroTower_Slot() : C_TOWER_CELL(2) {}
};
