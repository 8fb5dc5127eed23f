#pragma once
// One gift mail of the mailbox: what it gives, the server's title and text, and a receive
// button that claims this one mail (the reply grants it and removes the row).
#include "screens/mail/C_GIFT_ROW.h"

class C_Post_Slot : public C_GIFT_ROW {
public:
    static C_Post_Slot* create();
    // Builds the row from the members (called once).
    void setSlot(int index);
    // The receive button's action: selects this row and sends the claim.
    void receive();
};
