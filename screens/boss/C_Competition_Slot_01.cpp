/*
 * Creates the arena row whose constructor selects table entry 1.
 */
#include "screens/boss/C_Competition_Slot_01.h"

C_Competition_Slot_01* C_Competition_Slot_01::create() { return eng::createWithInit<C_Competition_Slot_01>(); }
