/*
 * Plays the package box as a chain of callbacks: the intro leads to opening the box, the opened
 * box lays out the frames and flies in the cells, and the last cell opens its detail. Positions,
 * delays and the index of the last cell are all read from m_bFlag, so it must not change once the
 * layout has begun.
 */
#include "screens/shop/PopupPackageAni.h"

#include "engine/actions/Actions.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"
#include "screens/equipment/C_Inventory_Slot.h"

PopupPackageAni* PopupPackageAni::create() { return eng::createWithInit<PopupPackageAni>(); }

std::string PopupPackageAni::boxColour(int box) {
    if (box == 0) return "gold";
    if (box == 1) return "silver";
    return "";
}

bool PopupPackageAni::onInit() {
    buildBase();
    setPackageIntro();
    return true;
}

void PopupPackageAni::setPackageIntro() {
    // The intro passes box 0, so this path opens the gold box.
    runIntro([this] { setPackageAni(0); });
}

void PopupPackageAni::setPackageAni(int box) {
    const std::string colour = boxColour(box);
    // Box 1 gives open_silver and idle_silver; a box without a colour passes no bare prefix.
    openBox(colour.empty() ? "" : "open_" + colour, colour.empty() ? "" : "idle_" + colour,
            [this] { setPackageInventory(); });
}

void PopupPackageAni::setPackageAni_Idle(int box) {
    if (m_pBox && !boxColour(box).empty()) m_pBox->setAnimation(1, "idle_" + boxColour(box), true);
}

void PopupPackageAni::setPackageInventory() {
    const float w = m_winSize.width, h = m_winSize.height;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 6; ++j) {
            if (m_bFlag)
                addFrame({w / 2 - 100 + 40 * j, h / 2 - 70 - 40 * i}, 1.0f);
            else
                addFrame({w / 2 - 90 + 46 * j, h / 2 - 70 - 46 * i}, 1.1f);
        }
    // Only the places that hold a result fly in (none are filled by this box itself).
    const int places = m_bFlag ? 12 : 1;
    // Bounded by the cells as well as the places, so with no cells nothing flies and neither slot
    // callback runs.
    for (int m = 0; m < places && m < static_cast<int>(m_cells.size()); ++m) {
        // Cells start one pitch apart and the twelfth waits longer: cell 3 starts at 3 *
        // kCellPitch, cell 11 at 11 * kCellPitch + kLastCellLate.
        const float delay = m_bFlag ? kCellPitch * m + (m == 11 ? kLastCellLate : 0) : 0;
        flyCell(m, delay, m_frames[static_cast<size_t>(m)]->getPosition(), [this](int k) { setSlotVisible(k); },
                [this](int k) { setSlotEffect(k); });
    }
    // The close button has its own timer instead of following the last cell, so it comes even when
    // no cell flies.
    runAction(eng::Sequence::create(eng::DelayTime::create(m_bFlag ? 3.5f : 0.8f),
                                    eng::CallFunc::create([this] { setCloseBtn(); })));
}

void PopupPackageAni::setSlotVisible(int i) {
    if (i < static_cast<int>(m_cells.size())) m_cells[static_cast<size_t>(i)]->setVisible(true);
}

void PopupPackageAni::setSlotEffect(int m) {
    if (m >= static_cast<int>(m_cells.size())) return;
    m_cells[static_cast<size_t>(m)]->setEquipEffect(0);
    // Only the last place goes on to the detail: index 11 with the flag set, index 0 without it.
    if (m != (m_bFlag ? 11 : 0)) return;
    runAction(eng::Sequence::create(eng::DelayTime::create(0.2f), eng::CallFunc::create([this, m] { setDescriptionPop(m); })));
}

void PopupPackageAni::setDescriptionPop(int m) {
    if (m < static_cast<int>(m_cells.size())) openDetail(m);
}

void PopupPackageAni::setCloseBtn() {
    if (!m_pClose) addCloseButtonLater(0, -170);
}
