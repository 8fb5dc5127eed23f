/*
 * Turns items into package slots and holds them in the list of one shared instance. getInstance
 * gives null until init has run, and again after release, which empties the list before it deletes
 * the instance.
 */
#include "items/C_PACKAGE_MGR.h"

#include "engine/ui/ImageView.h"
#include "screens/equipment/C_Package_Slot.h"

C_PACKAGE_MGR* C_PACKAGE_MGR::s_pInstance = nullptr;

C_PACKAGE_MGR* C_PACKAGE_MGR::init() {
    if (!s_pInstance) s_pInstance = new C_PACKAGE_MGR();
    return s_pInstance;
}
C_PACKAGE_MGR* C_PACKAGE_MGR::getInstance() { return s_pInstance; }
void C_PACKAGE_MGR::release() {
    if (s_pInstance) s_pInstance->removePackageAll();
    delete s_pInstance;
    s_pInstance = nullptr;
}

C_Package_Slot* C_PACKAGE_MGR::createPackageSlot(C_ITEM* item, eng::Node* layer) {
    if (!item) return nullptr;
    C_Package_Slot* s = C_Package_Slot::create();
    if (!s) return nullptr;
    s->setSlot(item, false);
    s->setBgLayer(layer);
    // This reference belongs to m_slots and keeps the slot alive without a parent;
    // removePackageAll gives it back.
    s->retain();
    m_slots.push_back(s);
    return s;
}

C_Package_Slot* C_PACKAGE_MGR::getPackageSlot(int index) const {
    return (index >= 0 && index < static_cast<int>(m_slots.size())) ? m_slots[index] : nullptr;
}

void C_PACKAGE_MGR::removePackageAll() {
    for (C_Package_Slot* s : m_slots) {
        if (!s) continue;
        if (s->getSlot()) s->getSlot()->setVisible(false);
        s->removeAllChildrenWithCleanup(true);
        s->removeFromParentAndCleanup(true);
        s->release();
    }
    m_slots.clear();
}
