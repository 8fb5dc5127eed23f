/*
 * Builds an offer's look from its cell number, which is also the offset into its text keys, and
 * answers a press with a toast when places are short.
 */
#include "screens/craft/C_Gacha_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"

C_Gacha_Slot* C_Gacha_Slot::create() { return eng::createWithInit<C_Gacha_Slot>(); }

void C_Gacha_Slot::setSlot(int n) {
    const char* icon = n <= 1 ? "betting_weapon.png" : n <= 3 ? "betting_Armor.png" : "betting_clip.png";
    buildOffer(n, offerLook(icon, n + 15, n + 23, n + 7, C_TEXT_FORMAT::format(key(n + 31), {level() / 4}), "popup_btn_on.png"));
    plainPrice(n + 39);
}

void C_Gacha_Slot::setExplain() {
    if (m_pValueLabel)
        m_pValueLabel->setString(C_TEXT_FORMAT::format(key(m_nSlotNum + 31), {static_cast<int>(1 + level() * 0.2)}));
}

void C_Gacha_Slot::onAction() {
    // Even cells need 5 free places and odd ones 10, so cell 3 with 9 free shows the toast.
    if (freeItemPlaces() < (m_nSlotNum % 2 ? 10 : 5)) toast(key(45), 9);
}
