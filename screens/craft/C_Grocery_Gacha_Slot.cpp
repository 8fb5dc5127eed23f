/*
 * Lays out a material offer from its cell number; setSlot() builds it, setExplain() rewrites only
 * the level range, and a press checks the free rune places.
 */
#include "screens/craft/C_Grocery_Gacha_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

C_Grocery_Gacha_Slot* C_Grocery_Gacha_Slot::create() { return eng::createWithInit<C_Grocery_Gacha_Slot>(); }

std::string C_Grocery_Gacha_Slot::infoText() const {
    const int q = static_cast<int>(level() * 0.25);
    // Level 50 gives q = 12 and so the range 11 to 13.
    return C_TEXT_FORMAT::format(key(m_nSlotNum + 123), {q - 1, q + 1});
}

void C_Grocery_Gacha_Slot::setSlot(int n) {
    // infoText() picks its key by m_nSlotNum and runs before buildOffer() is entered, so the
    // number has to be stored first.
    m_nSlotNum = n;
    buildOffer(n, offerLook("betting_stone.png", n + 119, n + 143, n + 117, infoText(), "popup_btn_on.png"));
    plainPrice(n + 125);
    iconLabel(tx("TEXT_MAIN_315"));
    if (m_pDescLabel && C_DATA_MANAGER::init()->getLangType() == 1) m_pDescLabel->setScaleX(0.8f);
    if (m_pValueLabel) m_pValueLabel->setScaleX(0.9f);
}

void C_Grocery_Gacha_Slot::setExplain() {
    if (m_pValueLabel) m_pValueLabel->setString(infoText());
}

void C_Grocery_Gacha_Slot::onAction() {
    const int need = m_nSlotNum == 0 ? 2 : m_nSlotNum == 1 ? 5 : 0;
    if (need > 0 && freeRunePlaces() < need) toast(key(m_nSlotNum == 0 ? 115 : m_nSlotNum + 116), 9);
}
