#pragma once
// Resource packages 1..5 (ad removal with diamonds and gold, diamonds, gold, enhance rolls, mana
// stones), each delivered once: packages 1 and 2 once a month (the server's new month clears
// their flags), the others once for good.
#include "screens/shop/C_Shop_Pack_Slot.h"

class C_Shop_Pack_Slot_01 : public C_Shop_Pack_Slot {
public:
    static C_Shop_Pack_Slot_01* create();
    void setSlot(int index);
    // The notice a taken package answers with (its own text key).
    static constexpr const char* kSoldOutKey = "TEXT_SHOP_PACKAGE_SOLD_OUT";

protected:
    void onBuy() override;
};
