/*
 * Starts from the dragon's settings with its own table name, then overrides the tower rules once,
 * in a static shared by all instances.
 */
#include "battle/monsters/C_MON_TOWER_DRAGON.h"

#include "battle/monsters/C_MON_DRAGON.h"

const C_BOSS_MONSTER::Kind& C_MON_TOWER_DRAGON::kind() const {
    static const Kind s = [] {
        Kind k = C_MON_DRAGON::dragonKind("tower_dragon");
        k.reports = true;
        k.takesWhatIsLeft = true;
        k.meleeKill = 2;
        k.slows = false;
        k.itemPopsUp = true;
        k.itemSoundAlways = true;
        return k;
    }();
    return s;
}
