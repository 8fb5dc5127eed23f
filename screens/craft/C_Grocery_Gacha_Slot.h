#pragma once
// A material draw offer of the older draw list (no screen creates it): the level range and a buy
// button that only checks the rune room (2 or 5 places).
#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Grocery_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Grocery_Gacha_Slot* create();
    void setSlot(int n);
    void setExplain();

protected:
    void onAction() override;

private:
    std::string infoText() const;
};
