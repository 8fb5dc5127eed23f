/*
 * Supplies hero 1's picture and name formats and constructs the shared skin cell with them.
 */
#include "screens/growth/C_Skin_Archer_Slot.h"

namespace {
const C_Skin_Warrior_Slot::Values kArcher{1, "costume_a%02d.png", "TEXT_ARCHER_SKIN_%02d", true};
}

C_Skin_Archer_Slot* C_Skin_Archer_Slot::create() { return eng::createWithInit<C_Skin_Archer_Slot>(); }
C_Skin_Archer_Slot::C_Skin_Archer_Slot() : C_Skin_Warrior_Slot(kArcher) {}
