/*
 * Shows the selected item with its price and lets the player confirm or drop the sale. The popup
 * sells nothing itself: the sell button's touch goes through onBtnClickCallbackFnc, which hands
 * the button's tag on, while the other controls end in closeSelf().
 */
#include "screens/equipment/PopupItemSell.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Scale9Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

// Refuses before anything is allocated, so callers must be ready for a null result.
PopupItemSell* PopupItemSell::create() {
    if (!C_ITEM_MGR::getInstance() || !C_ITEM_MGR::getInstance()->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupItemSell>();
}

bool PopupItemSell::onInit() {
    setName("pop_item");
    C_ITEM* it = C_ITEM_MGR::getInstance()->getSelectItemFromNum();
    if (!it) return true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { closeSelf(); });
    C_ITEM_PANEL::Look look;
    look.secondValues = true;
    look.marks = true;
    // In a window 480 wide, a worn piece is placed at x 141 and any other at 369.
    const float x = it->isEquipment ? win.width / 2 - 99 : win.width / 2 + 129;
    m_panel.build(this, eng::Vec2(x, win.height / 2 - 8), *it, look);
    eng::Node* panel = m_panel.getPanel();
    panel->setName("sale_panel");
    const eng::Size s = m_panel.size();
    m_pExit = m_panel.addExit();
    m_pExit->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) closeSelf();
    });
    m_pSell = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_5");
    // This tag is the whole message to the opener; changing it changes what the sale is recognised
    // by.
    m_pSell->setTag(14);
    m_pSell->setPosition(s.width / 2 - 36, 17);
    m_pSell->setName("sale_sell");
    m_pSell->addTouchEventListener([this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    panel->addChild(m_pSell);
    m_pCancel = C_ITEM_PANEL::captioned("06_inventory_btn_equip_off.png", "TEXT_POP_ITEM_8");
    m_pCancel->setPosition(s.width / 2 + 36, 17);
    m_pCancel->addTouchEventListener([this](eng::Ref*, eng::ui::TouchEventType t) {
        if (t == eng::ui::TouchEventType::ENDED) closeSelf();
    });
    panel->addChild(m_pCancel);
    setItemInfo(m_panel, *it);
    C_DATA_MANAGER::init()->setPopupAnimation(panel);
    return true;
}

// Adds the price bar to the rows; the price is read once, when the popup is built.
void PopupItemSell::setItemInfo(C_ITEM_PANEL& panel, C_ITEM& it) {
    panel.addRows(it);
    panel.addBar(C_ITEM_PANEL::Bar::PRICE, it.fPrice, -0.5f);
}

void PopupItemSell::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupItemSell::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

// Passes on the same 14 as the sell button, so both ways look alike to the receiver.
void PopupItemSell::popCallback_Sell(eng::Ref* sender) {
    answerConfirmation(sender, 14);
}
