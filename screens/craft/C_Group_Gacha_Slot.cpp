/*
 * Shows an equipment group offer with its level range, purchase count and help button. setSlot()
 * builds everything once, and setExplain() later rewrites the two texts that depend on the hero's
 * level and the server's count. Text keys are fixed offsets from the cell number, so both methods
 * must use the same offsets.
 */
#include "screens/craft/C_Group_Gacha_Slot.h"

#include <algorithm>

#include "core/C_TEXT_FORMAT.h"
#include "engine/core/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
const char* const kIcons[4] = {"betting_clip.png", "betting_weapon.png", "betting_Armor.png", "betting_package.png"};
float subtitleScale() {
    const int lang = C_DATA_MANAGER::init()->getLangType();
    return lang == 1 ? 0.8f : lang == 2 || lang == 3 ? 0.7f : 1.0f;
}
}  // namespace

C_Group_Gacha_Slot* C_Group_Gacha_Slot::create() { return eng::createWithInit<C_Group_Gacha_Slot>(); }

// A quarter of the level, cut to a whole number and then clamped: level 60 gives 15 and so 25,
// level 120 gives 30, level 200 gives 50 and so 45.
int C_Group_Gacha_Slot::lowLevel(int level) { return std::clamp(static_cast<int>(level * 0.25), 25, 45); }

void C_Group_Gacha_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    Look look = offerLook(kIcons[std::clamp(n, 0, 3)], n + 129, 0, n + 127,
                          C_TEXT_FORMAT::format(key(n + 143), {dm->getEquipmentGachaPurchaseCount_Server(n)}),
                          "popup_btn_on.png");
    // The subtitle needs two numbers filled in, so the 0 passed as its key above is replaced here,
    // before buildOffer() reads the look.
    look.desc = C_TEXT_FORMAT::format(key(n + 131), {lowLevel(level()), 50});
    look.descColour = {100, 255, 100, 255};
    buildOffer(n, look);
    plainPrice(n + 133);
    iconLabel(tx("TEXT_MAIN_322"));
    if (m_pDescLabel) m_pDescLabel->setScaleX(subtitleScale());
    // Narrows the label relative to the scale buildOffer() left, so a further run on the same
    // label would narrow it again.
    if (m_pValueLabel) m_pValueLabel->setScaleX(m_pValueLabel->getScaleX() - 0.2f);
    // Cell 1 at level 120 gives 1 + 2 * 2 + 135 = 140; the key moves on by two for every 50
    // levels.
    m_nHelpKey = helpKey(n, level());
    const eng::Size s = rootSize();
    m_pHelp = C_Button::create("popup_button_q.png", "", "", eng::ui::TextureResType::PLIST);
    if (m_pHelp) {
        m_pHelp->setName("gacha_cell_help");
        m_pHelp->setScale(0.75f);
        m_pHelp->setPosition(s.width / 2 + 42, s.height / 2 + 12);
        C_POPUP_PARTS::onRelease(m_pHelp, [this] {
            C_DATA_MANAGER* d = C_DATA_MANAGER::init();
            const eng::Size win = eng::Director::getInstance()->getWinSize();
            d->setSimplePopup(d->getMainSceneLayer(), {win.width / 2, win.height / 2}, 200, 40, key(m_nHelpKey), 2.0f,
                              d->getFontSize()[2], 0);
        });
        m_pRoot->addChild(m_pHelp, 4);
    }
}

void C_Group_Gacha_Slot::setExplain() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    if (m_pDescLabel) m_pDescLabel->setString(C_TEXT_FORMAT::format(key(m_nSlotNum + 131), {lowLevel(level()), 50}));
    if (m_pValueLabel)
        m_pValueLabel->setString(C_TEXT_FORMAT::format(key(m_nSlotNum + 143), {dm->getEquipmentGachaPurchaseCount_Server(m_nSlotNum)}));
}

void C_Group_Gacha_Slot::onAction() {
    // Cells other than 0 and 1 get a need of 0 and never show the toast.
    const int need = m_nSlotNum == 0 ? 10 : m_nSlotNum == 1 ? 20 : 0;
    if (need > 0 && freeItemPlaces() < need) toast(key(45), 9);
}
