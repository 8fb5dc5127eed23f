/*
 * Turns the shared product cell into the booster offer by passing it a table of values; only the
 * amount label's width is its own.
 */
#include "screens/shop/C_Shop_Booster_Slot.h"

#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

namespace {
// The price is the constant kPrice for all boosters. Booster 3 confirms with tag 500 + 3 = 503.
const C_Shop_Product_Slot::Values kBooster{"boost_%02d.png", 1.25f, "TEXT_SHOP_BOOSTER_%02d", "TEXT_SHOP_BOOSTER_DESC_%02d",
                                           {100, 255, 100, 255}, 0, C_Shop_Booster_Slot::kPrice, 500,
                                           {255, 200, 100}, "TEXT_SHOP_BOOSTER_DESC_%02d", nullptr};
}

C_Shop_Booster_Slot* C_Shop_Booster_Slot::create() { return eng::createWithInit<C_Shop_Booster_Slot>(); }
C_Shop_Booster_Slot::C_Shop_Booster_Slot() : C_Shop_Product_Slot(kBooster) {}

void C_Shop_Booster_Slot::styleAmount() {
    m_pAmountLabel->setScaleX(C_DATA_MANAGER::init()->getFontScaleX()[2] - 0.1f);
}
