#pragma once
// The month's boost pack: its button shows whether the pack has been taken this month (the
// store's flag, cleared by a new month) and says so when touched then.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Shop_Boost_Slot : public C_Shop_Offer_Slot {
public:
    static C_Shop_Boost_Slot* create();
    void setSlot(int row);
    // The button's look from the flag again (the owner calls it while its list is shown).
    void setUpdate();

protected:
    void onAction() override;

private:
    void showTaken(bool taken);
};
