/*
 * Creates a C_Shop_Pass_Slot_02_1 through the same helper as its sibling rows.
 */
#include "screens/shop/C_Shop_Pass_Slot_02_1.h"

C_Shop_Pass_Slot_02_1* C_Shop_Pass_Slot_02_1::create() { return eng::createWithInit<C_Shop_Pass_Slot_02_1>(); }
