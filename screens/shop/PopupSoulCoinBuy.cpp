/*
 * Sells soul coins for diamonds on top of PopupCountSelector. The base class holds the chosen
 * count in m_dCount; this class hands it the texts and limits in kSpec and answers what the count
 * costs, whether the player can pay and what a purchase does.
 */
#include "screens/shop/PopupSoulCoinBuy.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const PopupCountSelector::Spec kSpec{"pop_soul_coin_buy", "TEXT_MAIN_339", "stone_coin.png", 1.0f,
                                     {"TEXT_POP_PACKAGE_84", "TEXT_POP_PACKAGE_86", "TEXT_POP_PACKAGE_85",
                                      "TEXT_POP_PACKAGE_87"},
                                     "06_inventory_popup_square_01.png", "TEXT_POP_PACKAGE_57", 800, 1000, 1000000,
                                     1000, false, "TEXT_MAIN_43", "TEXT_MAIN_345"};
}  // namespace

PopupSoulCoinBuy::PopupSoulCoinBuy() : PopupCountSelector(kSpec) {}
PopupSoulCoinBuy* PopupSoulCoinBuy::create() { return eng::createWithInit<PopupSoulCoinBuy>(); }

// 1,000 coins cost 100 diamonds, and the largest count, 1,000,000, costs 100,000.
double PopupSoulCoinBuy::priceOf(double count) const { return count * kRate; }
bool PopupSoulCoinBuy::canAfford() const { return C_DATA_MANAGER::init()->getDia() >= priceOf(m_dCount); }

// Does not check the balance itself, so canAfford must have agreed first for the same count.
void PopupSoulCoinBuy::purchase() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->minDia(priceOf(m_dCount), true);
    dm->addSoulCoin(m_dCount, false);
    dm->saveSoulCoin(true);
}

std::string PopupSoulCoinBuy::ownedText() const {
    return eng::stringFormat("x%.0f", C_DATA_MANAGER::init()->getSoulCoin());
}
