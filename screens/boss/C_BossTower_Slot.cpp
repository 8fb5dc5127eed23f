/*
 * Creates the tower row, whose constructor passes tower number 0.
 */
#include "screens/boss/C_BossTower_Slot.h"

C_BossTower_Slot* C_BossTower_Slot::create() { return eng::createWithInit<C_BossTower_Slot>(); }
