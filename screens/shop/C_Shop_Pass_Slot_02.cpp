/*
 * Creates the free-track row of pass 2; C_Shop_Pass_Row does everything else.
 */
#include "screens/shop/C_Shop_Pass_Slot_02.h"

C_Shop_Pass_Slot_02* C_Shop_Pass_Slot_02::create() { return eng::createWithInit<C_Shop_Pass_Slot_02>(); }
