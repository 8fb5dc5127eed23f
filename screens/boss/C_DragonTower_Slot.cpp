/*
 * The factory adds nothing; the constructor's number 1 sets this row apart.
 */
#include "screens/boss/C_DragonTower_Slot.h"

C_DragonTower_Slot* C_DragonTower_Slot::create() { return eng::createWithInit<C_DragonTower_Slot>(); }
