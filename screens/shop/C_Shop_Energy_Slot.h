#pragma once
// Energy for diamonds (1..3): the "shop" table's price, a confirmation with tag 400 + n.
#include "screens/shop/C_Shop_Product_Slot.h"

class C_Shop_Energy_Slot : public C_Shop_Product_Slot {
public:
    static C_Shop_Energy_Slot* create();
    C_Shop_Energy_Slot();
};
