#pragma once
// A second keeper of package preview cells, one per equipment item of a package.
#include <vector>

namespace eng { class Node; }
class C_ITEM;
class C_Package_Slot;

class C_PACKAGE_MGR {
public:
    static C_PACKAGE_MGR* init();
    static C_PACKAGE_MGR* getInstance();
    static void release();
    int update1(float) { return 1; }
    int updateOnce() { return 1; }
    C_Package_Slot* createPackageSlot(C_ITEM* item, eng::Node* layer);
    C_Package_Slot* getPackageSlot(int index) const;
    void removePackageAll();
    int getPackageSlotCount() const { return static_cast<int>(m_slots.size()); }

private:
    C_PACKAGE_MGR() = default;
    static C_PACKAGE_MGR* s_pInstance;
    std::vector<C_Package_Slot*> m_slots;
};
