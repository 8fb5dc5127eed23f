#include "screens/mail/C_Post_Slot.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_POST_MGR.h"

C_Post_Slot* C_Post_Slot::create() { return eng::createWithInit<C_Post_Slot>(); }

void C_Post_Slot::setSlot(int index) {
    setName("post_slot");
    buildRow(index, "03_Lobby_energy.png", m_fIconScale, "box_select_green_L.png", 125, [this] { receive(); });
}

void C_Post_Slot::receive() {
    C_POST_MGR::init()->setSelectSlot(this);
    // The client refuses, and leaves the mail in the box, kinds it cannot grant.
    C_SERVER_DATA_MANAGER::init()->onPostGiftBoxReward(m_pLayer, m_nListNum);
}
