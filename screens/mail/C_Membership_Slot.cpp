#include "screens/mail/C_Membership_Slot.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"

C_Membership_Slot* C_Membership_Slot::create() { return eng::createWithInit<C_Membership_Slot>(); }

void C_Membership_Slot::setSlot(int index) {
    setName("membership_slot");
    // Every membership row shows gold, whatever it gives.
    buildRow(index, "03_Lobby_gold.png", 1.0f, "skill_upgrade.png", 130, [this] { receive(); });
}

void C_Membership_Slot::receive() {
    C_MEMBERSHIP_MGR::init()->setSelectSlot(this);
    C_SERVER_DATA_MANAGER::init()->onPostMembershipReward(m_pLayer, m_nListNum);
}
