/*
 * Creates the princess cell; its behaviour comes from C_Level_Slot.
 */
#include "screens/growth/C_Princess_Slot.h"

C_Princess_Slot* C_Princess_Slot::create() { return eng::createWithInit<C_Princess_Slot>(); }
