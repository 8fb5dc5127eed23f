/*
 * Makes the epic card cell by giving C_Card_Slot grade 2, its images and an untinted picture.
 */
#include "screens/growth/C_Card_Slot_Epic.h"

namespace {
const C_Card_Slot::Values kEpic{2, "box_purple.png", "card_03.png", false, false, 0.75f, false};
}  // namespace

C_Card_Slot_Epic* C_Card_Slot_Epic::create() { return eng::createWithInit<C_Card_Slot_Epic>(); }
C_Card_Slot_Epic::C_Card_Slot_Epic() : C_Card_Slot(kEpic) {}
