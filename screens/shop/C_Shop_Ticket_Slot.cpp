/*
 * Shows one of two looks, depending on whether the store reports at least one remaining ticket
 * day. The cell is built in its buying look, repainted at once if a ticket is already active, and
 * otherwise watched by a repeating check that ends itself after the first repaint. A press decides
 * from the store's day count, not from the look on screen.
 */
#include "screens/shop/C_Shop_Ticket_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace {
constexpr const char* kTicketCheck = "ticket_check";
}

C_Shop_Ticket_Slot* C_Shop_Ticket_Slot::create() { return eng::createWithInit<C_Shop_Ticket_Slot>(); }

void C_Shop_Ticket_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The number put into the text comes from column 3 of the "shop" table; n below 1 is raised to
    // 1, so slots 0 and 1 read the same row.
    Look look = brandedLook(
        "30days_gold.png", tx("TEXT_POP_SHOP_50"), tx("TEXT_POP_SHOP_51"),
        C_TEXT_FORMAT::format(tx("TEXT_POP_SHOP_56"), {dm->getXmlGameInt("shop", n < 1 ? 1 : n, 3)}), tx("TEXT_POP_SHOP_53"));
    buildOffer(n, look);
    if (dm->getGoldticketRemainingDays() >= 1) showActive();
    schedule([this](float dt) { updateTime(dt); }, kTicketCheck, 1.0f);
}

void C_Shop_Ticket_Slot::showActive() {
    const int days = C_DATA_MANAGER::init()->getGoldticketRemainingDays();
    if (m_pActionLabel) m_pActionLabel->setString(C_TEXT_FORMAT::format(tx("TEXT_POP_TICKET_14"), {days}));
    if (m_pActionButton) m_pActionButton->loadTextureNormal("popup_btn_off.png", eng::ui::TextureResType::PLIST);
}

void C_Shop_Ticket_Slot::updateTime(float) {
    if (C_DATA_MANAGER::init()->getGoldticketRemainingDays() < 1) return;
    showActive();
    // With a ticket already active at setSlot, the first tick repaints the same look and ends the
    // check here.
    unschedule(kTicketCheck);
}

void C_Shop_Ticket_Slot::onAction() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // The days are read anew because the look can lag by up to a second: a press just after a
    // ticket arrives opens the popup instead of starting another payment.
    if (dm->getGoldticketRemainingDays() < 1) {
        dm->payment(kDeliveryCode, 0);
        return;
    }
    if (Custom_Pop* p = C_POPUP_MGR::init()->createPopup(C_POPUP_MGR::POPUP_TICKET)) p->showPopup(dm->getMainSceneLayer());
    if (eng::Node* owner = getLayer()) {
        const eng::Size s = owner->getContentSize();
        dm->setSimplePopup(owner, {s.width / 2, s.height / 2}, 200, 40, tx("TEXT_POP_SHOP_56"), 1.0f, 9, 0);
    }
}
