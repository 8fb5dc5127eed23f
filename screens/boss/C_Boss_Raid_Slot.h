#pragma once
// One raid row of the boss list's raid tab (raids 0..2): picture, name, rewards, entries left of
// two, enter (the raid confirmation, popup 31), the raid's reward table (33) and ranking (32).
// Locked below the raid's required hero level.
#include "screens/boss/C_ENTRY_CELL.h"

class C_Boss_Raid_Slot : public C_ENTRY_CELL {
public:
    static C_Boss_Raid_Slot* create();
    void setSlot(int raid);

    // The buttons' releases; each stores the raid first.
    void pressEnter();
    void pressReward();
    void pressRanking();
};
