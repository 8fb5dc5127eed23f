#pragma once
// A battle-pass reward row: pass 2, free track.
#include "screens/shop/C_Shop_Pass_Row.h"

class C_Shop_Pass_Slot_02 : public C_Shop_Pass_Row {
public:
    static C_Shop_Pass_Slot_02* create();
    C_Shop_Pass_Slot_02() : C_Shop_Pass_Row(2, 1) {}
};
