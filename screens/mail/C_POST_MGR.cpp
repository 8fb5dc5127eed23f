/*
 * Holds the single gift-mail manager and clears the new-mail flag once nothing is left to lay out.
 */
#include "screens/mail/C_POST_MGR.h"

#include "state/C_DATA_MANAGER.h"

C_POST_MGR* C_POST_MGR::m_pInstance = nullptr;

C_POST_MGR* C_POST_MGR::init() {
    if (!m_pInstance) m_pInstance = new C_POST_MGR();
    return m_pInstance;
}

void C_POST_MGR::release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}

void C_POST_MGR::resetPosition() {
    if (layOut()) return;
    // getInstance avoids creating the data manager just to clear a flag.
    if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) dm->setIsPost(false);
}
