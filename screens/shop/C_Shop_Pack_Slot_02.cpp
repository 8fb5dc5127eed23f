/*
 * Turns a set number from 1 to 8 into an equipment package cell and delivers the set on touch.
 * setSlot chooses picture and texts; onBuy goes through range, class and room in that order, and
 * only then calls the store's payment.
 */
#include "screens/shop/C_Shop_Pack_Slot_02.h"

#include "core/C_TEXT_FORMAT.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"

namespace {
constexpr int kSetItems = 5;
}

C_Shop_Pack_Slot_02* C_Shop_Pack_Slot_02::create() { return eng::createWithInit<C_Shop_Pack_Slot_02>(); }

void C_Shop_Pack_Slot_02::setSlot(int index) {
    std::string icon = "09_shop_package_slot_05.png";
    // Each class numbers its pictures from 1, so set 6 shows archer item 02. Any other number
    // keeps the cell's own frame as its picture.
    if (index >= 1 && index <= 8)
        icon = C_TEXT_FORMAT::format(index <= 4 ? "09_shop_package_warrior_item_%02d.png" : "09_shop_package_archer_item_%02d.png",
                                     {index <= 4 ? index : index - 4});
    // Look carries a bare pointer to the icon name, valid only until setSlot returns, so it must
    // not be kept beyond the build.
    build(index, {"09_shop_package_slot_05.png", icon.c_str(), 2.0f, {1, 2},
                  tx(C_TEXT_FORMAT::format("TEXT_SHOP_EQUIP_PACKAGE_TITLE_%02d", {index})),
                  tx(C_TEXT_FORMAT::format("TEXT_SHOP_EQUIP_PACKAGE_REWARD_%02d", {index})), eng::Color4B::WHITE,
                  {227, 170, 0, 255}});
}

void C_Shop_Pack_Slot_02::onBuy() {
    if (m_nSlotNum < 1 || m_nSlotNum > 8) return;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const int cls = setClass(m_nSlotNum);
    if (dm->getCharacterType() != cls) {
        notice(tx("Please Select another class."));
        return;
    }
    // Room first: the set's five items are made one by one, and a generator refuses on a full
    // inventory, so a set sold without room would lose items.
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    // Both tests must pass. With an inventory maximum of 100, a count of 93 gets through and 94 is
    // refused, and the class also needs five blank places.
    if (items->getItemCountMax() + 6 >= dm->getInventoryMax(cls) || items->getBlankItemCount(cls) < kSetItems) {
        notice(tx("Not enough inventory"));
        return;
    }
    // Set 3 gives code 112 and set 6 gives 121.
    dm->payment(grantCode(m_nSlotNum), 0);
}
