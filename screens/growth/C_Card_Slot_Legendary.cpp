/*
 * Makes the legendary card cell from C_Card_Slot with grade 3, a larger upgrade button and the
 * description drawn on top.
 */
#include "screens/growth/C_Card_Slot_Legendary.h"

namespace {
const C_Card_Slot::Values kLegendary{3, "box_yellow.png", "card_04.png", false, false, 1.0f, true};
}  // namespace

C_Card_Slot_Legendary* C_Card_Slot_Legendary::create() { return eng::createWithInit<C_Card_Slot_Legendary>(); }
C_Card_Slot_Legendary::C_Card_Slot_Legendary() : C_Card_Slot(kLegendary) {}
