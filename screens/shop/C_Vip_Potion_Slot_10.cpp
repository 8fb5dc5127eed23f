/*
 * Reuses the potion cell's layout in its pack form and replaces the button's action with a balance
 * test followed by a confirmation box. No diamonds are spent here; the box's answer is bound to
 * the owning layer.
 */
#include "screens/shop/C_Vip_Potion_Slot_10.h"

#include "screens/shop/C_SHOP_CONFIRM.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/Custom_Pop.h"

C_Vip_Potion_Slot_10* C_Vip_Potion_Slot_10::create() { return eng::createWithInit<C_Vip_Potion_Slot_10>(); }

// Calls build directly, not the base setSlot, so this cell has no count badge and schedules no
// refresh.
void C_Vip_Potion_Slot_10::setSlot(int n) { build(n, true); }

void C_Vip_Potion_Slot_10::onAction() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Exactly 900 diamonds are enough; 899 brings the message and no box opens.
    if (dm->getDia() < kPrice) {
        message(getLayer(), tx("TEXT_MAIN_43"), 50, 2.0f);
        return;
    }
    const eng::Color3B caption(166, 161, 139);
    Custom_Pop* box = C_SHOP_CONFIRM::open(dm->getMainSceneLayer(), {"button_short_enhance.png", tx("TEXT_BUY"), kBuyTag},
                                           {"button_short_off.png", tx("TEXT_CANCEL"), 0}, {tx("TEXT_POP_ITEM_59"), caption},
                                           {tx("TEXT_POP_ITEM_60"), caption}, {tx("TEXT_POP_ITEM_62"), {255, 187, 44}}, nullptr);
    C_POPUP_OWNER::bindResult(box, getLayer());
}
