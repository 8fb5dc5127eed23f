/*
 * Builds the sale box around the rune selected in C_STONE_MGR and turns each touch into a report
 * to the opener or a plain close. The rune is read once, while the box is built, and no method
 * here removes it or pays for it: that is left to whoever receives the report. The sell button
 * reports through onBtnClickCallbackFnc, the cross and the catcher go through reportOrClose, and
 * cancel goes through closeSelf.
 */
#include "screens/runes/PopupRuneSell.h"

#include "engine/core/Director.h"
#include "engine/visuals/Scale9Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

PopupRuneSell* PopupRuneSell::create() {
    // onInit returns true even without a rune, so this test is what prevents an empty box whose
    // button pointers are all null.
    if (!C_STONE_MGR::getInstance() || !C_STONE_MGR::getInstance()->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupRuneSell>();
}

bool PopupRuneSell::onInit() {
    C_STONE* r = C_STONE_MGR::init()->getSelectStoneFromNum();
    if (!r) return true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { C_POPUP_PARTS::reportOrClose(this); });
    m_panel.build(this, eng::Vec2(win.width / 2 + 129, win.height / 2 - 8), *r, C_RUNE_PANEL::Look{});
    eng::Node* panel = m_panel.getPanel();
    panel->setName("rune_sale_panel");
    const eng::Size s = m_panel.size();
    m_pExit = m_panel.addExit();
    C_POPUP_PARTS::onRelease(m_pExit, [this] { C_POPUP_PARTS::reportOrClose(this); });
    m_pSell = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_5");
    // The tag is the value the opener receives. popCallback_Sell passes the same 203, so the two
    // must change together.
    m_pSell->setTag(203);
    m_pSell->setPosition(s.width / 2 - 34, 17);
    m_pSell->setName("rune_sale_sell");
    m_pSell->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    panel->addChild(m_pSell);
    m_pCancel = C_ITEM_PANEL::captioned("06_inventory_btn_upgrade.png", "TEXT_POP_ITEM_8");
    m_pCancel->setPosition(s.width / 2 + 34, 17);
    m_pCancel->setName("rune_sale_cancel");
    C_POPUP_PARTS::onRelease(m_pCancel, [this] { closeSelf(); });
    panel->addChild(m_pCancel);
    setStoneInfo(m_panel, *r);
    C_DATA_MANAGER::init()->setPopupAnimation(panel);
    return true;
}

void PopupRuneSell::setStoneInfo(C_RUNE_PANEL& panel, C_STONE& r) {
    panel.addRows(r);
    panel.addPriceBar(r.fPrice, -0.5f);
}

void PopupRuneSell::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupRuneSell::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

void PopupRuneSell::popCallback_Sell(eng::Ref* child) { answerConfirmation(child, 203); }
