#pragma once
// One of the player's own waiting applications, with a button that withdraws it.
#include "screens/guild/C_GUILD_CELL.h"

class C_Guild_Join_Slot : public C_GUILD_CELL {
public:
    static C_Guild_Join_Slot* create();
    void setSlot(int index);
    void withdraw();
};
