#include "screens/equipment/C_Package_Slot.h"

C_Package_Slot* C_Package_Slot::create() { return eng::createWithInit<C_Package_Slot>(); }
