#pragma once
// A player who applied to the player's guild, shown to the master with accept and refuse.
#include "screens/guild/C_GUILD_CELL.h"

class C_Guild_Join_Confirm_Slot : public C_GUILD_CELL {
public:
    static C_Guild_Join_Confirm_Slot* create();
    void setSlot(int index);
    void accept();
    void refuse();
};
