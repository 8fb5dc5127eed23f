/*
 * Fills an offer row for the equipment draw and guards its button. setSlot builds the row,
 * setExplain rewrites the info line for the hero's present level, and onAction only tests and
 * opens the confirmation, so no diamonds are taken here.
 */
#include "screens/craft/C_Dia_Gacha_Slot.h"

#include <algorithm>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "screens/craft/PopupGacha.h"
#include "state/C_DATA_MANAGER.h"

C_Dia_Gacha_Slot* C_Dia_Gacha_Slot::create() { return eng::createWithInit<C_Dia_Gacha_Slot>(); }

std::pair<int, int> C_Dia_Gacha_Slot::levelRange(int level) {
    // The range is a quarter of the level, one either way: level 60 gives 14 to 16. The limits
    // hold level 1 at 1 to 1 and level 200 at 43 to 45.
    const int lo = std::clamp(static_cast<int>(level * 0.25 - 1), 1, 43);
    const int hi = std::min(static_cast<int>(1 + level * 0.25), 45);
    return {lo, hi};
}

void C_Dia_Gacha_Slot::setSlot(int n) {
    const auto [lo, hi] = levelRange(level());
    buildOffer(n, offerLook(n == 1 ? "betting_package.png" : "betting_Armor.png", n + 110, n + 111, n + 109,
                            C_TEXT_FORMAT::format(key(n + 112), {lo, hi}), "popup_btn_on_blue.png"));
    diamondPrice(n + 113);
}

void C_Dia_Gacha_Slot::setExplain() {
    const auto [lo, hi] = levelRange(level());
    if (m_pValueLabel) m_pValueLabel->setString(C_TEXT_FORMAT::format(key(m_nSlotNum + 112), {lo, hi}));
}

void C_Dia_Gacha_Slot::onAction() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (dm->getDia() < kPrice) {
        toast(tx("TEXT_MAIN_43"), 8);
        return;
    }
    if (freeItemPlaces() < kRoom) {
        toast(key(45), 9);
        return;
    }
    PopupGacha::openDrawConfirm(getLayer(), "TEXT_MAIN_248", "TEXT_MAIN_249", kConfirmTag);
}
