/*
 * Fills the shared offer cell with the membership texts and a value from the "shop" table, and
 * answers a member's touch with a popup. The button's look does not depend on the membership,
 * which is checked only on the touch.
 */
#include "screens/shop/C_Shop_Member_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

C_Shop_Member_Slot* C_Shop_Member_Slot::create() { return eng::createWithInit<C_Shop_Member_Slot>(); }

void C_Shop_Member_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Row numbers below 1 read the first row.
    Look look = brandedLook(
        "gm_bani.png", tx("TEXT_POP_SHOP_41"), tx("TEXT_POP_SHOP_42"),
        C_TEXT_FORMAT::format(tx("TEXT_POP_SHOP_43"), {dm->getXmlGameInt("shop", n < 1 ? 1 : n, 3)}), tx("TEXT_POP_SHOP_45"));
    // Set before buildOffer, which creates the name bar only when this text is not empty.
    look.nameBar = tx("TEXT_POP_SHOP_44");
    buildOffer(n, look);
}

void C_Shop_Member_Slot::onAction() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    eng::Node* owner = getLayer();
    // The popup is placed on the owning layer, so without one there is nothing to show.
    if (!dm->getIsMembership() || !owner) return;
    const eng::Size s = owner->getContentSize();
    dm->setSimplePopup(owner, {s.width / 2, s.height / 2}, 200, 40, tx("TEXT_POP_SHOP_48"), 1.0f, 9, 0);
}
