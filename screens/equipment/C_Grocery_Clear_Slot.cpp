/*
 * Creates the cell through the engine's create-with-init helper, adding nothing else.
 */
#include "screens/equipment/C_Grocery_Clear_Slot.h"

C_Grocery_Clear_Slot* C_Grocery_Clear_Slot::create() { return eng::createWithInit<C_Grocery_Clear_Slot>(); }
