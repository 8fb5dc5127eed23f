/*
 * Fills the shared offer cell with the pack's texts and a value from the "shop" table, then keeps
 * its button in step with the purchase flag. Building, refreshing and touching all paint through
 * showTaken, so the button's picture and label change together.
 */
#include "screens/shop/C_Shop_Boost_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

C_Shop_Boost_Slot* C_Shop_Boost_Slot::create() { return eng::createWithInit<C_Shop_Boost_Slot>(); }

void C_Shop_Boost_Slot::setSlot(int row) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Row numbers below 1 read the first row.
    Look look = brandedLook(
        "main_button_gacha.png", tx("TEXT_POP_SHOP_60"), tx("TEXT_POP_SHOP_61"),
        C_TEXT_FORMAT::format(tx("TEXT_POP_SHOP_62"), {dm->getXmlGameInt("shop", row < 1 ? 1 : row, 3)}),
        tx("TEXT_POP_SHOP_63"));
    look.nameBar = tx("TEXT_POP_SHOP_60");
    buildOffer(row, look);
    // buildOffer has already given the button its buyable look, so only the taken case is painted.
    // It has to run after buildOffer, since showTaken returns without a button.
    if (dm->getIsPurchaseBoostPack()) showTaken(true);
}

void C_Shop_Boost_Slot::showTaken(bool taken) {
    if (!m_pActionButton) return;
    m_pActionButton->loadTextureNormal(taken ? "popup_btn_off.png" : "popup_btn_on.png", eng::ui::TextureResType::PLIST);
    if (m_pActionLabel) m_pActionLabel->setString(tx(taken ? "TEXT_POP_SHOP_65" : "TEXT_POP_SHOP_63"));
}

void C_Shop_Boost_Slot::setUpdate() { showTaken(C_DATA_MANAGER::init()->getIsPurchaseBoostPack()); }

void C_Shop_Boost_Slot::onAction() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Until the flag is set, a touch ends here.
    if (!dm->getIsPurchaseBoostPack()) return;
    // Painted again because the flag may have been set since the last setUpdate.
    showTaken(true);
    // Without an owning layer the button still changes, but no message appears.
    if (eng::Node* owner = getLayer()) {
        const eng::Size s = owner->getContentSize();
        dm->setSimplePopup(owner, {s.width / 2, s.height / 2}, 200, 40, tx("TEXT_POP_SHOP_64"), 1.0f, 9, 0);
    }
}
