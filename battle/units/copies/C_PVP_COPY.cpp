#include "battle/units/copies/C_PVP_COPY.h"

const C_ARMATURE_KNIGHT::Traits C_PVP_COPY::kTraits = {
    /*typeCode*/ 3,       /*regenerates*/ false, /*triesSkills*/ false, /*dropsRewards*/ false,
    /*speaks*/ false,     /*mpBar*/ false,       /*castsRight*/ true,   /*stunsOnSix*/ false,
    /*hidesAtDeath*/ true, /*shadow*/ true};

C_PVP_COPY::C_PVP_COPY() : C_ARMATURE_KNIGHT(kTraits) {}
