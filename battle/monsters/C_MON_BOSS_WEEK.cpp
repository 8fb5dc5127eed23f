/*
 * Fills the week boss's settings on the first call and returns the same object afterwards, so they
 * cannot vary between bosses; fields not assigned here keep the defaults of Kind.
 */
#include "battle/monsters/C_MON_BOSS_WEEK.h"

const C_BOSS_MONSTER::Kind& C_MON_BOSS_WEEK::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "boss_week";
        k.penMagicColumn = 49;
        k.attackFromSpeed = true;
        k.darkDragonInMode2 = true;
        k.scale = 0.2f;
        k.mirrored = true;
        k.mirroredWithFlag = true;
        k.decidesEveryFrame = true;
        k.plainSet = false;
        k.ownSounds = true;
        k.voiceTable = "boss_week";
        k.reports = true;
        k.hitRoll = 7;
        k.fixedStun = true;
        k.itemGenerator = 0;
        return k;
    }();
    return s;
}
