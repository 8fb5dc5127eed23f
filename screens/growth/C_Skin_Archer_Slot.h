#pragma once
// One of the archer's skins: the warrior's skin cell (C_Skin_Warrior_Slot) with the archer's
// pictures, names and store values.
#include "screens/growth/C_Skin_Warrior_Slot.h"

class C_Skin_Archer_Slot : public C_Skin_Warrior_Slot {
public:
    static C_Skin_Archer_Slot* create();
    C_Skin_Archer_Slot();
};
