/*
 * Makes the angel slot through the engine's shared create-and-init helper.
 */
#include "screens/growth/C_Angel_Slot.h"

C_Angel_Slot* C_Angel_Slot::create() { return eng::createWithInit<C_Angel_Slot>(); }
