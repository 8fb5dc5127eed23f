#pragma once
// One story quest line of the missions screen: its current step of 40, claimable once the
// counter reaches the step's target; a claim moves the line to its next step.
#include "screens/quests/C_QUEST_CELL.h"

class C_Quest_Story_Slot : public C_QUEST_CELL {
public:
    static C_Quest_Story_Slot* create();
    C_Quest_Story_Slot() : C_QUEST_CELL(false) {}
    // The flying-icon effect of a claim; nothing calls it.
    void getRewardEffect(double amount);
};
