#pragma once
// An equipment draw offer of the older draw list (no screen creates it): its picture and texts,
// the level it draws at, and a buy button that only checks the room (5 or 10 places).
#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Gacha_Slot* create();
    void setSlot(int n);
    void setExplain();

protected:
    void onAction() override;
};
