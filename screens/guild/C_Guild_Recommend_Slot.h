#pragma once
// A guild recommended to a player without one: mark, level, members of 20, contribution, last
// visit, whether it takes members at once, and a button that applies.
#include "screens/guild/C_GUILD_CELL.h"

class C_Guild_Recommend_Slot : public C_GUILD_CELL {
public:
    static C_Guild_Recommend_Slot* create();
    void setSlot(int index);
    void apply();
};
