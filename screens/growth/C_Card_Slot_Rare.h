#pragma once
// A rare battle card in the card collection: the common card's cell with the rare grade's
// table, colours and images.
#include "screens/growth/C_Card_Slot.h"

class C_Card_Slot_Rare : public C_Card_Slot {
public:
    static C_Card_Slot_Rare* create();
    C_Card_Slot_Rare();
};
