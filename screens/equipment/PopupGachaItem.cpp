/*
 * Puts the drawn item's detail on a C_ITEM_PANEL and wires its few controls. create() refuses to
 * build when nothing is selected, onInit() lays everything out once, and after that only the
 * release handlers registered there run, either closing the popup or flipping the lock. The item
 * is not stored: each use asks the virtual shownItem() again, so a subclass changes the source of
 * the item by overriding that one method.
 */
#include "screens/equipment/PopupGachaItem.h"

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
constexpr const char* kLocked = "06_inventory_lock.png";
constexpr const char* kUnlocked = "06_inventory_unlock.png";
}  // namespace

PopupGachaItem* PopupGachaItem::create() {
    if (!C_ITEM_MGR::getInstance() || !C_ITEM_MGR::getInstance()->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupGachaItem>();
}

C_ITEM* PopupGachaItem::shownItem() const {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    return im ? im->getSelectItemFromNum() : nullptr;
}

// Reports success even when no item is found. In that case only the catcher exists, which still
// lets a tap close the popup, and the lock, close and exit pointers stay null.
bool PopupGachaItem::onInit() {
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { closeSelf(); });
    C_ITEM* it = shownItem();
    if (!it) return true;
    C_ITEM_PANEL::Look look;
    look.narrowStatNames = false;
    m_panel.build(this, eng::Vec2(win.width / 2, win.height / 2 - 8), *it, look);
    eng::Node* panel = m_panel.getPanel();
    panel->setName("item_panel");
    const eng::Size s = m_panel.size();
    m_pExit = m_panel.addExit();
    C_POPUP_PARTS::onRelease(m_pExit, [this] { closeSelf(); });
    m_pClose = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_31");
    m_pClose->setPosition(s.width / 2, 17);
    C_POPUP_PARTS::onRelease(m_pClose, [this] { closeSelf(); });
    panel->addChild(m_pClose);
    setItemInfo(m_panel, *it);
    eng::Label* caption =
        C_ITEM_PANEL::label(C_DATA_MANAGER::init()->getTextData("TEXT_POP_ITEM_32"), 2, eng::Color3B(166, 161, 139));
    caption->setAlignment(eng::TextHAlignment::LEFT);
    caption->setAnchorPoint(eng::Vec2(0, 0.5f));
    caption->setPosition(20, s.height - 13);
    panel->addChild(caption);
    // isSale means the item may be sold, so true picks the open lock and false the closed one.
    m_pLock = C_Button::create(it->isSale ? kUnlocked : kLocked, "", "", eng::ui::TextureResType::PLIST);
    m_pLock->setPosition(11, s.height - 12);
    m_pLock->setName("item_lock");
    C_POPUP_PARTS::onRelease(m_pLock, [this] { setSellLock(); });
    panel->addChild(m_pLock);
    C_DATA_MANAGER::init()->setPopupAnimation(panel);
    return true;
}

void PopupGachaItem::setItemInfo(C_ITEM_PANEL& panel, C_ITEM& it) {
    panel.addRows(it);
    panel.addBar(C_ITEM_PANEL::Bar::PRICE, it.fPrice, -0.5f);
}

// Looks the item up at the moment of the press, so a press after the item has gone does nothing.
// The lock button and the panel's cell are handed over together because both belong to the item
// being changed.
void PopupGachaItem::setSellLock() {
    if (C_ITEM* it = shownItem()) C_ITEM_PANEL::toggleSaleLock(*it, m_pLock, m_panel.getCell(), this, kLocked, kUnlocked);
}

// Goes straight to the popup manager without setting a tag or calling onCallBackFunc(), so the
// opener gets no result.
void PopupGachaItem::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupGachaItem::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}
