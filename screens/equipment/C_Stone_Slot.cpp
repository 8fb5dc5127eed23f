/*
 * Replaces the steps that the base cell's setSlot and setDescriptionPopup call, so building, tap
 * handling and selection stay in C_Package_Slot and just the marks, the equip effect and the
 * choice of detail differ.
 */
#include "screens/equipment/C_Stone_Slot.h"

#include "core/C_SOUND_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_POPUP_OWNER.h"
#include "ui/C_Reward_Slot.h"

C_Stone_Slot* C_Stone_Slot::create() { return eng::createWithInit<C_Stone_Slot>(); }

C_Package_Slot::MarkLook C_Stone_Slot::markLook() const {
    // The values follow MarkLook's field order; -5 puts the lock 5 below the centre.
    return {"06_inventory_equip.png", true, "06_inventory_new_icon.png", "06_inventory_lock_icon.png", -5};
}

void C_Stone_Slot::setEquipEffect() {
    C_SOUND_MGR::getInstance()->playEffect("sounds/equipment.mp3", false, 1.0f, nullptr);
    // No battery-saving test here: the burst plays whatever the setting.
    setEffectNode(C_Reward_Slot::playEquipBurst(this));
}

Custom_Pop* C_Stone_Slot::openDetail() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    eng::Node* layer = dm ? dm->getBgLayer() : nullptr;
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    // The tap has already stored the general selection. Types 3 and 4 also store their own number,
    // and do so before openChild so that it is set when the detail is created.
    switch (getPopupType()) {
        case 0: return C_POPUP_OWNER::openChild(8, layer, getBgLayer());
        case 1: return C_POPUP_OWNER::openChild(11, layer, getBgLayer());
        case 2: return C_POPUP_OWNER::openChild(22, layer);
        case 3:
            if (im) im->setSelectPackageItemNum(getItemUniqueNum());
            return C_POPUP_OWNER::openChild(57, layer);
        case 4:
            if (im) im->setSelectPvpItemNum(getItemUniqueNum());
            return C_POPUP_OWNER::openChild(74, layer);
        default: return nullptr;
    }
}
