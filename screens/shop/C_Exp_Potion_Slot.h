#pragma once
// The experience potions owned: touching the picture uses one (an hour of experience boost, or
// an hour more); the button only says so. The owned count follows a use at once and other
// changes when the store flags them.
#include "screens/shop/C_Shop_Offer_Slot.h"

class C_Exp_Potion_Slot : public C_Shop_Offer_Slot {
public:
    static C_Exp_Potion_Slot* create();
    void setSlot(int n);
    void updateTime(float dt);
    void setStringPotionEa();
    eng::Label* getCountLabel() const { return m_pCountLabel; }

protected:
    void onAction() override;

private:
    void usePotion();
    eng::Label* m_pCountLabel = nullptr;
    eng::Label* m_pBestLabel = nullptr;
};
