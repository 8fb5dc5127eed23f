#pragma once
// The tall older package offer: picture, title, reward line, a description banner and a red
// button; packages 2..5 are delivered once through the store's grants 102..105, the others take
// no touch.
#include "screens/shop/C_Shop_Pack_Slot.h"

class C_Shop_Package_Slot_01 : public C_Shop_Pack_Slot {
public:
    static C_Shop_Package_Slot_01* create();
    void setSlot(int index);
    void updateTime(float) {}
    // The ad wait of the ad offers would apply here, but nothing sets a wait or calls it.
    void setGetTime() {}
    int getRewardKind() const { return m_nRewardKind; }
    int getRewardAmount() const { return m_nRewardAmount; }
    eng::Label* getDescLabel() const { return m_pDescLabel; }

protected:
    void onBuy() override;

private:
    int m_nRewardKind = 0;
    int m_nRewardAmount = 0;
    eng::Label* m_pDescLabel = nullptr;
};
