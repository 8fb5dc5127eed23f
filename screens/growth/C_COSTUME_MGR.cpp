/*
 * Hands out costume cells from two lists and keeps one marker across both: each select call marks
 * within its own list and hides the marks of the other. getInstance gives null until init has made
 * the registry, and again after release.
 */
#include "screens/growth/C_COSTUME_MGR.h"

C_COSTUME_MGR* C_COSTUME_MGR::s_pInstance = nullptr;

C_COSTUME_MGR* C_COSTUME_MGR::init() {
    if (!s_pInstance) s_pInstance = new C_COSTUME_MGR();
    return s_pInstance;
}

C_COSTUME_MGR* C_COSTUME_MGR::getInstance() { return s_pInstance; }

void C_COSTUME_MGR::release() {
    if (!s_pInstance) return;
    s_pInstance->m_costume.clear();
    s_pInstance->m_purchase.clear();
    delete s_pInstance;
    s_pInstance = nullptr;
}

C_Costume_Slot* C_COSTUME_MGR::createSlot() { return m_costume.create(); }
C_Costume_Purchase_Slot* C_COSTUME_MGR::createSlotPurchase() { return m_purchase.create(); }

void C_COSTUME_MGR::selectCostume(int n) {
    // This flips the mark, so selecting the same number twice hides it again, while the
    // paid-costume call below leaves it shown.
    m_costume.toggleOnly(n);
    m_purchase.hideAll();
}

void C_COSTUME_MGR::selectCostumePurchase(int n) {
    m_purchase.showOnly(n);
    m_costume.hideAll();
}

void C_COSTUME_MGR::deleteSlot(C_Costume_Slot* cell) { m_costume.remove(cell); }
void C_COSTUME_MGR::deleteSlot(C_Costume_Purchase_Slot* cell) { m_purchase.remove(cell); }

void C_COSTUME_MGR::deleteAll() {
    m_costume.removeAll();
    m_purchase.removeAll();
}
