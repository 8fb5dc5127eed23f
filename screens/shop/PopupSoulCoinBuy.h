#pragma once
// Soul coins for diamonds, 1,000 to 1,000,000 in steps of 1,000, ten coins a diamond (confirm tag 800).
#include "screens/shop/PopupCountSelector.h"

class PopupSoulCoinBuy : public PopupCountSelector {
public:
    static PopupSoulCoinBuy* create();
    PopupSoulCoinBuy();
    static constexpr double kRate = 0.1;  // diamonds per soul coin
protected:
    double priceOf(double count) const override;
    bool canAfford() const override;
    void purchase() override;
    std::string ownedText() const override;
};
