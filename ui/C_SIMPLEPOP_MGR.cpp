/*
 * Creates, lists and takes down two kinds of toast through one shared instance that exists between
 * init and release. Each create call retains the new toast before listing it; each delete path
 * first takes the toast off its list, then detaches it and gives that reference back. Adding a new
 * toast to a layer is left to the caller.
 */
#include "ui/C_SIMPLEPOP_MGR.h"

#include <algorithm>

#include "engine/visuals/Sprite.h"
#include "ui/C_SimpleItem_Slot.h"
#include "ui/C_SimplePop_Slot.h"

C_SIMPLEPOP_MGR* C_SIMPLEPOP_MGR::m_pSlotMgr = nullptr;

C_SIMPLEPOP_MGR* C_SIMPLEPOP_MGR::init() {
    if (!m_pSlotMgr) m_pSlotMgr = new C_SIMPLEPOP_MGR();
    return m_pSlotMgr;
}

C_SIMPLEPOP_MGR* C_SIMPLEPOP_MGR::getInstance() { return m_pSlotMgr; }

// Gives back the lists' references without detaching the toasts, so one still on a layer lives on
// through its parent. getInstance returns null afterwards until init runs again.
void C_SIMPLEPOP_MGR::release() {
    if (m_pSlotMgr) {
        for (C_SimplePop_Slot* s : m_pSlotMgr->m_slots) s->release();
        for (C_SimpleItem_Slot* s : m_pSlotMgr->m_itemSlots) s->release();
    }
    delete m_pSlotMgr;
    m_pSlotMgr = nullptr;
}

namespace {

// Children first, then the toast itself; then the list lets go of it.
void dropToast(eng::Node* toast, bool stop) {
    if (stop) {
        toast->stopAllActions();
        toast->unscheduleAllCallbacks();
    }
    toast->removeAllChildrenWithCleanup(true);
    toast->removeFromParentAndCleanup(true);
    toast->release();
}

template <class T> void dropAll(std::vector<T*>& list, bool stop) {
    // The member list is emptied before the first toast goes down, so code run by a toast's
    // cleanup finds nothing here to drop a second time.
    std::vector<T*> gone;
    gone.swap(list);
    for (T* t : gone) dropToast(t, stop);
}

template <class T> bool eraseFirst(std::vector<T*>& list, T* t) {
    auto it = std::find(list.begin(), list.end(), t);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

C_SimplePop_Slot* C_SIMPLEPOP_MGR::createSlot() {
    dropAll(m_slots, false);
    C_SimplePop_Slot* slot = C_SimplePop_Slot::create();
    if (slot) {
        slot->retain();
        m_slots.push_back(slot);
    }
    return slot;
}

// The pointer is only compared until it is found in the list, so a null or unlisted slot is
// ignored and not released twice.
void C_SIMPLEPOP_MGR::deleteSlot(C_SimplePop_Slot* slot) {
    if (!slot || !eraseFirst(m_slots, slot)) return;
    dropToast(slot, false);
}

void C_SIMPLEPOP_MGR::deleteAllSlot() { dropAll(m_slots, false); }

void C_SIMPLEPOP_MGR::resetSlotPosition() {
    for (C_SimplePop_Slot* s : m_slots)
        if (eng::Sprite* bar = s->getSlotBg()) bar->setPositionY(bar->getPositionY() + 30);
}

C_SimpleItem_Slot* C_SIMPLEPOP_MGR::createItemSlot() {
    // Shifting before the new toast is listed leaves the newcomer at its own height: with three
    // listed, the oldest has moved 40 points and the middle one 20.
    resetItemSlotPosition();
    C_SimpleItem_Slot* slot = C_SimpleItem_Slot::create();
    if (slot) {
        slot->retain();
        m_itemSlots.push_back(slot);
    }
    return slot;
}

void C_SIMPLEPOP_MGR::deleteItemSlot(C_SimpleItem_Slot* slot) {
    if (!slot || !eraseFirst(m_itemSlots, slot)) return;
    dropToast(slot, false);
}

void C_SIMPLEPOP_MGR::deleteAllItemSlot() { dropAll(m_itemSlots, true); }

void C_SIMPLEPOP_MGR::resetItemSlotPosition() {
    for (C_SimpleItem_Slot* s : m_itemSlots)
        if (eng::Sprite* bar = s->getSlotBg()) bar->setPositionY(bar->getPositionY() - 20);
}
