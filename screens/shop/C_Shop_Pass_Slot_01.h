#pragma once
// A battle-pass reward row: pass 1, free track.
#include "screens/shop/C_Shop_Pass_Row.h"

class C_Shop_Pass_Slot_01 : public C_Shop_Pass_Row {
public:
    static C_Shop_Pass_Slot_01* create();
    C_Shop_Pass_Slot_01() : C_Shop_Pass_Row(1, 1) {}
};
