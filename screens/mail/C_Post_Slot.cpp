#include "screens/mail/C_Post_Slot.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MAIL_ROW.h"
#include "screens/mail/C_POST_MGR.h"

C_Post_Slot* C_Post_Slot::create() { return eng::createWithInit<C_Post_Slot>(); }

void C_Post_Slot::setSlot(int index) {
    m_nIndex = index;
    setName("post_slot");
    const C_MAIL_ROW::Parts p = C_MAIL_ROW::build(
        this, {"03_Lobby_energy.png", m_fIconScale, m_strTitle, m_strDesc, "TEXT_POP_POST_42", "box_select_green_L.png", 125,
               "TEXT_POP_POST_7"},
        [this] { receive(); });
    m_pBg = p.background;
    m_pIcon = p.icon;
    m_pTitle = p.title;
    m_pText = p.text;
    m_pInfo = p.info;
    m_pButton = p.button;
    m_pCaption = p.caption;
}

void C_Post_Slot::receive() {
    C_POST_MGR::init()->setSelectSlot(this);
    // The client refuses, and leaves the mail in the box, kinds it cannot grant.
    C_SERVER_DATA_MANAGER::init()->onPostGiftBoxReward(m_pLayer, m_nListNum);
}
