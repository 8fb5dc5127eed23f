#pragma once
// A diamond bundle (1..6), delivered at once on the touch.
#include "screens/shop/C_Shop_Product_Slot.h"

class C_Shop_Dia_Slot : public C_Shop_Product_Slot {
public:
    static C_Shop_Dia_Slot* create();
    C_Shop_Dia_Slot();
    // The older draw popup's text refresh: the event texts, and the bonus text, which goes to the
    // bonus label only where a cell has one (none here).
    void setExplain();
    const std::string& getBonusText() const { return m_strBonus; }
    eng::Label* getBannerLabel() const { return m_pBannerLabel; }

protected:
    void onBuy() override;
    void styleAmount() override;

private:
    eng::Label* m_pBonusLabel = nullptr;
    std::string m_strBonus;
};
