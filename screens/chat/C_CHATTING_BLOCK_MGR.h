#pragma once
// A list manager for blocked-user rows in a scroll view: it makes the rows, lays them out from
// the top and takes them off again. Deleting one row leaves an empty entry, so row numbers stay.
#include <vector>

namespace eng::ui { class ScrollView; }
class C_Chatting_Block_Slot;

class C_CHATTING_BLOCK_MGR {
public:
    static C_CHATTING_BLOCK_MGR* init();
    static C_CHATTING_BLOCK_MGR* getInstance();
    static void release();

    // A new row, appended (the caller fills it and adds it to the view).
    C_Chatting_Block_Slot* createSlot();
    // Takes the row off its parent and leaves an empty entry in its place; an unknown row is ignored.
    void deleteSlot(C_Chatting_Block_Slot* slot);
    // Takes every row off and empties the list.
    void deleteAll();
    // Entries, empty ones included.
    int getListSize() const { return static_cast<int>(m_slots.size()); }
    std::vector<C_Chatting_Block_Slot*> getSlotArrary() const { return m_slots; }

    void setScrollView(eng::ui::ScrollView* view) { m_pScrollView = view; }
    eng::ui::ScrollView* getScrollView() const { return m_pScrollView; }
    void setSelectSlot(C_Chatting_Block_Slot* slot) { m_pSelectSlot = slot; }
    C_Chatting_Block_Slot* getSelectSlot() const { return m_pSelectSlot; }

    bool update1(float) { return true; }
    // Inner height 294 for fewer than six entries, else 49 per entry; rows from the top, centred.
    void resetPosition();

private:
    C_CHATTING_BLOCK_MGR() = default;
    ~C_CHATTING_BLOCK_MGR();
    static C_CHATTING_BLOCK_MGR* m_pInstance;
    std::vector<C_Chatting_Block_Slot*> m_slots;  // each retained until deleted
    eng::ui::ScrollView* m_pScrollView = nullptr;
    C_Chatting_Block_Slot* m_pSelectSlot = nullptr;
};
