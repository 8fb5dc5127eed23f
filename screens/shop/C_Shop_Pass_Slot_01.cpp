/*
 * Creates the free-track row of pass 1; C_Shop_Pass_Row does everything else.
 */
#include "screens/shop/C_Shop_Pass_Slot_01.h"

C_Shop_Pass_Slot_01* C_Shop_Pass_Slot_01::create() { return eng::createWithInit<C_Shop_Pass_Slot_01>(); }
