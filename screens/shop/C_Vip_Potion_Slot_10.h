#pragma once
// Ten VIP potions for 900 diamonds, bought after a confirmation (tag 401, cancel 0) whose answer
// goes to the owner's handler.
#include "screens/shop/C_Vip_Potion_Slot.h"

class C_Vip_Potion_Slot_10 : public C_Vip_Potion_Slot {
public:
    static C_Vip_Potion_Slot_10* create();
    void setSlot(int n);
    void setStringPotionEa() override {}
    void updateTime(float) override {}
    static constexpr int kPrice = 900;
    static constexpr int kBuyTag = 401;

protected:
    void onAction() override;
};
