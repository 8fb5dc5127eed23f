#pragma once
// The membership offer (its owner shows it only to non-members): the daily diamonds of the
// "shop" table; the button tells a member so and does nothing otherwise.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Shop_Member_Slot : public C_Shop_Offer_Slot {
public:
    static C_Shop_Member_Slot* create();
    void setSlot(int n);

protected:
    void onAction() override;
};
