/*
 * Turns a resource package's number into a cell and answers its buy touch. setSlot picks the
 * picture and the two text keys and leaves the layout to build; onBuy checks the package's
 * purchase flag before it asks the store to deliver.
 */
#include "screens/shop/C_Shop_Pack_Slot_01.h"

#include "core/C_TEXT_FORMAT.h"
#include "state/C_DATA_MANAGER.h"

namespace {
struct Icon {
    const char* frame;
    float scale;
};
const Icon kIcons[] = {{"09_shop_slot_02.png", 1.0f},
                       {"09_shop_package_ads_remove.png", 1.0f},  {"09_shop_package_dia.png", 1.5f},
                       {"09_shop_package_gold.png", 1.5f},        {"09_shop_package_upstone.png", 1.5f},
                       {"09_shop_package_upstone.png", 1.5f},     {"09_shop_package_devilstone.png", 1.5f}};
}  // namespace

C_Shop_Pack_Slot_01* C_Shop_Pack_Slot_01::create() { return eng::createWithInit<C_Shop_Pack_Slot_01>(); }

void C_Shop_Pack_Slot_01::setSlot(int index) {
    // Entry 0 is the fallback picture for a number outside 1..6; the text keys take the number as
    // given.
    const Icon& icon = kIcons[index >= 1 && index <= 6 ? index : 0];
    build(index, {"09_shop_package_slot_04.png", icon.frame, icon.scale, {0, -3},
                  tx(C_TEXT_FORMAT::format("TEXT_SHOP_PACKAGE_TITLE_%02d", {index})),
                  tx(C_TEXT_FORMAT::format("TEXT_SHOP_PACKAGE_REWARD_%02d", {index})), {220, 0, 200, 255},
                  eng::Color4B::WHITE});
}

void C_Shop_Pack_Slot_01::onBuy() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Flags count from 0, grant codes from 101: cell 3 checks flag 2 and is delivered as code 103.
    if (dm->getSuperPackagePurchase(m_nSlotNum - 1)) {
        notice(tx(kSoldOutKey));
        return;
    }
    dm->payment(100 + m_nSlotNum, 0);
}
