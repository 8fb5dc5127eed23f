#pragma once
// The older draw popup's 1000-diamond material draw: with the diamonds and three free rune
// places its button opens the confirmation whose buy button carries 1001 to the owner.
#include <utility>

#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Dia_Grocery_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Dia_Grocery_Gacha_Slot* create();
    void setSlot(int n);
    void setExplain();
    static std::pair<int, int> levelRange(int level);
    static constexpr int kPrice = 1000;
    static constexpr int kRoom = 3;
    static constexpr int kConfirmTag = 1001;

protected:
    void onAction() override;
};
