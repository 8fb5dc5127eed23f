#pragma once
// The older offer cell of eight rows (0..7): its button needs room for one or ten equipment items
// (even rows one, odd rows ten) and then hands the row's grant code to the store.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Shop_Ad_Slot : public C_Shop_Offer_Slot {
public:
    static C_Shop_Ad_Slot* create();
    void setSlot(int row);
    // Free places a row needs and the grant code it asks for (0 outside the eight rows).
    static int placesNeeded(int row);
    static int grantCode(int row);

protected:
    void onAction() override;
};
