#pragma once
// Class equipment sets 1..8 (warrior 1..4, archer 5..8, item levels 5, 10, 15, 20): delivered to
// a player of the set's class with room for its five items, as often as wanted.
#include "screens/shop/C_Shop_Pack_Slot.h"

class C_Shop_Pack_Slot_02 : public C_Shop_Pack_Slot {
public:
    static C_Shop_Pack_Slot_02* create();
    void setSlot(int index);
    // The set's class (0 warrior, 1 archer) and its grant code.
    static int setClass(int index) { return index <= 4 ? 0 : 1; }
    static int grantCode(int index) { return index <= 4 ? 110 + index - 1 : 120 + index - 5; }

protected:
    void onBuy() override;
};
