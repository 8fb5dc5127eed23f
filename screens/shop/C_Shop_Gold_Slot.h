#pragma once
// Gold for diamonds (1..6): the "shop" table's price, a confirmation with tag 300 + n.
#include "screens/shop/C_Shop_Product_Slot.h"

class C_Shop_Gold_Slot : public C_Shop_Product_Slot {
public:
    static C_Shop_Gold_Slot* create();
    C_Shop_Gold_Slot();
};
