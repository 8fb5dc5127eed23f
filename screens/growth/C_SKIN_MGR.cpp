/*
 * Holds the single manager and passes each call on to the warrior's or the archer's cell list.
 * init must come before getInstance is used, which returns null until then and again after
 * release.
 */
#include "screens/growth/C_SKIN_MGR.h"

C_SKIN_MGR* C_SKIN_MGR::m_pSkinMgr = nullptr;

// A repeated call returns the existing manager with its lists intact.
C_SKIN_MGR* C_SKIN_MGR::init() {
    if (!m_pSkinMgr) m_pSkinMgr = new C_SKIN_MGR();
    return m_pSkinMgr;
}

C_SKIN_MGR* C_SKIN_MGR::getInstance() { return m_pSkinMgr; }

// Clearing the pointer lets a later init start with fresh lists.
void C_SKIN_MGR::release() {
    if (!m_pSkinMgr) return;
    m_pSkinMgr->m_warriorSlots.clear();
    m_pSkinMgr->m_archerSlots.clear();
    delete m_pSkinMgr;
    m_pSkinMgr = nullptr;
}

C_Skin_Warrior_Slot* C_SKIN_MGR::createWarriorSlot() { return m_warriorSlots.create(); }
C_Skin_Archer_Slot* C_SKIN_MGR::createArcherSlot() { return m_archerSlots.create(); }

void C_SKIN_MGR::selectSkinWarrior(int num) { m_warriorSlots.toggleOnly(num); }
void C_SKIN_MGR::selectSkinArcher(int num) { m_archerSlots.toggleOnly(num); }

void C_SKIN_MGR::deleteAll() {
    m_warriorSlots.removeAll();
    m_archerSlots.removeAll();
}

void C_SKIN_MGR::deleteWarriorSlot(C_Skin_Warrior_Slot* cell) { m_warriorSlots.remove(cell); }
void C_SKIN_MGR::deleteArcherSlot(C_Skin_Archer_Slot* cell) { m_archerSlots.remove(cell); }
