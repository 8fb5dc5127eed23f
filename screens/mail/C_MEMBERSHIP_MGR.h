#pragma once
// Keeps the membership-reward cells of the older mailbox. A removed cell leaves an empty entry
// that still counts, so the list keeps its height while the rest close up; rows stand 2 apart.
#include "screens/mail/C_MAIL_CELL_LIST.h"
#include "screens/mail/C_Membership_Slot.h"

class C_MEMBERSHIP_MGR : public C_MAIL_CELL_LIST<C_Membership_Slot> {
public:
    static C_MEMBERSHIP_MGR* init();
    static C_MEMBERSHIP_MGR* getInstance() { return m_pInstance; }
    static void release();
    void resetPosition() { layOut(); }

private:
    C_MEMBERSHIP_MGR() : C_MAIL_CELL_LIST({true, true, 2}) {}
    static C_MEMBERSHIP_MGR* m_pInstance;
};
