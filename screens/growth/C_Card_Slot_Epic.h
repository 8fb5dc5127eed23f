#pragma once
// A epic battle card in the card collection: the common card's cell with the epic grade's
// table, colours and images.
#include "screens/growth/C_Card_Slot.h"

class C_Card_Slot_Epic : public C_Card_Slot {
public:
    static C_Card_Slot_Epic* create();
    C_Card_Slot_Epic();
};
