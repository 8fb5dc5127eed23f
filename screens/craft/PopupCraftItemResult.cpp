/*
 * Shows the item that is selected in the item manager when the popup opens. create() refuses
 * without a selection; onInit() then notes the item's unique number and builds the panel, its rows
 * and its buttons from that item. Later operations go through item(), which looks the number up
 * again, so each of them has to cope with an item that is gone.
 */
#include "screens/craft/PopupCraftItemResult.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Scale9Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "screens/equipment/C_ITEM_TEXTS.h"
#include "screens/equipment/C_Inventory_Slot.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
C_DATA_MANAGER* sdm() { return C_DATA_MANAGER::init(); }
}  // namespace

PopupCraftItemResult* PopupCraftItemResult::create() {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    if (!im || !im->getSelectItemFromNum()) return nullptr;
    return eng::createWithInit<PopupCraftItemResult>();
}

C_ITEM* PopupCraftItemResult::item() const {
    C_ITEM_MGR* im = C_ITEM_MGR::getInstance();
    return im ? im->getItemFromUniqueNum(m_nItem) : nullptr;
}

void PopupCraftItemResult::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

bool PopupCraftItemResult::onInit() {
    C_ITEM* it = C_ITEM_MGR::init()->getSelectItemFromNum();
    // create() has just made the same test. Should the selection be empty here, the popup still
    // counts as made, but it stays bare and its button pointers stay null.
    if (!it) return true;
    m_nItem = it->nUniqueNum;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    m_pCatcher = C_POPUP_PARTS::addCatcher(this, [this] { closeSelf(); });
    m_pCatcher->setName("craft_result_catcher");
    C_ITEM_PANEL::Look look;
    // The centre lies 8 points below the middle of the window: 480 by 320 gives (240, 152).
    m_panel.build(this, eng::Vec2(win.width / 2, win.height / 2 - 8), *it, look);
    eng::Scale9Sprite* panel = m_panel.getPanel();
    panel->setName("craft_result_panel");
    m_pExit = m_panel.addExit();
    m_pExit->setName("craft_result_exit");
    C_POPUP_PARTS::onRelease(m_pExit, [this] { closeSelf(); });
    const eng::Size s = m_panel.size();
    m_pConfirm = C_ITEM_PANEL::captioned("06_inventory_btn_sell.png", "TEXT_POP_ITEM_31");
    m_pConfirm->setTag(14);
    m_pConfirm->setPosition(s.width / 2, 17);
    m_pConfirm->setName("craft_result_confirm");
    C_POPUP_PARTS::onRelease(m_pConfirm, [this] { closeSelf(); });
    if (it->isEquipment) {
        m_pConfirm->loadTextureNormal("06_inventory_popup_square_02.png", eng::ui::TextureResType::PLIST);
        m_pConfirm->setOpacity(100);
        m_pConfirm->setTouchEnabled(false);
    }
    panel->addChild(m_pConfirm);
    setItemInfo(panel, it);
    sdm()->setPopupAnimation(panel);

    C_ENHANCE_FOLLOWUP::Hooks hooks;
    // The hook may find no cell. The rows are rewritten either way, since refreshItemInfo() tests
    // the item and each label itself.
    hooks.refresh = [this] {
        if (C_Inventory_Slot* cell = m_panel.getCell()) cell->setEnhanceLevel();
        refreshItemInfo();
    };
    m_enhance.attach(this, hooks);
    return true;
}

// The node is ignored: the rows and the price bar go to m_panel, which must have been built before
// this call.
void PopupCraftItemResult::setItemInfo(eng::Node*, C_ITEM* it) {
    if (!it) return;
    m_panel.addRows(*it);
    m_panel.addBar(C_ITEM_PANEL::Bar::PRICE, it->fPrice);
}

void PopupCraftItemResult::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type != eng::ui::TouchEventType::ENDED) return;
    C_ITEM* it = item();
    // An item that can no longer be found takes the same branch as one with isSale off, so the
    // text box appears and no tag is reported.
    if (it && it->isSale)
        reportTagOf(sender);
    else
        C_ITEM_PANEL::textBox(this, "TEXT_POP_ITEM_35");
}

void PopupCraftItemResult::popCallback_Ok(eng::Ref* popup) { C_POPUP_OWNER::resultTag(popup); }

void PopupCraftItemResult::setSellLock() {
    C_ITEM* it = item();
    if (!it) return;
    C_ITEM_PANEL::toggleSaleLock(*it, nullptr, m_panel.getCell(), this, "00_checkbox02.png", "00_checkbox01.png");
}

void PopupCraftItemResult::refreshItemInfo() {
    C_ITEM* it = item();
    if (!it) return;
    // Rows count from 0 and the item's accessors from 1: row 0 shows basicType(1) and
    // optionType(1). A row that has no label is passed over.
    for (int i = 0; i < 4; ++i) {
        // After an enhancement both columns print as the basic rows do: whole numbers for attack
        // and HP, two decimals for the rest.
        if (eng::Label* v = m_panel.basicRow(i).value)
            v->setString(C_ITEM_TEXTS::basicText(it->basicType(i + 1), it->basicValue(i + 1)));
        if (eng::Label* v = m_panel.optionRow(i).value)
            v->setString(C_ITEM_TEXTS::basicText(it->optionType(i + 1), it->optionValue(i + 1)));
    }
}
