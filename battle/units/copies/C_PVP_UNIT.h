#pragma once
// The opponent's armature knight: its look, stats, skill costs and cool times from the progress
// record, a skill try every 3 s of its attack, HP and MP regained, and at death a burst with
// coins and, by chance, diamonds that pay as they land. It answers the hero-side code 1.
#include "battle/units/copies/C_ARMATURE_KNIGHT.h"

class C_PVP_UNIT : public C_ARMATURE_KNIGHT {
public:
    C_PVP_UNIT();
    static const Traits kTraits;
};
