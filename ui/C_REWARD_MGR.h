#pragma once
// The reward cells of the next reward popup, in the order they were made. The cells belong to
// the scene graph; the list only points at them and forgets them when they are deleted.
#include <vector>

#include "engine/core/Node.h"
class C_Reward_Slot;

class C_REWARD_MGR {
public:
    static C_REWARD_MGR* init();
    static C_REWARD_MGR* getInstance();
    static void release();

    // A new cell at the end of the list; the caller fills it with one of its setSlot forms.
    C_Reward_Slot* createSlot();
    void deleteSlot(C_Reward_Slot* slot);
    // Detaches every cell and empties the list (the reward popups call it when they close).
    void deleteAll();
    int getVectorSize() const { return static_cast<int>(m_slots.size()); }
    std::vector<C_Reward_Slot*> getSlotArrary() const { return m_slots; }
    void setPopupLayer(eng::Node* layer) { m_pPopupLayer.reset(layer); }
    eng::Node* getPopupLayer() const { return m_pPopupLayer.get(); }
    void setSelectSlot(C_Reward_Slot* s) { m_pSelect = s; }
    C_Reward_Slot* getSelectSlot() const { return m_pSelect; }
    bool update1(float) { return true; }

private:
    C_REWARD_MGR() = default;
    static C_REWARD_MGR* m_pMgr;
    std::vector<C_Reward_Slot*> m_slots;
    eng::WeakHandle<eng::Node> m_pPopupLayer;  // weak: the popup closes before the list goes
    C_Reward_Slot* m_pSelect = nullptr;
};
