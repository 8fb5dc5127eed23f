#include "battle/monsters/C_MON_DRAGON.h"

C_BOSS_MONSTER::Kind C_MON_DRAGON::dragonKind(const char* table) {
    Kind k;
    k.table = table;
    k.penMagicColumn = 46;
    k.attackSteps = 13;
    k.hitDelay = 0.55f;
    k.mirrorFrom = 21;
    k.mirrorTo = 22;
    k.resistanceTable = "infinity_boss_stage";
    k.attackSound = "sounds/breath.mp3";
    k.voiceTable = nullptr;
    k.itemGenerator = 2;
    // The soul-stone counts stand beside the materials: columns 19 and 20 are its accuracy and
    // dodge, which a count's span would have to put past each other.
    k.soulLowColumn = 47;
    k.materials[0] = {42, 0, 7, 40, 41, 0};
    k.materials[1] = {45, 0, -1, 43, 44, 0};
    k.dragonSkills = true;
    return k;
}

const C_BOSS_MONSTER::Kind& C_MON_DRAGON::kind() const {
    static const Kind s = [] {
        Kind k = dragonKind("dragon");
        k.princessAtDead = true;
        k.bigDragonFrom = 21;
        return k;
    }();
    return s;
}
