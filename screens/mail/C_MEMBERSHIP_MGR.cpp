/*
 * Creates the single manager on the first init and deletes it in release, after which init makes a
 * new one.
 */
#include "screens/mail/C_MEMBERSHIP_MGR.h"

C_MEMBERSHIP_MGR* C_MEMBERSHIP_MGR::m_pInstance = nullptr;

C_MEMBERSHIP_MGR* C_MEMBERSHIP_MGR::init() {
    if (!m_pInstance) m_pInstance = new C_MEMBERSHIP_MGR();
    return m_pInstance;
}

void C_MEMBERSHIP_MGR::release() {
    delete m_pInstance;
    m_pInstance = nullptr;
}
