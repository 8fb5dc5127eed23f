/*
 * Keeps one shared list of reward cells, each held by an extra reference from createSlot until
 * deleteSlot or deleteAll gives it back. getInstance returns null until init has run and again
 * after release, which empties the list before destroying it.
 */
#include "ui/C_REWARD_MGR.h"

#include <algorithm>

#include "ui/C_Reward_Slot.h"

C_REWARD_MGR* C_REWARD_MGR::m_pMgr = nullptr;

C_REWARD_MGR* C_REWARD_MGR::init() {
    if (!m_pMgr) m_pMgr = new C_REWARD_MGR();
    return m_pMgr;
}
C_REWARD_MGR* C_REWARD_MGR::getInstance() { return m_pMgr; }
void C_REWARD_MGR::release() {
    if (m_pMgr) m_pMgr->deleteAll();
    delete m_pMgr;
    m_pMgr = nullptr;
}

C_Reward_Slot* C_REWARD_MGR::createSlot() {
    C_Reward_Slot* s = C_Reward_Slot::create();
    if (!s) return nullptr;
    // Kept alive while listed even before a popup adds it to the scene.
    s->retain();
    m_slots.push_back(s);
    return s;
}

void C_REWARD_MGR::deleteSlot(C_Reward_Slot* slot) {
    auto it = std::find(m_slots.begin(), m_slots.end(), slot);
    // A pointer that is not listed is left untouched, so its reference cannot be given back twice.
    if (it == m_slots.end()) return;
    slot->removeAllChildren();
    slot->removeFromParent();
    m_slots.erase(it);
    if (m_pSelect == slot) m_pSelect = nullptr;
    // Last, because this may be the reference that keeps the slot alive once it has left its
    // parent.
    slot->release();
}

void C_REWARD_MGR::deleteAll() {
    for (C_Reward_Slot* s : m_slots) {
        s->removeAllChildrenWithCleanup(true);
        s->removeFromParent();
        s->release();
    }
    m_slots.clear();
    m_pSelect = nullptr;
}
