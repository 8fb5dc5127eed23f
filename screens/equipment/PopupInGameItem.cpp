/*
 * Reuses the layout, closing and lock of PopupGachaItem and changes only where the item comes
 * from, by overriding shownItem(); create() makes the same lookup beforehand.
 */
#include "screens/equipment/PopupInGameItem.h"

#include "engine/core/Log.h"
#include "items/C_ITEM_MGR.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_OWNER.h"

PopupInGameItem* PopupInGameItem::create() {
    if (!C_ITEM_MGR::getInstance() || !C_ITEM_MGR::getInstance()->getSelectItemFromNumInGame()) return nullptr;
    return eng::createWithInit<PopupInGameItem>();
}

C_ITEM* PopupInGameItem::shownItem() const {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    return im ? im->getSelectItemFromNumInGame() : nullptr;
}

// The child is closed whatever it answered; any tag other than 14 ends here and this popup stays
// open.
void PopupInGameItem::popCallback_Ok(eng::Ref* popup) {
    const int tag = C_POPUP_OWNER::closeChild(popup);
    if (tag == 14) {
        setTagNum(14);
        onCallBackFunc();
    }
}
