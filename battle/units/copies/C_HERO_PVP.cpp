/*
 * Gives the shared arena fighter its hero traits and passes each potion order on to the
 * store-potion routine.
 */
#include "battle/units/copies/C_HERO_PVP.h"

#include "state/C_DATA_MANAGER.h"

C_HERO_PVP::C_HERO_PVP() : C_ARENA_FIGHTER(heroTraits()) {}

C_ARENA_FIGHTER::Traits C_HERO_PVP::heroTraits() {
    Traits t;
    t.skillKill = Traits::BASE_TENTH;
    t.copyType = 16;
    return t;
}

void C_HERO_PVP::drinkPotion(int kind) { drinkStorePotion(kind); }
