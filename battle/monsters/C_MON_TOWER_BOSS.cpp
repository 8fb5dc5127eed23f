/*
 * Describes the tower boss to its base class as one table of settings, built on the first call to
 * kind() and then shared by reference between all its instances.
 */
#include "battle/monsters/C_MON_TOWER_BOSS.h"

const C_BOSS_MONSTER::Kind& C_MON_TOWER_BOSS::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "tower_boss";
        k.penMagicColumn = 48;
        k.attackSteps = 10;
        k.voiceTable = "tower_boss";
        k.reports = true;
        k.takesWhatIsLeft = true;
        k.meleeKill = 1;
        k.slows = false;
        k.itemPopsUp = true;
        k.itemSoundAlways = true;
        k.itemGenerator = 1;
        k.materials[0] = {44, 0, 1, 42, 43, 0};
        k.materials[1] = {47, 0, -1, 45, 46, 0};
        return k;
    }();
    return s;
}
