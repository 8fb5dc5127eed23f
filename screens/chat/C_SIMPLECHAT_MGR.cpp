/*
 * Keeps a retained list of toasts behind a single lazily created instance. init creates that
 * instance, while getInstance may return null before the first init or after release. createSlot
 * pairs each list entry with one retain, and every path that drops an entry gives that reference
 * back.
 */
#include "screens/chat/C_SIMPLECHAT_MGR.h"

#include <algorithm>

#include "engine/visuals/Sprite.h"
#include "ui/C_SimpleChat_Slot.h"

C_SIMPLECHAT_MGR* C_SIMPLECHAT_MGR::m_pInstance = nullptr;

C_SIMPLECHAT_MGR* C_SIMPLECHAT_MGR::init() {
    if (!m_pInstance) m_pInstance = new C_SIMPLECHAT_MGR();
    return m_pInstance;
}

C_SIMPLECHAT_MGR* C_SIMPLECHAT_MGR::getInstance() { return m_pInstance; }

void C_SIMPLECHAT_MGR::release() {
    if (m_pInstance)
        for (C_SimpleChat_Slot* s : m_pInstance->m_slots) s->release();
    delete m_pInstance;
    m_pInstance = nullptr;
}

void C_SIMPLECHAT_MGR::resetSlotPosition() {
    for (C_SimpleChat_Slot* s : m_slots)
        if (s)
            if (eng::Sprite* bar = s->getSlotBg()) bar->setPositionX(bar->getPositionX() + 15);
}

C_SimpleChat_Slot* C_SIMPLECHAT_MGR::createSlot() {
    // Shifting comes first so that only the older toasts move, not the one about to be made.
    resetSlotPosition();
    C_SimpleChat_Slot* slot = C_SimpleChat_Slot::create();
    if (slot) {
        slot->retain();
        m_slots.push_back(slot);
    }
    return slot;
}

void C_SIMPLECHAT_MGR::deleteSlot(C_SimpleChat_Slot* slot) {
    auto it = std::find(m_slots.begin(), m_slots.end(), slot);
    if (!slot || it == m_slots.end()) return;
    // Unlisted before its nodes go, so a repeated call for the same toast finds nothing. The
    // list's reference keeps it alive until release.
    m_slots.erase(it);
    slot->removeAllChildrenWithCleanup(true);
    slot->removeFromParentAndCleanup(true);
    slot->release();
}

void C_SIMPLECHAT_MGR::deleteAllSlot() {
    std::vector<C_SimpleChat_Slot*> slots;
    // Swapping empties m_slots up front, so nothing triggered during the removals can disturb this
    // loop.
    slots.swap(m_slots);
    for (C_SimpleChat_Slot* s : slots) {
        if (!s) continue;
        s->stopAllActions();
        s->unscheduleAllCallbacks();
        // Cleanup stops the bar's exit animation too, so its removal never comes back here.
        s->removeAllChildrenWithCleanup(true);
        s->removeFromParentAndCleanup(true);
        s->release();
    }
}
