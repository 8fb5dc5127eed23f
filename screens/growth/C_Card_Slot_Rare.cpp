/*
 * Makes the rare card cell by giving C_Card_Slot grade 1, its images and an untinted picture.
 */
#include "screens/growth/C_Card_Slot_Rare.h"

namespace {
const C_Card_Slot::Values kRare{1, "box_blue.png", "card_02.png", false, false, 0.75f, false};
}  // namespace

C_Card_Slot_Rare* C_Card_Slot_Rare::create() { return eng::createWithInit<C_Card_Slot_Rare>(); }
C_Card_Slot_Rare::C_Card_Slot_Rare() : C_Card_Slot(kRare) {}
