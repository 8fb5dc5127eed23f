/*
 * Builds a membership row and, on a touch of its button, sends the claim unless an open claim,
 * missing room or a refused kind stops it, checked in that order.
 */
#include "screens/mail/C_Membership_Slot.h"

#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_MEMBERSHIP_MGR.h"

C_Membership_Slot* C_Membership_Slot::create() { return eng::createWithInit<C_Membership_Slot>(); }

void C_Membership_Slot::setSlot(int index) {
    setName("membership_slot");
    // Every membership row shows gold, whatever it gives.
    m_fIconScale = 1.0f;
    buildRow(index, "03_Lobby_gold.png", m_fIconScale, "skill_upgrade.png", 130, [this] { receive(); });
}

void C_Membership_Slot::receive() {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    if (client->isMembershipClaimOpen(m_nListNum)) return;
    if (lacksRoom(roomFor(m_nGiftType))) return;
    // The row is selected before the request goes out, so the selection is already in place when
    // the reply arrives.
    C_MEMBERSHIP_MGR::init()->setSelectSlot(this);
    if (refusesKind(2)) return;
    client->onPostMembershipReward(m_pLayer, m_nListNum);
}
