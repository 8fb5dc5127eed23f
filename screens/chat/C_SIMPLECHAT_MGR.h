#pragma once
// The chat line toasts on screen while the chat window is hidden. The chat window clears the
// list before each new toast, so one is on screen at a time. The list holds a reference to each
// toast until it is removed; the toasts' nodes belong to the layer they were set on.
#include <vector>

class C_SimpleChat_Slot;

class C_SIMPLECHAT_MGR {
public:
    static C_SIMPLECHAT_MGR* init();
    static C_SIMPLECHAT_MGR* getInstance();
    static void release();

    // Moves the bars of the toasts on screen 15 points right, then makes the next one.
    C_SimpleChat_Slot* createSlot();
    // Moves the bar of every listed toast that has one 15 points right.
    void resetSlotPosition();
    // A toast whose animation ended; one not listed is ignored.
    void deleteSlot(C_SimpleChat_Slot* slot);
    // Takes every toast off at once, its pending animation and self-removal included.
    void deleteAllSlot();
    int getSlotListSize() const { return static_cast<int>(m_slots.size()); }
    const std::vector<C_SimpleChat_Slot*>& getSlotList() const { return m_slots; }

private:
    C_SIMPLECHAT_MGR() = default;
    static C_SIMPLECHAT_MGR* m_pInstance;
    std::vector<C_SimpleChat_Slot*> m_slots;
};
