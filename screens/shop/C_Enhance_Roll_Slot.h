#pragma once
// Enhance rolls for diamonds: the cell shows the rolls owned and opens the count-selector
// purchase, whose result goes to the owner; the owned count follows a purchase within a second.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Enhance_Roll_Slot : public C_Shop_Offer_Slot {
public:
    static C_Enhance_Roll_Slot* create();
    void setSlot(int n);
    // Rewrites the owned count when the store says a purchase changed it.
    void updateTime(float dt);
    void setStringPotionEa();
    eng::Label* getCountLabel() const { return m_pCountLabel; }

protected:
    void onAction() override;

private:
    eng::Label* m_pCountLabel = nullptr;
    eng::Label* m_pBestLabel = nullptr;
};
