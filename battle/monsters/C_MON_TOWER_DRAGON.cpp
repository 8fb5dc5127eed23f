#include "battle/monsters/C_MON_TOWER_DRAGON.h"

const C_BOSS_MONSTER::Kind& C_MON_TOWER_DRAGON::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "tower_dragon";
        k.penMagicColumn = 46;
        k.attackSteps = 13;
        k.hitDelay = 0.55f;
        k.mirrorFrom = 21;
        k.mirrorTo = 22;
        k.resistanceTable = "infinity_boss_stage";
        k.attackSound = "sounds/breath.mp3";
        k.voiceTable = nullptr;
        k.reports = true;
        k.takesWhatIsLeft = true;
        k.meleeKill = 2;
        k.slows = false;
        k.itemPopsUp = true;
        k.itemGenerator = 2;
        k.soulLowColumn = 19;
        k.materials[0] = {42, 0, 7, 40, 41, 0};
        k.materials[1] = {45, 0, -1, 43, 44, 0};
        k.dragonSkills = true;
        return k;
    }();
    return s;
}
