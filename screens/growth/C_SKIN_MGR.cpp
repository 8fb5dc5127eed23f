#include "screens/growth/C_SKIN_MGR.h"

#include "engine/core/Node.h"

C_SKIN_MGR* C_SKIN_MGR::m_pSkinMgr = nullptr;

C_SKIN_MGR* C_SKIN_MGR::init() {
    if (!m_pSkinMgr) m_pSkinMgr = new C_SKIN_MGR();
    return m_pSkinMgr;
}

C_SKIN_MGR* C_SKIN_MGR::getInstance() { return m_pSkinMgr; }

void C_SKIN_MGR::release() {
    delete m_pSkinMgr;
    m_pSkinMgr = nullptr;
}

void C_SKIN_MGR::deleteAll() {
    for (auto* list : {&m_warriorSlots, &m_archerSlots}) {
        for (eng::Node* slot : *list)
            if (slot) slot->removeFromParent();
        list->clear();
    }
}
