#pragma once
// A second material cell, the same as C_Grocery_Slot in every field and behaviour; nothing makes
// one.
#include "screens/equipment/C_Grocery_Slot.h"

class C_Grocery_Clear_Slot : public C_Grocery_Slot {
public:
    static C_Grocery_Clear_Slot* create();
};
