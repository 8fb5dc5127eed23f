#pragma once
// A princess: raised for soul stones once she is obtained; her icon opens her dialogue.
#include "screens/growth/C_Level_Slot.h"

class C_Princess_Slot : public C_Level_Slot {
public:
    C_Princess_Slot() : C_Level_Slot(Kind::PRINCESS) {}
    static C_Princess_Slot* create();
};
