#include "screens/growth/C_COSTUME_MGR.h"

#include "engine/core/Node.h"

C_COSTUME_MGR* C_COSTUME_MGR::s_pInstance = nullptr;

C_COSTUME_MGR* C_COSTUME_MGR::init() {
    if (!s_pInstance) s_pInstance = new C_COSTUME_MGR();
    return s_pInstance;
}

C_COSTUME_MGR* C_COSTUME_MGR::getInstance() { return s_pInstance; }

void C_COSTUME_MGR::release() {
    if (!s_pInstance) return;
    for (auto* list : {&s_pInstance->m_costume, &s_pInstance->m_purchase})
        for (eng::Node* cell : *list) cell->release();
    delete s_pInstance;
    s_pInstance = nullptr;
}

void C_COSTUME_MGR::add(std::vector<eng::Node*>& list, eng::Node* cell) {
    if (!cell) return;
    cell->retain();
    list.push_back(cell);
}

void C_COSTUME_MGR::remove(std::vector<eng::Node*>& list) {
    for (eng::Node* cell : list) {
        cell->stopAllActions();
        cell->removeAllChildrenWithCleanup(true);
        cell->removeFromParentAndCleanup(true);
        cell->release();
    }
    list.clear();
}

void C_COSTUME_MGR::deleteAll() {
    remove(m_costume);
    remove(m_purchase);
}
