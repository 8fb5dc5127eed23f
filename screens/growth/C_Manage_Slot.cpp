/*
 * Adds only the factory of the kingdom-management rows; C_Level_Slot does the rest.
 */
#include "screens/growth/C_Manage_Slot.h"

C_Manage_Slot* C_Manage_Slot::create() { return eng::createWithInit<C_Manage_Slot>(); }
