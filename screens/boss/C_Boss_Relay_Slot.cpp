/*
 * Builds a short row for one relay boss from the same text keys as the boss stages: boss 0 reads
 * TEXT_POP_BOSS_8 and TEXT_POP_BOSS_48. Its enter handler is empty.
 */
#include "screens/boss/C_Boss_Relay_Slot.h"

#include "engine/core/Log.h"
#include "ui/C_SCREEN_PARTS.h"

C_Boss_Relay_Slot* C_Boss_Relay_Slot::create() { return eng::createWithInit<C_Boss_Relay_Slot>(); }

void C_Boss_Relay_Slot::setSlot(int boss) {
    setName(eng::stringFormat("relay_%d", boss));
    buildShort(boss, "ui/boss/boss_021.jpg",
               eng::stringFormat("%d.%s", boss + 1, tx(eng::stringFormat("TEXT_POP_BOSS_%d", boss + 8)).c_str()),
               tx(eng::stringFormat("TEXT_POP_BOSS_%d", boss + 48)));
    wire(m_pEnter, [] {});
}
