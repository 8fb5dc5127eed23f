#pragma once
// The player's own hero in the raid and world-boss fights (type code 5): the arena hero with
// the raids' harder blows (an instant kill by blow, a lower hit floor), no guild label, and a
// stun from the raid skills' power.
#include "battle/units/copies/C_HERO_PVP.h"

class C_HERO_RAID : public C_HERO_PVP {
public:
    C_HERO_RAID();
};
