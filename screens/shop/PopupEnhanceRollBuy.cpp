/*
 * Sells enhance rolls for diamonds through the count selector it derives from. The spec fixes the
 * texts, images and count limits, while the overrides supply the price, the balance check, the
 * exchange itself and the owned amount.
 */
#include "screens/shop/PopupEnhanceRollBuy.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const PopupCountSelector::Spec kSpec{"pop_enhance_roll_buy", "TEXT_POP_PACKAGE_80", "enhance_roll_buy.png", 0.9f,
                                     {"TEXT_POP_PACKAGE_84", "TEXT_POP_PACKAGE_86", "TEXT_POP_PACKAGE_85",
                                      "TEXT_POP_PACKAGE_87"},
                                     "06_inventory_popup_square_01.png", "TEXT_POP_PACKAGE_57", 600, 100, 10000, 100,
                                     true, "TEXT_MAIN_43", "TEXT_POP_ITEM_88"};
}  // namespace

PopupEnhanceRollBuy::PopupEnhanceRollBuy() : PopupCountSelector(kSpec) {}
PopupEnhanceRollBuy* PopupEnhanceRollBuy::create() { return eng::createWithInit<PopupEnhanceRollBuy>(); }

double PopupEnhanceRollBuy::priceOf(double count) const { return count * 2; }
// Uses the same priceOf as the charge in purchase, so check and charge agree: 300 selected rolls
// need 600 diamonds.
bool PopupEnhanceRollBuy::canAfford() const { return C_DATA_MANAGER::init()->getDia() >= priceOf(m_dCount); }

void PopupEnhanceRollBuy::purchase() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int count = static_cast<int>(m_dCount);
    // The balance is not tested here, so canAfford has to have passed for the same count.
    dm->minDia(priceOf(count), true);
    dm->setEnhanceRollPurchseValue(count);
    dm->addEnhanceRoll(count, false);
    dm->saveEnhanceRoll(true);
}

std::string PopupEnhanceRollBuy::ownedText() const {
    return eng::stringFormat("x%.0f", C_DATA_MANAGER::init()->getEnhanceRoll());
}
