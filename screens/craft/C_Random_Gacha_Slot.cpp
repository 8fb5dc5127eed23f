/*
 * Shows a random-box offer with a level range taken from the hero's level. setSlot() builds the
 * cell, setExplain() works the range out again, and a press compares the free places with the size
 * of the draw.
 */
#include "screens/craft/C_Random_Gacha_Slot.h"

#include <algorithm>

#include "core/C_TEXT_FORMAT.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"

namespace {
const char* const kIcons[4] = {"betting_clip.png", "betting_Armor.png", "betting_weapon.png", "betting_package.png"};
}

C_Random_Gacha_Slot* C_Random_Gacha_Slot::create() { return eng::createWithInit<C_Random_Gacha_Slot>(); }

std::pair<int, int> C_Random_Gacha_Slot::levelRange(int level) {
    // The lower end is kept as it is, -1 at the first levels.
    const int q = static_cast<int>(level * 0.25);
    // The lower end stops at 42 while the upper one keeps rising: level 100 gives 24 to 26, level
    // 200 gives 42 to 51.
    return {q < 43 ? q - 1 : 42, q + 1};
}

void C_Random_Gacha_Slot::setSlot(int n) {
    const auto [lo, hi] = levelRange(level());
    buildOffer(n, offerLook(kIcons[std::clamp(n, 0, 3)], n + 93, n + 97, n + 89, C_TEXT_FORMAT::format(key(n + 101), {lo, hi}),
                            "popup_btn_on.png"));
    plainPrice(n + 105);
    const int lang = C_DATA_MANAGER::init()->getLangType();
    if (m_pDescLabel && (lang >= 1 && lang <= 3)) m_pDescLabel->setScaleX(lang == 1 ? 0.8f : 0.7f);
}

void C_Random_Gacha_Slot::setExplain() {
    const auto [lo, hi] = levelRange(level());
    if (m_pValueLabel) m_pValueLabel->setString(C_TEXT_FORMAT::format(key(m_nSlotNum + 101), {lo, hi}));
}

void C_Random_Gacha_Slot::onAction() {
    // The need grows by 5 a cell, so cell 2 needs 15 places; numbers outside 0 to 3 are not
    // checked.
    if (m_nSlotNum >= 0 && m_nSlotNum <= 3 && freeItemPlaces() < 5 * (m_nSlotNum + 1)) toast(key(45), 9);
}
