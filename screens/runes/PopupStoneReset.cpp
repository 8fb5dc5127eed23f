/*
 * Lays out the reset confirmation and passes the player's answer on without touching the rune or
 * the diamonds. onInit builds the square box and binds its buttons, then setItemInfo adds the stat
 * columns, the cost bar and the note to that same box, so it cannot run before the build. The rune
 * comes from the current selection both times.
 */
#include "screens/runes/PopupStoneReset.h"

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "items/C_STONE_MGR.h"
#include "screens/equipment/C_ITEM_PANEL.h"
#include "screens/runes/C_RUNE_TEXTS.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
constexpr int kLongCaption = 12;  // letters; a longer confirm caption is drawn at x scale 0.7
}

PopupStoneReset* PopupStoneReset::create() {
    if (!C_STONE_MGR::getInstance() || !C_STONE_MGR::getInstance()->getSelectStoneFromNum()) return nullptr;
    return eng::createWithInit<PopupStoneReset>();
}

double PopupStoneReset::resetCost(int grade) {
    // The table's cell is text, and atof turns text that is not a number into 0. Grade 2, for
    // example, reads row 3.
    return std::atof(C_DATA_MANAGER::init()->getXmlGameData("stone_reset_price", grade + 1, 2));
}

bool PopupStoneReset::onInit() {
    C_STONE* r = C_STONE_MGR::init()->getSelectStoneFromNum();
    if (!r) return true;
    const eng::Size win = eng::Director::getInstance()->getWinSize();
    C_RUNE_SQUARE::Look look(&C_RUNE_TEXTS::olderBasicFormat, &C_RUNE_TEXTS::resetOptionFormat);
    look.nameNumber = r->eGrade + 1;
    look.cellAt = eng::Vec2(0.5f, 15);
    m_box.build(this, eng::Vec2(win.width / 2, win.height / 2 - 6), *r, look);
    m_box.getBox()->setName("stone_reset_box");
    m_pClose = m_box.addClose();
    C_POPUP_PARTS::onRelease(m_pClose, [this] { closeSelf(); });
    m_buttons = m_box.addConfirmAndCancel("TEXT_POP_ITEM_39", 204);
    // A caption of exactly 12 letters keeps its full width; the narrowing starts at 13.
    if (C_RUNE_TEXTS::letterCount(m_buttons.confirmCaption->getString()) > kLongCaption)
        m_buttons.confirmCaption->setScaleX(0.7f);
    m_buttons.confirm->addTouchEventListener(
        [this](eng::Ref* sender, eng::ui::TouchEventType t) { onBtnClickCallbackFnc(sender, t); });
    C_POPUP_PARTS::onRelease(m_buttons.cancel, [this] { closeSelf(); });
    setItemInfo();
    C_DATA_MANAGER::init()->setPopupAnimation(m_box.getBox());
    return true;
}

void PopupStoneReset::setItemInfo() {
    C_STONE* r = C_STONE_MGR::init()->getSelectStoneFromNum();
    if (!r) return;
    m_box.addColumns(*r);
    m_pCost = m_box.addBar(eng::Vec2(76, -32.5f), "03_Lobby_diamond.png", "TEXT_POP_ITEM_40", resetCost(r->eGrade),
                           eng::Color3B(255, 255, 255));
    eng::Label* note = C_ITEM_PANEL::label(C_DATA_MANAGER::init()->getTextData("TEXT_POP_ITEM_41"), 3,
                                           eng::Color3B(255, 255, 0));
    // The negative y puts the note just under the lower edge of the box, although it is the box's
    // child and moves with it.
    note->setPosition(m_box.size().width / 2, -5);
    m_box.getBox()->addChild(note);
}

void PopupStoneReset::closeSelf() {
    if (C_POPUP_MGR* pm = C_POPUP_MGR::getInstance()) pm->deletePopup(this);
}

void PopupStoneReset::onBtnClickCallbackFnc(eng::Ref* sender, eng::ui::TouchEventType type) {
    if (type == eng::ui::TouchEventType::ENDED) reportTagOf(sender);
}

// The same number the confirm button is given, so the opener handles both ways of confirming
// alike.
void PopupStoneReset::popCallback_Sell(eng::Ref* child) { answerConfirmation(child, 204); }
