/*
 * Builds the ranked opponent from the server manager's PVP copy and, once the inherited death has
 * gone through, settles the loot by bag space.
 */
#include "battle/units/copies/C_PVP_USER.h"

#include "battle/monsters/C_MONSTER_LOOT.h"
#include "items/C_ITEM_MGR.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

C_PVP_USER::C_PVP_USER() { m_traits = opponentTraits(16); }

Json::Value C_PVP_USER::readCopy() const {
    C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance();
    return server ? server->getJsonPvpCopy() : Json::Value();
}

bool C_PVP_USER::setDie() {
    if (!C_PVP_INFINITY_USER::setDie()) return false;
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    if (!dm || !items) return true;
    const int held = static_cast<int>(items->getItemArrary().size());
    // The bag counts as full at the limit itself: with a maximum of 50, 49 held pieces let one
    // drop, 50 show the notice.
    if (held < dm->getInventoryMax(dm->getCharacterType()))
        createItem();
    else
        C_MONSTER_LOOT::bagFull(m_pBgLayer);
    return true;
}
