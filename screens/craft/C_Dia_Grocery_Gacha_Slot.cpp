/*
 * Fills an offer row for the material draw, which asks for rune places instead of item places.
 * setSlot and setExplain write the info line from the same key number, slot + 159, and onAction
 * ends at the confirmation without spending anything.
 */
#include "screens/craft/C_Dia_Grocery_Gacha_Slot.h"

#include <algorithm>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "screens/craft/PopupGacha.h"
#include "state/C_DATA_MANAGER.h"

C_Dia_Grocery_Gacha_Slot* C_Dia_Grocery_Gacha_Slot::create() { return eng::createWithInit<C_Dia_Grocery_Gacha_Slot>(); }

std::pair<int, int> C_Dia_Grocery_Gacha_Slot::levelRange(int level) {
    // Both ends stop at 42, so level 100 gives 24 to 26, but from level 172 on the range is 42 to
    // 42.
    return {std::clamp(static_cast<int>(level * 0.25 - 1), 1, 42), std::min(static_cast<int>(1 + level * 0.25), 42)};
}

void C_Dia_Grocery_Gacha_Slot::setSlot(int n) {
    const auto [lo, hi] = levelRange(level());
    buildOffer(n, offerLook("betting_stone.png", n + 157, n + 158, n + 156, C_TEXT_FORMAT::format(key(n + 159), {lo, hi}),
                            "popup_btn_on_blue.png"));
    diamondPrice(n + 160);
}

void C_Dia_Grocery_Gacha_Slot::setExplain() {
    const auto [lo, hi] = levelRange(level());
    if (m_pValueLabel) m_pValueLabel->setString(C_TEXT_FORMAT::format(key(m_nSlotNum + 159), {lo, hi}));
}

void C_Dia_Grocery_Gacha_Slot::onAction() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getDia() < kPrice) {
        toast(tx("TEXT_MAIN_43"), 8);
        return;
    }
    if (freeRunePlaces() < kRoom) {
        toast(key(m_nSlotNum + 115), 9);
        return;
    }
    PopupGacha::openDrawConfirm(getLayer(), "TEXT_MAIN_324", "TEXT_MAIN_325", kConfirmTag);
}
