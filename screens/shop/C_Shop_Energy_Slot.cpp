/*
 * Turns the shared product cell into the energy offer through its values alone; building and
 * buying stay with the base class.
 */
#include "screens/shop/C_Shop_Energy_Slot.h"

namespace {
// Offer 2 confirms with tag 400 + 2 = 402.
const C_Shop_Product_Slot::Values kEnergy{"09_shop_energy_%02d.png", 0.9f, "POP_SHOP_ENERGY_%02d",
                                          "POP_SHOP_ENERGY_VALUE_%02d", {100, 255, 100, 255}, 13, 0, 400,
                                          {100, 255, 100}, "POP_SHOP_ENERGY_DESC_%02d", nullptr};
}

C_Shop_Energy_Slot* C_Shop_Energy_Slot::create() { return eng::createWithInit<C_Shop_Energy_Slot>(); }
C_Shop_Energy_Slot::C_Shop_Energy_Slot() : C_Shop_Product_Slot(kEnergy) {}
