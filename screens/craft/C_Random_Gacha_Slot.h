#pragma once
// A random-box draw offer of the older draw list (no screen creates it): the level range around a
// quarter of the hero's level and a buy button that only checks the room (5 to 20 places).
#include <utility>

#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Random_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Random_Gacha_Slot* create();
    void setSlot(int n);
    void setExplain();
    static std::pair<int, int> levelRange(int level);

protected:
    void onAction() override;
};
