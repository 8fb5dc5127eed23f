#include "screens/equipment/C_Inventory_Slot.h"

C_Inventory_Slot* C_Inventory_Slot::create() { return eng::createWithInit<C_Inventory_Slot>(); }
