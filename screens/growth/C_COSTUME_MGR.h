#pragma once
// The registry of the costume list cells: the skin cells and the paid-costume cells of the
// preparation screen's costume tabs, in creation order. It makes them, answers which is
// selected, moves the wear marker between them (one marker for both kinds, since one worn
// number serves both) and takes them all down. The cells belong to the scroll view they were
// added to; an entry empties itself when its cell is destroyed, so a restored save's deleteAll
// after the screen went touches nothing that is gone.
#include <list>

#include "engine/core/Ref.h"
#include "screens/growth/C_CELL_LIST.h"
#include "screens/growth/C_Costume_Purchase_Slot.h"
#include "screens/growth/C_Costume_Slot.h"

namespace eng { class Node; }

class C_COSTUME_MGR {
public:
    static C_COSTUME_MGR* init();
    static C_COSTUME_MGR* getInstance();
    // Forgets both lists (the cells stay where they are) and the registry.
    static void release();
    int update1(float) { return 1; }

    C_Costume_Slot* createSlot();
    C_Costume_Purchase_Slot* createSlotPurchase();
    // Entries, emptied ones included.
    int getListSize() const { return m_costume.size(); }
    int getListSizePurchase() const { return m_purchase.size(); }
    // Copies of the lists (null for an emptied entry).
    std::list<C_Costume_Slot*> getSlotArrary() const { return m_costume.copy(); }
    std::list<C_Costume_Purchase_Slot*> getSlotArraryPurchase() const { return m_purchase.copy(); }
    void setScrollView(eng::Node* view) { m_scrollView = view; }
    void setScrollViewPurchase(eng::Node* view) { m_scrollViewPurchase = view; }
    eng::Node* getScrollView() const { return m_scrollView.get(); }
    eng::Node* getScrollViewPurchase() const { return m_scrollViewPurchase.get(); }
    void setSelectSlot(C_Costume_Slot* cell) { m_selected = cell; }
    C_Costume_Slot* getSelectSlot() const { return m_selected.get(); }
    void setSelectSlot(C_Costume_Purchase_Slot* cell) { m_selectedPurchase = cell; }
    C_Costume_Purchase_Slot* getSelectSlotPurchase() const { return m_selectedPurchase.get(); }

    // The skin cell numbered n flips its mark, every other skin cell hides its mark and every
    // paid-costume cell its wear badge.
    void selectCostume(int n);
    // Every paid-costume cell shows its wear badge exactly when it is number n; every skin cell
    // hides its mark.
    void selectCostumePurchase(int n);
    // Takes one cell off the screen; its entry stays, empty, until deleteAll.
    void deleteSlot(C_Costume_Slot* cell);
    void deleteSlot(C_Costume_Purchase_Slot* cell);
    // Takes every cell of both lists off the screen and empties both lists; the scroll-view and
    // selected-cell memos stay.
    void deleteAll();

private:
    C_COSTUME_MGR() = default;
    static C_COSTUME_MGR* s_pInstance;
    C_CELL_LIST<C_Costume_Slot> m_costume;
    C_CELL_LIST<C_Costume_Purchase_Slot> m_purchase;
    eng::WeakHandle<eng::Node> m_scrollView, m_scrollViewPurchase;
    eng::WeakHandle<C_Costume_Slot> m_selected;
    eng::WeakHandle<C_Costume_Purchase_Slot> m_selectedPurchase;
};
