/*
 * Turns an offer index into text keys and hands the look to buildGuildOffer as group 0.
 */
#include "screens/guild/C_Guild_Shop_Slot_01.h"

#include "engine/core/Log.h"

namespace {
std::string guildText(int k) { return C_Shop_Slot_Frame::tx(eng::stringFormat("TEXT_POP_GUILD_%d", k)); }
}  // namespace

C_Guild_Shop_Slot_01* C_Guild_Shop_Slot_01::create() { return eng::createWithInit<C_Guild_Shop_Slot_01>(); }

void C_Guild_Shop_Slot_01::setSlot(int n) {
    // Index 1 takes texts 43, 41 and 47, while 44 and 40 are shared by both offers.
    Look look = brandedLook("", guildText(42 + n), guildText(44), guildText(40), "");
    look.nameBar = guildText(40 + n);
    buildGuildOffer(0, n, look, guildText(46 + n));
}
