#pragma once
// Keeps the toasts on screen and their stacking rules: one message toast at a time, item toasts
// stacked downward. Each toast is a node of the layer it was shown on and removes itself when
// its animation ends; the lists hold a reference until then, so a toast that never got a layer
// (or lost it with its scene) stays listed, harmless, until the manager clears it.
#include <vector>

class C_SimplePop_Slot;
class C_SimpleItem_Slot;

class C_SIMPLEPOP_MGR {
public:
    static C_SIMPLEPOP_MGR* init();
    static C_SIMPLEPOP_MGR* getInstance();
    static void release();

    // Removes the message toast on screen and makes the next one (the caller calls setSlot).
    C_SimplePop_Slot* createSlot();
    void deleteSlot(C_SimplePop_Slot* slot);
    void deleteAllSlot();
    // Moves the bar of every message toast 30 points up.
    void resetSlotPosition();
    int getSlotListSize() const { return static_cast<int>(m_slots.size()); }
    const std::vector<C_SimplePop_Slot*>& getSlotList() const { return m_slots; }

    // Moves the older item toasts 20 points down and makes the next one.
    C_SimpleItem_Slot* createItemSlot();
    void deleteItemSlot(C_SimpleItem_Slot* slot);
    // Also stops their actions and timers (battle scenes call it when they start and end).
    void deleteAllItemSlot();
    void resetItemSlotPosition();
    int getItemSlotListSize() const { return static_cast<int>(m_itemSlots.size()); }
    const std::vector<C_SimpleItem_Slot*>& getItemSlotList() const { return m_itemSlots; }

private:
    C_SIMPLEPOP_MGR() = default;
    static C_SIMPLEPOP_MGR* m_pSlotMgr;
    std::vector<C_SimplePop_Slot*> m_slots;
    std::vector<C_SimpleItem_Slot*> m_itemSlots;
};
