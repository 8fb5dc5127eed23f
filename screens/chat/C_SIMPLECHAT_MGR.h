#pragma once
// The chat line toasts on screen while the chat window is hidden: a new one pushes the older
// ones to the right. The list holds a reference to each toast until it is removed.
#include <vector>

class C_SimpleChat_Slot;

class C_SIMPLECHAT_MGR {
public:
    static C_SIMPLECHAT_MGR* init();
    static C_SIMPLECHAT_MGR* getInstance();
    static void release();

    // Moves the bars of the toasts on screen 15 points right, then makes the next one.
    C_SimpleChat_Slot* createSlot();
    void deleteSlot(C_SimpleChat_Slot* slot);
    int getSlotListSize() const { return static_cast<int>(m_slots.size()); }
    const std::vector<C_SimpleChat_Slot*>& getSlotList() const { return m_slots; }

private:
    C_SIMPLECHAT_MGR() = default;
    static C_SIMPLECHAT_MGR* m_pInstance;
    std::vector<C_SimpleChat_Slot*> m_slots;
};
