#pragma once
// Keeps the skin cells of the character screen's skins tab, one list per hero, so the hub can
// drop them all when the last screen over it closes.
#include <vector>

namespace eng { class Node; }

class C_SKIN_MGR {
public:
    static C_SKIN_MGR* init();
    static C_SKIN_MGR* getInstance();
    static void release();

    // Takes every warrior and archer skin cell off the screen and empties both lists.
    void deleteAll();
    const std::vector<eng::Node*>& getWarriorSlots() const { return m_warriorSlots; }
    const std::vector<eng::Node*>& getArcherSlots() const { return m_archerSlots; }

private:
    C_SKIN_MGR() = default;
    static C_SKIN_MGR* m_pSkinMgr;
    std::vector<eng::Node*> m_warriorSlots;
    std::vector<eng::Node*> m_archerSlots;
};
