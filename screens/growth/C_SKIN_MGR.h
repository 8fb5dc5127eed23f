#pragma once
// Makes the skin cells of the character screen's skins tab and keeps them, one list per hero,
// so that one press can move the worn marker across a hero's cells and so that the screen's
// close (and the hub's back key) can take every cell down at once. The cells belong to the
// scroll view they sit in; an entry empties itself when its cell is destroyed.
#include <list>

#include "engine/core/Ref.h"
#include "screens/growth/C_CELL_LIST.h"
#include "screens/growth/C_Skin_Archer_Slot.h"
#include "screens/growth/C_Skin_Warrior_Slot.h"

namespace eng { class Node; }

class C_SKIN_MGR {
public:
    static C_SKIN_MGR* init();
    static C_SKIN_MGR* getInstance();
    // Forgets both lists (the cells stay where they are) and the manager.
    static void release();

    C_Skin_Warrior_Slot* createWarriorSlot();
    C_Skin_Archer_Slot* createArcherSlot();
    // The marker of the hero's cell showing skin `num` flips; every other cell's marker hides.
    void selectSkinWarrior(int num);
    void selectSkinArcher(int num);
    // Takes every cell of both lists off the screen and empties both lists.
    void deleteAll();
    // Takes one cell off the screen; its entry stays, empty. A cell not listed changes nothing.
    void deleteWarriorSlot(C_Skin_Warrior_Slot* cell);
    void deleteArcherSlot(C_Skin_Archer_Slot* cell);
    // Entries, emptied ones included.
    int getListSizeWarriorSlot() const { return m_warriorSlots.size(); }
    int getListSizeArcherSlot() const { return m_archerSlots.size(); }
    // Copies of the lists (null for an emptied entry).
    std::list<C_Skin_Warrior_Slot*> getWarriorSlotArrary() const { return m_warriorSlots.copy(); }
    std::list<C_Skin_Archer_Slot*> getArcherSlotArrary() const { return m_archerSlots.copy(); }

    // Plain memos of the screens; nothing reads the scroll views back.
    void setScrollView(eng::Node* view) { m_scrollView = view; }
    void setScrollViewPurchase(eng::Node* view) { m_scrollViewPurchase = view; }
    void setSelectWarriorSlot(C_Skin_Warrior_Slot* cell) { m_selectWarrior = cell; }
    C_Skin_Warrior_Slot* getSelectWarriorSlot() const { return m_selectWarrior.get(); }
    void setSelectArcherSlot(C_Skin_Archer_Slot* cell) { m_selectArcher = cell; }
    C_Skin_Archer_Slot* getSelectArcherSlot() const { return m_selectArcher.get(); }
    void update1(float) {}

private:
    C_SKIN_MGR() = default;
    static C_SKIN_MGR* m_pSkinMgr;
    C_CELL_LIST<C_Skin_Warrior_Slot> m_warriorSlots;
    C_CELL_LIST<C_Skin_Archer_Slot> m_archerSlots;
    eng::WeakHandle<eng::Node> m_scrollView, m_scrollViewPurchase;
    eng::WeakHandle<C_Skin_Warrior_Slot> m_selectWarrior;
    eng::WeakHandle<C_Skin_Archer_Slot> m_selectArcher;
};
