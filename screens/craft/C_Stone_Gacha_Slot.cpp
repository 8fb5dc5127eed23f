/*
 * Shows a rune offer whose subtitle and icon label depend on the rune event flag. setSlot() builds
 * the cell with the flag as it stands, and setExplain() reads the flag again and swaps the texts
 * in place. The two methods must therefore keep the same keys for the event and the normal case.
 */
#include "screens/craft/C_Stone_Gacha_Slot.h"

#include "core/C_TEXT_FORMAT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_PARTS.h"

namespace {
constexpr int kRuneEvent = 3;
bool eventOn() { return C_DATA_MANAGER::init()->getEventInfo(kRuneEvent); }
}  // namespace

C_Stone_Gacha_Slot* C_Stone_Gacha_Slot::create() { return eng::createWithInit<C_Stone_Gacha_Slot>(); }

void C_Stone_Gacha_Slot::setSlot(int n) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    // Read once, so the subtitle and the icon label below cannot disagree within one build.
    const bool ev = eventOn();
    buildOffer(n, offerLook("betting_stone.png", n + 148, ev ? n + 161 : n + 150, n + 146,
                            C_TEXT_FORMAT::format(key(n + 152), {dm->getStoneGachaPurchaseCount_Server(n)}), "popup_btn_on.png"));
    plainPrice(n + 154);
    // Kept in a member because setExplain() has to change this text when the event starts or ends.
    m_pIconLabel = iconLabel(tx(ev ? "TEXT_MAIN_336" : "TEXT_MAIN_315"));
    const int lang = dm->getLangType();
    const float title = lang == 1 ? 0.9f : lang == 2 ? 0.7f : lang == 3 ? 0.6f : 1.0f;
    const float sub = lang == 1 ? 0.75f : lang == 2 || lang == 3 ? 0.6f : 1.0f;
    if (m_pTitleLabel) m_pTitleLabel->setScaleX(title);
    if (m_pDescLabel) m_pDescLabel->setScaleX(sub);
    // Relative to the scale buildOffer() left, so repeating it on the same label would narrow the
    // text further.
    if (m_pValueLabel) m_pValueLabel->setScaleX(m_pValueLabel->getScaleX() - 0.22f);
    if (n == 1 && m_pIcon)
        if (eng::SkeletonNode* hot = C_POPUP_PARTS::aniIconMark("hot", "basic_01", 0.2f)) {
            const eng::Size i = m_pIcon->getContentSize();
            // The mark is a child of the icon, so the position is in the icon's own coordinates:
            // its centre, raised by 16.
            hot->setPosition(i.width / 2, i.height / 2 + 16);
            m_pIcon->addChild(hot, 100);
        }
}

void C_Stone_Gacha_Slot::setExplain() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    const bool ev = eventOn();
    const int n = m_nSlotNum;
    // For cell 1 this is key 162 during the event and key 151 otherwise.
    if (m_pDescLabel) m_pDescLabel->setString(key(ev ? n + 161 : n + 150));
    if (m_pIconLabel) m_pIconLabel->setString(tx(ev ? "TEXT_MAIN_336" : "TEXT_MAIN_315"));
    if (m_pValueLabel) m_pValueLabel->setString(C_TEXT_FORMAT::format(key(n + 152), {dm->getStoneGachaPurchaseCount_Server(n)}));
}

void C_Stone_Gacha_Slot::onAction() {
    const int need = m_nSlotNum == 0 ? 1 : m_nSlotNum == 1 ? 5 : 0;
    // Cell 0 needs 1 free rune place and uses key 115, cell 1 needs 5 and uses key 116; other
    // cells have no need set and stay quiet.
    if (need > 0 && freeRunePlaces() < need) toast(key(m_nSlotNum + 115), 9);
}
