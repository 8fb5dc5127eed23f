#include "screens/mail/C_Membership_Slot.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MAIL_ROW.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"

C_Membership_Slot* C_Membership_Slot::create() { return eng::createWithInit<C_Membership_Slot>(); }

void C_Membership_Slot::setSlot(int index) {
    m_nIndex = index;
    setName("membership_slot");
    const C_MAIL_ROW::Parts p = C_MAIL_ROW::build(
        this, {"03_Lobby_gold.png", 1.0f, m_strTitle, m_strDesc, "TEXT_POP_POST_42", "skill_upgrade.png", 130,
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

void C_Membership_Slot::receive() {
    C_MEMBERSHIP_MGR::init()->setSelectSlot(this);
    C_SERVER_DATA_MANAGER::init()->onPostMembershipReward(m_pLayer, m_nListNum);
}
