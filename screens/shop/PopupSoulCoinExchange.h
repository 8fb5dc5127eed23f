#pragma once
// Soul coins for gold and soul stones together, 100,000,000 of each per coin, 1,000 to 1,000,000 in steps of 1,000 (confirm tag 700).
#include "screens/shop/PopupCountSelector.h"

class PopupSoulCoinExchange : public PopupCountSelector {
public:
    static PopupSoulCoinExchange* create();
    PopupSoulCoinExchange();
    static constexpr double kRate = 100000000;  // gold, and as many soul stones, per soul coin
    eng::Label* getGoldCostLabel() const { return m_pGoldLabel; }
    eng::Label* getSoulStoneCostLabel() const { return m_pStoneLabel; }

protected:
    double priceOf(double count) const override;
    bool canAfford() const override;
    void purchase() override;
    std::string ownedText() const override;
    void buildCostRows() override;
    void writeCosts(bool built) override;

private:
    eng::Label* m_pGoldLabel = nullptr;
    eng::Label* m_pStoneLabel = nullptr;
};
