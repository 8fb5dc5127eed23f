#pragma once
// The material screen's cells (one per material in stock) and the material draw.
#include <vector>

#include "items/C_GROCERY.h"

namespace eng { class Node; namespace ui { class ScrollView; } }
class C_Grocery_Slot;

class C_GROCERY_MGR {
public:
    static C_GROCERY_MGR* init();
    static C_GROCERY_MGR* getInstance();
    static void release();
    int update1(float) { return 1; }
    int updateOnce() { return 1; }

    // Rebuilds the cells for materials 0..24 with stock above 0.
    void loadSlotAll(eng::Node* layer);
    C_Grocery_Slot* createSlot(int material, eng::Node* layer);
    // Entries, emptied ones included.
    int getSlotCount() const { return static_cast<int>(m_slots.size()); }
    // The n-th cell that is still there, counted from 0.
    C_Grocery_Slot* getSlot(int n) const;
    std::vector<C_Grocery_Slot*> getGrocerySlotArrary() const { return m_slots; }
    void removeSlot(C_Grocery_Slot* slot);
    void removeAll();
    void setGroceryScrollView(eng::ui::ScrollView* v) { m_pScroll = v; }
    // Columns of six cells from the top, 43 points apart.
    void resetGroceryPosition();
    // The material list keeps the order of material numbers; nothing asks for another order.
    void sortGrocerySlot() {}

    // One draw (kind 0 gold, 1 diamonds); rows with count 0 are drawn again, a bounded number of times.
    C_GROCERY* createGachaGrocery(int kind);
    void removeAllGachaGrocery();
    std::vector<C_GROCERY*> getGachaGroceryArrary() const { return m_draws; }
    void setSelectGroceryNum(int n) { m_nSelectNum = n; }
    C_GROCERY* getSelectGroceryFromNum() const;

    static constexpr int kMaxRedraws = 1000;

private:
    C_GROCERY_MGR() = default;
    static C_GROCERY_MGR* s_pInstance;
    std::vector<C_Grocery_Slot*> m_slots;
    eng::ui::ScrollView* m_pScroll = nullptr;
    std::vector<C_GROCERY*> m_draws;
    int m_nSelectNum = 0;
};
