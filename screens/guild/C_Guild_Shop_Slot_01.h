#pragma once
// The guild shop's two guild offers (index 0 and 1), bought with guild coins.
#include "screens/guild/C_GUILD_SHOP_CELL.h"

class C_Guild_Shop_Slot_01 : public C_GUILD_SHOP_CELL {
public:
    static C_Guild_Shop_Slot_01* create();
    void setSlot(int n);
};
