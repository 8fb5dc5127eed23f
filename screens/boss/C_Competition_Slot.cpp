/*
 * Creates the arena row whose constructor selects table entry 0.
 */
#include "screens/boss/C_Competition_Slot.h"

C_Competition_Slot* C_Competition_Slot::create() { return eng::createWithInit<C_Competition_Slot>(); }
