/*
 * Supplies the diamond values, claim time and payout to the shared free-reward cell.
 */
#include "screens/shop/C_Free_Dia_Slot.h"

#include "state/C_DATA_MANAGER.h"

namespace {
// The amount stands here as text and as a number, and again in grant; all three must change
// together.
const C_Free_Reward_Slot::Values kDia{"09_shop_dia_01.png", "TEXT_SHOP_FREE_DIA", "+50", 2, 50, 25,
                                      "TEXT_ALARM_DIA_TITLE", "TEXT_ALARM_DIA_DESC"};
}

C_Free_Dia_Slot* C_Free_Dia_Slot::create() { return eng::createWithInit<C_Free_Dia_Slot>(); }
C_Free_Dia_Slot::C_Free_Dia_Slot() : C_Free_Reward_Slot(kDia) {}
int C_Free_Dia_Slot::lastClaim() const { return C_DATA_MANAGER::init()->getFreeDiaTime(); }
void C_Free_Dia_Slot::storeClaim(unsigned t) { C_DATA_MANAGER::init()->setFreeDiaTime(t); }
void C_Free_Dia_Slot::grant() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::init();
    dm->addDia(50, false);
    dm->saveDia(true);
}
