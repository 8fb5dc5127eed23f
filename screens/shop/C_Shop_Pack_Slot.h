#pragma once
// What the two package cells share: the package's picture, title and reward banner over a
// cell-wide button that delivers it (after the class's own checks).
#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; class Sprite; }

class C_Shop_Pack_Slot : public C_Shop_Slot_Frame {
public:
    eng::Label* getTitleLabel() const { return m_pTitleLabel; }
    eng::Label* getRewardLabel() const { return m_pRewardLabel; }
    C_Button* getBuyButton() const { return m_pBuyButton; }

protected:
    struct Look {
        const char* root;
        const char* icon;
        float iconScale;
        eng::Vec2 iconOffset;
        std::string title, reward;
        eng::Color4B titleColour, rewardColour;
    };
    void build(int index, const Look& look);
    virtual void onBuy() = 0;
    // A toast on the hub's main layer: empty title, after 1 s for 1.5 s.
    static void notice(const std::string& text);

    eng::Label* m_pTitleLabel = nullptr;
    eng::Sprite* m_pBanner = nullptr;
    eng::Label* m_pRewardLabel = nullptr;
    C_Button* m_pBuyButton = nullptr;
};
