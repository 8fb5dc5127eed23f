/*
 * Keeps the blocked-user rows of a scroll view in one shared list that holds a reference to each
 * row. Rows are created here, filled and added to the view by the caller, and then placed by
 * resetPosition, which has to be called again after rows come or go.
 */
#include "screens/chat/C_CHATTING_BLOCK_MGR.h"

#include <algorithm>

#include "engine/ui/ScrollView.h"
#include "engine/visuals/Scale9Sprite.h"
#include "screens/chat/C_Chatting_Block_Slot.h"

C_CHATTING_BLOCK_MGR* C_CHATTING_BLOCK_MGR::m_pInstance = nullptr;

C_CHATTING_BLOCK_MGR* C_CHATTING_BLOCK_MGR::init() {
    if (!m_pInstance) m_pInstance = new C_CHATTING_BLOCK_MGR();
    return m_pInstance;
}

// Returns null until init has run, and again after release.
C_CHATTING_BLOCK_MGR* C_CHATTING_BLOCK_MGR::getInstance() { return m_pInstance; }

void C_CHATTING_BLOCK_MGR::release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

C_CHATTING_BLOCK_MGR::~C_CHATTING_BLOCK_MGR() {
    for (C_Chatting_Block_Slot* s : m_slots)
        if (s) s->release();
}

C_Chatting_Block_Slot* C_CHATTING_BLOCK_MGR::createSlot() {
    C_Chatting_Block_Slot* s = C_Chatting_Block_Slot::create();
    if (!s) return nullptr;
    // This reference keeps the row alive before the caller has added it to a view.
    s->retain();
    m_slots.push_back(s);
    return s;
}

void C_CHATTING_BLOCK_MGR::deleteSlot(C_Chatting_Block_Slot* slot) {
    if (!slot) return;
    auto it = std::find(m_slots.begin(), m_slots.end(), slot);
    if (it == m_slots.end()) return;
    *it = nullptr;
    // Clears the selection so that it does not point at a released row.
    if (m_pSelectSlot == slot) m_pSelectSlot = nullptr;
    slot->removeAllChildrenWithCleanup(true);
    slot->removeFromParentAndCleanup(true);
    slot->release();
}

void C_CHATTING_BLOCK_MGR::deleteAll() {
    std::vector<C_Chatting_Block_Slot*> slots;
    // The list is emptied before any row is taken down, so code run by the removal sees no old
    // rows.
    slots.swap(m_slots);
    m_pSelectSlot = nullptr;
    for (C_Chatting_Block_Slot* s : slots) {
        if (!s) continue;
        s->removeAllChildrenWithCleanup(true);
        s->removeFromParentAndCleanup(true);
        s->release();
    }
}

void C_CHATTING_BLOCK_MGR::resetPosition() {
    if (!m_pScrollView || m_slots.empty()) return;
    const float w = m_pScrollView->getContentSize().width;
    // Empty entries count here: five entries give 294, eight give 392.
    const float t = m_slots.size() < 6 ? 294.0f : 49.0f * static_cast<float>(m_slots.size());
    m_pScrollView->setInnerContainerSize({w, t});
    int k = 0;
    for (C_Chatting_Block_Slot* s : m_slots) {
        if (!s) continue;
        const float c = s->getSlot() ? s->getSlot()->getContentSize().height : 0;
        // `k` counts live rows only, so gaps close up on screen. With t = 294 and rows 49 high,
        // the centres are 269.5, then 220.5.
        s->setPosition(w / 2 + 4, t - (c * static_cast<float>(k) + c / 2));
        ++k;
    }
}
