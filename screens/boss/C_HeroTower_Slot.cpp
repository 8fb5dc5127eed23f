/*
 * The factory adds nothing; the constructor's number 2 sets this row apart.
 */
#include "screens/boss/C_HeroTower_Slot.h"

C_HeroTower_Slot* C_HeroTower_Slot::create() { return eng::createWithInit<C_HeroTower_Slot>(); }
