#pragma once
// Keeps the gift-mail cells of the open mailbox, so the server client's claim replies can remove
// the claimed cell and lay the rest out again. The last cell's removal puts the mail badge out.
#include "screens/mail/C_MAIL_CELL_LIST.h"
#include "screens/mail/C_Post_Slot.h"

class C_POST_MGR : public C_MAIL_CELL_LIST<C_Post_Slot> {
public:
    static C_POST_MGR* init();
    static C_POST_MGR* getInstance() { return m_pInstance; }
    static void release();
    // Lays the cells out again; with no view or no cell the new-mail flag goes off.
    void resetPosition();

private:
    C_POST_MGR() : C_MAIL_CELL_LIST({false, false, 0}) {}
    static C_POST_MGR* m_pInstance;
};
