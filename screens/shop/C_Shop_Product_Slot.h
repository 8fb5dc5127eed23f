#pragma once
// One product of the diamond, gold or energy list: picture, name, amount and an event banner over
// a cell-wide buy button. Diamond bundles are delivered on the touch; gold and energy cost
// diamonds (the "shop" table's price) and go through a confirmation the shop carries out.
#include "screens/shop/C_Shop_Slot_Frame.h"

namespace eng { class Label; class Sprite; }

class C_Shop_Product_Slot : public C_Shop_Slot_Frame {
public:
    struct Values {
        const char* iconFormat;  // "%02d" is the cell number
        float iconScale;
        const char* nameFormat;
        const char* amountFormat;
        eng::Color4B amountColour;
        int priceColumn;  // column of the "shop" table, 0 when the price is fixed (or none)
        int fixedPrice;   // diamonds when the price is not in the table (0: no price)
        int tagBase;      // the confirmation's buy tag is tagBase + n
        eng::Color3B titleColour;
        const char* messageFormat;
        const char* message1Key;  // null: no second line
    };

    void setSlot(int n);
    // The diamonds the product costs: the table cell as a whole number (0 when it holds none).
    int price() const;

    eng::Label* getNameLabel() const { return m_pNameLabel; }
    eng::Label* getAmountLabel() const { return m_pAmountLabel; }
    eng::Label* getPriceLabel() const { return m_pPriceLabel; }
    C_Button* getBuyButton() const { return m_pBuyButton; }

protected:
    explicit C_Shop_Product_Slot(const Values& v) : m_values(v) {}
    virtual void onBuy();
    // Extra scale rule for the amount label (the diamond cell's).
    virtual void styleAmount() {}

    const Values& m_values;
    eng::Label* m_pNameLabel = nullptr;
    eng::Label* m_pAmountLabel = nullptr;
    eng::Sprite* m_pBanner = nullptr;
    eng::Label* m_pBannerLabel = nullptr;
    C_Button* m_pBuyButton = nullptr;
    eng::Label* m_pPriceLabel = nullptr;
};
