/*
 * Supplies the gold values, claim time and payout to the shared free-reward cell.
 */
#include "screens/shop/C_Free_Gold_Slot.h"

#include "state/C_DATA_MANAGER.h"

namespace {
// The base class keeps a reference to this object, not a copy, so it must outlive every cell.
const C_Free_Reward_Slot::Values kGold{"09_shop_gold_01.png", "TEXT_SHOP_FREE_GOLD", "+1000", 1, 1000, 26,
                                       "TEXT_ALARM_GOLD_TITLE", "TEXT_ALARM_GOLD_DESC"};
}

C_Free_Gold_Slot* C_Free_Gold_Slot::create() { return eng::createWithInit<C_Free_Gold_Slot>(); }
C_Free_Gold_Slot::C_Free_Gold_Slot() : C_Free_Reward_Slot(kGold) {}
int C_Free_Gold_Slot::lastClaim() const { return C_DATA_MANAGER::init()->getFreeGoldTime(); }
void C_Free_Gold_Slot::storeClaim(unsigned t) { C_DATA_MANAGER::init()->setFreeGoldTime(t); }
void C_Free_Gold_Slot::grant() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->addGold(1000, false);
    dm->saveGold(true);
}
