#pragma once
// A row of a guild ranking; its button does nothing.
#include "screens/guild/C_GUILD_CELL.h"

class C_Guild_Rank_Slot : public C_GUILD_CELL {
public:
    static C_Guild_Rank_Slot* create();
    void setSlot(int index);

};
