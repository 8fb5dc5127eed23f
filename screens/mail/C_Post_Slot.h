#pragma once
// One gift mail of the mailbox: the icon of what it gives, the server's title and text, and a
// receive button that claims this one mail (the reply grants it and removes the row). Equipment
// and rune mail waits while the inventory lacks room; a row whose claim is still unanswered
// ignores further touches.
#include <string>

#include "screens/mail/C_GIFT_ROW.h"

class C_Post_Slot : public C_GIFT_ROW {
public:
    struct Icon {
        std::string frame;
        float scale;
    };
    // The icon frame and scale of a gift type (the energy icon for kinds that show nothing else).
    static Icon iconFor(int giftType);
    // The free places a gift type needs before it is claimed.
    static Room roomFor(int giftType);

    static C_Post_Slot* create();
    // Builds the row from the members (called once).
    void setSlot(int index);
    // The receive button's action: the room check, then this row selected and its claim sent.
    void receive();
};
