#pragma once
// The world boss's row of the boss list: the raid row's shape with the world boss's picture,
// texts and shared entry count, enter (popup 120), its reward table (122) and ranking (121).
#include "screens/boss/C_ENTRY_CELL.h"

class C_Boss_WorldBoss_Slot : public C_ENTRY_CELL {
public:
    static C_Boss_WorldBoss_Slot* create();
    void setSlot(int boss);

    void pressEnter();
    void pressReward();
    void pressRanking();
};
