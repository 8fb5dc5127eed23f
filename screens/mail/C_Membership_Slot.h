#pragma once
// One membership reward of the older mailbox: the reward's title and text and a receive button
// that claims it (the reply grants it and empties the row's place). Equipment packages wait while
// the inventory lacks room; a row whose claim is still unanswered ignores further touches.
#include "screens/mail/C_GIFT_ROW.h"

class C_Membership_Slot : public C_GIFT_ROW {
public:
    // The free places a membership reward needs: equipment packages only.
    static Room roomFor(int giftType) { return {packagePlaces(giftType), 0}; }

    static C_Membership_Slot* create();
    void setSlot(int index);
    void receive();
};
