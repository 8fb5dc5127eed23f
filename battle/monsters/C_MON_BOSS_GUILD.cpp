/*
 * Builds the guild boss's settings once and shares them; they match the week boss's except for the
 * tables, the scale, the hit roll, the second material and the dark dragon switch.
 */
#include "battle/monsters/C_MON_BOSS_GUILD.h"

const C_BOSS_MONSTER::Kind& C_MON_BOSS_GUILD::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "boss_guild";
        k.penMagicColumn = 49;
        k.attackFromSpeed = true;
        k.scale = 0.15f;
        k.mirrored = true;
        k.mirroredWithFlag = true;
        k.decidesEveryFrame = true;
        k.plainSet = false;
        k.ownSounds = true;
        k.voiceTable = "boss_guild";
        k.reports = true;
        k.hitRoll = 5;
        k.fixedStun = true;
        k.itemGenerator = 0;
        k.materials[1] = {48, 0, 8, 46, 47, 0};
        return k;
    }();
    return s;
}
