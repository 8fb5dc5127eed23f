/*
 * Turns the shared product cell into the gold offer through its values alone.
 */
#include "screens/shop/C_Shop_Gold_Slot.h"

namespace {
// The description keys have no number in them, so all bundles share those texts; bundle 4 confirms
// with tag 304.
const C_Shop_Product_Slot::Values kGold{"09_shop_gold_%02d.png", 1.0f, "POP_SHOP_GOLD_%02d", "POP_SHOP_GOLD_EA_%02d",
                                        {255, 192, 0, 255},       7,    0,    300,                  {255, 200, 100},
                                        "POP_SHOP_GOLD_DESC_03", "POP_SHOP_GOLD_DESC_01"};
}

C_Shop_Gold_Slot* C_Shop_Gold_Slot::create() { return eng::createWithInit<C_Shop_Gold_Slot>(); }
C_Shop_Gold_Slot::C_Shop_Gold_Slot() : C_Shop_Product_Slot(kGold) {}
