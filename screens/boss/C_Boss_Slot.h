#pragma once
// One boss-stage row of the boss list's first tab (stages 0..19): picture, name, entries left of
// three and enter, which opens the boss-stage confirmation (popup 27). Locked below the stage's
// required hero level.
#include "screens/boss/C_ENTRY_CELL.h"

class C_Boss_Slot : public C_ENTRY_CELL {
public:
    static C_Boss_Slot* create();
    void setSlot(int stage);
    void pressEnter();
};
