#pragma once
// A battle-pass reward row: pass 1, paid track.
#include "screens/shop/C_Shop_Pass_Row.h"

class C_Shop_Pass_Slot_01_1 : public C_Shop_Pass_Row {
public:
    static C_Shop_Pass_Slot_01_1* create();
    C_Shop_Pass_Slot_01_1() : C_Shop_Pass_Row(1, 2) {}
};
