#pragma once
// Enhance rolls for diamonds, 100 to 10,000 in steps of 100 at 2 diamonds a roll (confirm tag 600).
#include "screens/shop/PopupCountSelector.h"

class PopupEnhanceRollBuy : public PopupCountSelector {
public:
    static PopupEnhanceRollBuy* create();
    PopupEnhanceRollBuy();

protected:
    double priceOf(double count) const override;
    bool canAfford() const override;
    void purchase() override;
    std::string ownedText() const override;
};
