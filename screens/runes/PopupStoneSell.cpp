/*
 * Asks the player to confirm the sale of the selected rune and leaves the sale itself to the
 * opener. onInit builds the square box, binds its buttons and lets setItemInfo add the stats and
 * the price. The cross and cancel both end in closeSelf, while the sell button reports its tag.
 */
#include "screens/runes/PopupStoneSell.h"

#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/runes/C_RUNE_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

PopupStoneSell* PopupStoneSell::create() {
    // Without a selected rune onInit would still succeed with nothing in the popup, so the case is
    // turned away here.
    if (!C_STONE_MGR::getInstance() || !C_STONE_MGR::getInstance()->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupStoneSell>();
}

bool PopupStoneSell::onInit() {
    C_STONE* r = C_STONE_MGR::init()->getSelectStoneFromNum();
    if (!r) return true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_RUNE_SQUARE::Look look(&C_RUNE_TEXTS::olderBasicFormat, &C_RUNE_TEXTS::olderSaleOptionFormat);
    look.nameNumber = r->eGrade + 1;
    look.narrowLongName = true;
    look.cellAt = eng::Vec2(0.5f, 15);
    m_box.build(this, eng::Vec2(win.width / 2, win.height / 2 - 6), *r, look);
    m_box.getBox()->setName("stone_sale_box");
    m_pClose = m_box.addClose();
    C_POPUP_PARTS::onRelease(m_pClose, [this] { closeSelf(); });
    m_buttons = m_box.addConfirmAndCancel("TEXT_POP_ITEM_5", 203);
    m_buttons.confirm->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    C_POPUP_PARTS::onRelease(m_buttons.cancel, [this] { closeSelf(); });
    setItemInfo(m_box, *r);
    C_DATA_MANAGER::init()->setPopupAnimation(m_box.getBox());
    return true;
}

// Works on the box and rune it is given, not on the selection. The box must already be built,
// since the columns and the price bar are added to it.
void PopupStoneSell::setItemInfo(C_RUNE_SQUARE& box, C_STONE& r) {
    box.addColumns(r);
    box.addBar(eng::Vec2(76, -32.5f), "03_Lobby_gold.png", "TEXT_POP_FORGE_12", r.fPrice, eng::Color3B(255, 210, 86));
}

void PopupStoneSell::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupStoneSell::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

// Uses the sell button's own number, so a confirming child and a direct tap look the same to the
// opener.
void PopupStoneSell::popCallback_Sell(eng::Ref* child) { answerConfirmation(child, 203); }
