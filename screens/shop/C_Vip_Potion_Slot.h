#pragma once
// The VIP potions owned: touching the picture uses one (an hour of VIP, or an hour more), the
// button opens the count-selector purchase with its result going to the owner. The count follows
// a use at once and a purchase or a claim within a second (the store's VIP-potions-changed flag).
#include "screens/shop/C_Shop_Offer_Slot.h"

namespace eng { class Sprite; }

class C_Vip_Potion_Slot : public C_Shop_Offer_Slot {
public:
    static C_Vip_Potion_Slot* create();
    ~C_Vip_Potion_Slot() override;
    void setSlot(int n);
    virtual void setStringPotionEa();
    virtual void updateTime(float dt);
    eng::Label* getCountLabel() const { return m_pCountLabel; }
    eng::Sprite* getPriceIcon() const { return m_pPriceIcon; }

protected:
    // The cell of both kinds: the single potions or the pack of ten.
    void build(int n, bool tenPack);
    void onAction() override;

    eng::Sprite* m_pPriceIcon = nullptr;
    eng::Label* m_pCountLabel = nullptr;
};
