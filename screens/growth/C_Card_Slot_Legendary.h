#pragma once
// A legendary battle card in the card collection: the common card's cell with the legendary grade's
// table, colours and images.
#include "screens/growth/C_Card_Slot.h"

class C_Card_Slot_Legendary : public C_Card_Slot {
public:
    static C_Card_Slot_Legendary* create();
    C_Card_Slot_Legendary();
};
