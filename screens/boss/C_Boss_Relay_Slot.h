#pragma once
// A relay boss row: the boss-stage row's shape with one picture for every relay boss, a fixed
// "Enter" under the caption and no working button. No screen lists it yet.
#include "screens/boss/C_ENTRY_CELL.h"

class C_Boss_Relay_Slot : public C_ENTRY_CELL {
public:
    static C_Boss_Relay_Slot* create();
    void setSlot(int boss);
};
