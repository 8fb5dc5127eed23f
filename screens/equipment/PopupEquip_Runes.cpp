// The equipment screen's rune board: built only on request (nothing in the live flow opens it),
// hosted as the shared rune page.
#include "screens/equipment/C_RUNE_PAGE.h"
#include "screens/equipment/PopupEquip.h"
#include "state/C_DATA_MANAGER.h"

// The hooks capture this, so they must not outlive the screen. statsChanged recalculates before it
// prints, and sold stores the price first because setSellEffect pays out m_dPendingGold.
C_RUNE_PAGE::Hooks PopupEquip::runeHooks() {
    C_RUNE_PAGE::Hooks h;
    h.statsChanged = [this] {
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setStateAll(hero());
        update1stStats();
        update2ndStats();
    };
    h.sold = [this](double price) {
        m_dPendingGold = price;
        setSellEffect();
    };
    h.refreshText = [this] { setRefreshText(); };
    return h;
}

// Builds the page once; a second call does nothing. Until it has run, the calls passed on below do
// nothing either, and getCurrentStoneTab answers 0.
void PopupEquip::setStoneLayer() {
    if (m_pRunePage) return;
    m_pRunePage = C_RUNE_PAGE::create(this, "TEXT_POP_EQUIPMENT_", runeHooks());
    m_pRunePage->setPosition(0, 24);
    addChild(m_pRunePage);
}

void PopupEquip::setInventoryStone(int tab) {
    if (m_pRunePage) m_pRunePage->setInventoryStone(tab);
}
void PopupEquip::setEquipmentStone() {
    if (m_pRunePage) m_pRunePage->setEquipmentStone();
}
void PopupEquip::setTabStone(int tab) {
    if (m_pRunePage) m_pRunePage->setTabStone(tab);
}
int PopupEquip::getCurrentStoneTab() const { return m_pRunePage ? m_pRunePage->getTab() : 0; }
