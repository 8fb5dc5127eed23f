#pragma once
// The older draw popup's 1000-diamond equipment draw: with the diamonds and ten free places its
// button opens the confirmation whose buy button carries 1000 to the owner's handler; the info
// line shows the level range of the draw, which follows the hero's level.
#include <utility>

#include "screens/craft/C_Draw_Offer_Slot.h"

class C_Dia_Gacha_Slot : public C_Draw_Offer_Slot {
public:
    static C_Dia_Gacha_Slot* create();
    void setSlot(int n);
    void setExplain();
    // The level range shown at hero level `level`.
    static std::pair<int, int> levelRange(int level);
    static constexpr int kPrice = 1000;
    static constexpr int kRoom = 10;
    static constexpr int kConfirmTag = 1000;

protected:
    void onAction() override;
};
