#pragma once
// The registry of the costume list cells: the costume cells and the paid-costume cells, in
// creation order. Cells belong to the scroll view they were added to; the registry holds a
// reference to each, so a cell whose screen already closed is still safe to remove. A restored
// save removes them all before the hub is rebuilt.
#include <vector>

namespace eng { class Node; }

class C_COSTUME_MGR {
public:
    static C_COSTUME_MGR* init();
    static C_COSTUME_MGR* getInstance();
    // Frees the lists and their references, leaving the cells where they are.
    static void release();

    // Registers a cell the costume screens made (the paid list for bought costumes).
    void addSlot(eng::Node* cell) { add(m_costume, cell); }
    void addSlotPurchase(eng::Node* cell) { add(m_purchase, cell); }
    int getListSize() const { return static_cast<int>(m_costume.size()); }
    int getListSizePurchase() const { return static_cast<int>(m_purchase.size()); }

    // Stops, empties and detaches every cell of both lists, then clears both lists.
    void deleteAll();

private:
    C_COSTUME_MGR() = default;
    static void add(std::vector<eng::Node*>& list, eng::Node* cell);
    static void remove(std::vector<eng::Node*>& list);

    static C_COSTUME_MGR* s_pInstance;
    std::vector<eng::Node*> m_costume, m_purchase;
};
