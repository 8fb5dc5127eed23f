/*
 * Maps a gift type to its icon and to the inventory room it needs, builds the row and sends the
 * claim for one mail. The gift type must be set before setSlot, which picks the icon from it. A
 * touch ends at the first check in receive that holds, and a sent claim leaves the row standing
 * until the reply.
 */
#include "screens/mail/C_Post_Slot.h"

#include "engine/core/Log.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "screens/mail/C_POST_MGR.h"

C_Post_Slot::Icon C_Post_Slot::iconFor(int t) {
    switch (t) {
        case 1: return {"03_Lobby_gold.png", 1.0f};
        case 2: return {"03_Lobby_diamond.png", 1.0f};
        case 4: return {"upgrade_stone.png", 0.8f};
        case 5: return {"03_Lobby_mana_stone.png", 1.0f};
        case 11: return {"10_gacha_key_01.png", 1.0f};
        case 12: return {"10_gacha_key_02.png", 1.0f};
        // Type 17 gives boost_02.png.
        case 16: case 17: case 18: case 19: return {eng::stringFormat("boost_%02d.png", t - 15), 0.8f};
        default: break;
    }
    // Type 305 gives grocery_005.png.
    if (t >= 301 && t <= 324) return {eng::stringFormat("grocery_%03d.png", t - 300), 1.5f};
    return {"03_Lobby_energy.png", 1.0f};
}

C_GIFT_ROW::Room C_Post_Slot::roomFor(int t) {
    static const int kPackages70[] = {10, 20, 2, 2};
    // The first number of a Room counts equipment places: type 71 needs 20.
    if (t >= 70 && t <= 73) return {kPackages70[t - 70], 0};
    // Zero means the type is not an equipment package, and the tests below go on.
    if (int places = packagePlaces(t)) return {places, 0};
    if (t == 500) return {0, 2};
    if (t == 501) return {0, 5};
    // Even types need one place and odd ones five, so 604 needs 1 and 605 needs 5.
    if (t >= 600 && t <= 611) return {0, t % 2 == 0 ? 1 : 5};
    return {};
}

C_Post_Slot* C_Post_Slot::create() { return eng::createWithInit<C_Post_Slot>(); }

void C_Post_Slot::setSlot(int index) {
    setName("post_slot");
    const Icon icon = iconFor(m_nGiftType);
    m_fIconScale = icon.scale;
    buildRow(index, icon.frame, m_fIconScale, "box_select_green_L.png", 125, [this] { receive(); });
}

void C_Post_Slot::receive() {
    C_SERVER_DATA_MANAGER* client = C_SERVER_DATA_MANAGER::init();
    // One request per mail: a second touch before the answer would be answered "already paid"
    // after the grant.
    if (client->isGiftClaimOpen(m_nListNum)) return;
    if (lacksRoom(roomFor(m_nGiftType))) return;
    // Selected before the request, so that the reply finds the selection already made.
    C_POST_MGR::init()->setSelectSlot(this);
    // Kinds this device cannot grant stay in the box, and the player is told.
    if (refusesKind(1)) return;
    client->onPostGiftBoxReward(m_pLayer, m_nListNum);
}
