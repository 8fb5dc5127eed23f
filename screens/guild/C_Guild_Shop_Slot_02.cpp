/*
 * Builds a rune offer as group 1 of buildGuildOffer and words it by the state of event 3. setSlot
 * reads the flag once, so setExplain has to be called again when the event starts or ends while
 * the shop is shown.
 */
#include "screens/guild/C_Guild_Shop_Slot_02.h"

#include "engine/core/Log.h"
#include "engine/visuals/Label.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"

namespace {
constexpr int kRuneEvent = 3;
bool eventOn() { return C_DATA_MANAGER::init()->getEventInfo(kRuneEvent); }
std::string gachaText(int k) { return C_Shop_Slot_Frame::tx(eng::stringFormat("TEXT_POP_GACHA_%d", k)); }
std::string guildText(int k) { return C_Shop_Slot_Frame::tx(eng::stringFormat("TEXT_POP_GUILD_%d", k)); }
}  // namespace

C_Guild_Shop_Slot_02* C_Guild_Shop_Slot_02::create() { return eng::createWithInit<C_Guild_Shop_Slot_02>(); }

void C_Guild_Shop_Slot_02::setSlot(int n) {
    const bool ev = eventOn();
    // Index 1 reads description 162 during the event and 151 otherwise; setExplain uses the same
    // numbers and must change with this line.
    Look look = brandedLook("", gachaText(148 + n), gachaText(ev ? 161 + n : 150 + n), guildText(50), "");
    look.nameBar = gachaText(146 + n);
    buildGuildOffer(1, n, look, guildText(52 + n));
    const int lang = C_DATA_MANAGER::init()->getLangType();
    if (m_pTitleLabel && lang == 1) m_pTitleLabel->setScaleX(0.9f);
    // Language type 1 narrows the description to 0.75, types 2 and 3 to 0.7, and the rest keep
    // full width.
    if (m_pDescLabel) m_pDescLabel->setScaleX(lang == 1 ? 0.75f : lang == 2 || lang == 3 ? 0.7f : 1.0f);
    if (m_pIcon) {
        const eng::Size i = m_pIcon->getContentSize();
        m_pEventLabel = text(m_pIcon, tx(ev ? "TEXT_MAIN_336" : "TEXT_MAIN_315"), 2, {i.width / 2, i.height / 2 - 8},
                             eng::Color4B(0, 255, 0, 255));
        m_pEventLabel->setVisible(true);
    }
}

void C_Guild_Shop_Slot_02::setExplain() {
    const bool ev = eventOn();
    if (m_pDescLabel) m_pDescLabel->setString(gachaText(ev ? 161 + m_nSlotNum : 150 + m_nSlotNum));
    if (m_pEventLabel) m_pEventLabel->setString(tx(ev ? "TEXT_MAIN_336" : "TEXT_MAIN_315"));
}
