/*
 * Begins with the arena hero's traits and overwrites the raid differences before storing them.
 */
#include "battle/units/copies/C_HERO_RAID.h"

C_HERO_RAID::C_HERO_RAID() {
    Traits t = heroTraits();
    t.guildLabel = false;
    t.hitFloor = 50;
    t.meleeFloor = 0.05;
    t.meleeInstantKill = true;
    t.skillKill = Traits::CURRENT_FIFTH;
    t.stunFromPower = true;
    m_traits = t;
}
