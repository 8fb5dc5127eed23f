#pragma once
// The enemy-side double of the warrior on the armature "knightscopy": the progress record's
// stats, plain blows, the warrior's skills when a host casts them, no regeneration and no drops.
// It answers code 3, the player-side copy's.
#include "battle/units/copies/C_ARMATURE_KNIGHT.h"

class C_PVP_COPY : public C_ARMATURE_KNIGHT {
public:
    C_PVP_COPY();
    static const Traits kTraits;
};
