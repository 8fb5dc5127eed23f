/*
 * Adds only the factory of the devil rows; C_Level_Slot does the rest.
 */
#include "screens/growth/C_Devil_Slot.h"

C_Devil_Slot* C_Devil_Slot::create() { return eng::createWithInit<C_Devil_Slot>(); }
