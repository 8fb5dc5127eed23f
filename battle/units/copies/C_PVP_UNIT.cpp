#include "battle/units/copies/C_PVP_UNIT.h"

const C_ARMATURE_KNIGHT::Traits C_PVP_UNIT::kTraits = {
    /*typeCode*/ 1,        /*regenerates*/ true, /*triesSkills*/ true, /*dropsRewards*/ true,
    /*speaks*/ true,       /*mpBar*/ true,       /*castsRight*/ false, /*stunsOnSix*/ true,
    /*hidesAtDeath*/ false, /*shadow*/ false};

C_PVP_UNIT::C_PVP_UNIT() : C_ARMATURE_KNIGHT(kTraits) {}
