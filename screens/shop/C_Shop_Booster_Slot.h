#pragma once
// Ten uses of a booster (1 experience, 2 gold, 3 upgrade stone, 4 mana stone) for 300 diamonds,
// through a confirmation with tag 500 + index that the shop carries out.
#include "screens/shop/C_Shop_Product_Slot.h"

class C_Shop_Booster_Slot : public C_Shop_Product_Slot {
public:
    static C_Shop_Booster_Slot* create();
    C_Shop_Booster_Slot();
    static constexpr int kPrice = 300;

protected:
    void styleAmount() override;
};
