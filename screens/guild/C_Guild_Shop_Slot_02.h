#pragma once
// The guild shop's two rune offers (index 0 and 1), bought with guild coins; their description
// and the label on the picture follow the rune-draw event.
#include "screens/guild/C_GUILD_SHOP_CELL.h"

class C_Guild_Shop_Slot_02 : public C_GUILD_SHOP_CELL {
public:
    static C_Guild_Shop_Slot_02* create();
    void setSlot(int n);
    // Rewrites the description and the picture's label by the event flag now.
    void setExplain();
    eng::Label* getEventLabel() const { return m_pEventLabel; }

private:
    eng::Label* m_pEventLabel = nullptr;
};
