#pragma once
// The gold ticket's offer cell: while no ticket is active its button asks the store for the
// ticket's delivery; once one is (at least a whole day left) it shows the days and opens the
// ticket popup instead. A 1-s check switches the look when a ticket arrives.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Shop_Ticket_Slot : public C_Shop_Offer_Slot {
public:
    static C_Shop_Ticket_Slot* create();
    void setSlot(int n);
    void updateTime(float dt);
    // The grant code that delivers the ticket.
    static constexpr int kDeliveryCode = 210;

protected:
    void onAction() override;

private:
    void showActive();
};
