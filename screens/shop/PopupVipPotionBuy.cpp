/*
 * Sells VIP potions through the shared count selector: kSpec hands the base its texts and
 * settings, while the overrides price the chosen count, check and take the diamonds, and show the
 * potions owned.
 */
#include "screens/shop/PopupVipPotionBuy.h"

#include "engine/core/Log.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const PopupCountSelector::Spec kSpec{"pop_vip_potion_buy", "TEXT_POP_PACKAGE_47", "vip_potion_01.png", 0.9f,
                                     {"TEXT_POP_PACKAGE_70", "TEXT_POP_PACKAGE_72", "TEXT_POP_PACKAGE_71",
                                      "TEXT_POP_PACKAGE_73"},
                                     "06_inventory_popup_square_01.png", "TEXT_POP_PACKAGE_57", 402, 1, 500, 1, true,
                                     "TEXT_MAIN_43", "TEXT_POP_PACKAGE_76"};
}  // namespace

PopupVipPotionBuy::PopupVipPotionBuy() : PopupCountSelector(kSpec) {}
PopupVipPotionBuy* PopupVipPotionBuy::create() { return eng::createWithInit<PopupVipPotionBuy>(); }

double PopupVipPotionBuy::priceOf(double count) const { return count * 100; }
// Check and charge both use priceOf, so they agree on the sum: 25 potions cost 2,500, and a
// balance of exactly 2,500 is enough.
bool PopupVipPotionBuy::canAfford() const { return C_DATA_MANAGER::init()->getDia() >= priceOf(m_dCount); }

// Doesn't test the balance itself, so canAfford has to be asked first.
void PopupVipPotionBuy::purchase() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int count = static_cast<int>(m_dCount);
    dm->minDia(priceOf(count), true);
    dm->addVipPotionValue(count);
    // The diamonds are on disk already; the potions go with them, or a quit now would keep the
    // payment and lose what it bought.
    dm->saveVipPotionValue(true);
}

std::string PopupVipPotionBuy::ownedText() const {
    return eng::stringFormat("x%d", C_DATA_MANAGER::init()->getVipPotionValue());
}
