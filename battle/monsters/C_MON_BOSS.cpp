/*
 * Supplies the boss-stage settings to the shared boss code: one Kind is filled on the first call,
 * and later calls return a reference to that same object.
 */
#include "battle/monsters/C_MON_BOSS.h"

const C_BOSS_MONSTER::Kind& C_MON_BOSS::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "boss_stage";
        k.penMagicColumn = 48;
        k.scaling = Kind::BOSS_DIFFICULTY;
        k.attackSteps = 10;
        k.voiceTable = "boss_stage";
        k.reports = true;
        k.itemGenerator = 1;
        k.stonesByDifficulty = true;
        k.materials[0] = {44, 0, 1, 42, 43, 1};
        k.materials[1] = {47, 0, -1, 45, 46, 1};
        k.diamondScaling = 1;
        k.expScaling = 1;
        return k;
    }();
    return s;
}
