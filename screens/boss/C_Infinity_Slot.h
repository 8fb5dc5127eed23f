#pragma once
// One endless-stage upgrade row (kinds 0..2): icon with its level, name, description, value line
// and a buy button with the diamond price. Buying opens a confirmation whose answer goes to the
// upgrade list, which spends and raises the level and sets the kind's saved level-up flag; every
// 0.5 s the row looks at that flag and, when set, plays the level-up, rewrites itself and clears
// it.
#include <string>

#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; class SkeletonNode; class Sprite; }
class C_Button;
class Custom_Pop;

class C_Infinity_Slot : public C_Shop_Slot_Frame {
public:
    static constexpr int kConfirmTagBase = 300;

    static C_Infinity_Slot* create();
    void setSlot(int kind);
    void updateTime(float dt);
    // The burst over the icon, then "LEVEL UP!" rising.
    void setLevelupEffect();
    void setBtn() {}
    // The buy button's release: below the hero's level and with the price in diamonds, the
    // confirmation (returned); else a toast and null.
    Custom_Pop* pressBuy();

    int getKind() const { return m_nSlotNum; }
    eng::Label* getLevelLabel() const { return m_pLevel; }
    eng::Label* getValueLabel() const { return m_pValue; }
    eng::Label* getCostLabel() const { return m_pCost; }
    C_Button* getBuyButton() const { return m_pBuy; }

private:
    void refresh();
    eng::Sprite* m_pNameBar = nullptr;
    eng::Label* m_pName = nullptr;
    eng::Label* m_pDesc = nullptr;
    eng::Label* m_pLevel = nullptr;
    eng::Sprite* m_pValueBack = nullptr;
    eng::Sprite* m_pDiamond = nullptr;
    eng::Label* m_pCost = nullptr;
    eng::Label* m_pValue = nullptr;
    C_Button* m_pBuy = nullptr;
    eng::SkeletonNode* m_pLevelUp = nullptr;
    std::string m_strValueFormat;
};
