/*
 * Builds a daily quest cell whose behaviour comes from C_QUEST_CELL.
 */
#include "screens/quests/C_Quest_Daily_Slot.h"

C_Quest_Daily_Slot* C_Quest_Daily_Slot::create() { return eng::createWithInit<C_Quest_Daily_Slot>(); }
