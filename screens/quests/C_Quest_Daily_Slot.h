#pragma once
// One of the day's five daily quests: claimable once a day when its counter reaches the target.
#include "screens/quests/C_QUEST_CELL.h"

class C_Quest_Daily_Slot : public C_QUEST_CELL {
public:
    static C_Quest_Daily_Slot* create();
    C_Quest_Daily_Slot() : C_QUEST_CELL(true) {}
};
