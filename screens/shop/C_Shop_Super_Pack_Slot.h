#pragma once
// A monthly super package (n 0 or 1, package types 150 and 151): its picture with a "hot" badge,
// its texts and a button that opens the package popup, or shows the taken look and says so once
// the package has been delivered this month.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Shop_Super_Pack_Slot : public C_Shop_Offer_Slot {
public:
    static C_Shop_Super_Pack_Slot* create();
    void setSlot(int n);
    // Re-reads the monthly flag (the owner calls it while its list is shown).
    void setUpdate();

protected:
    void onAction() override;

private:
    void showTaken(bool taken);
};
