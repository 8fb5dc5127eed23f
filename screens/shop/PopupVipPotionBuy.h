#pragma once
// VIP potions for diamonds, 1 to 500 at 100 diamonds each (confirm tag 402).
#include "screens/shop/PopupCountSelector.h"

class PopupVipPotionBuy : public PopupCountSelector {
public:
    static PopupVipPotionBuy* create();
    PopupVipPotionBuy();

protected:
    double priceOf(double count) const override;
    bool canAfford() const override;
    void purchase() override;
    std::string ownedText() const override;
};
