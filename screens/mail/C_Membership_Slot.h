#pragma once
// One membership reward of the older mailbox: the reward's title and text and a receive button
// that claims it (the reply grants it and empties the row's place).
#include "screens/mail/C_GIFT_ROW.h"

class C_Membership_Slot : public C_GIFT_ROW {
public:
    static C_Membership_Slot* create();
    void setSlot(int index);
    void receive();
};
