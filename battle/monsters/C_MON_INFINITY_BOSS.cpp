/*
 * Gives the shared boss code its endless-stage settings, built once; the mirrored numbers and
 * those with the week boss's moves are separate ranges that must both stay 31 to 40.
 */
#include "battle/monsters/C_MON_INFINITY_BOSS.h"

const C_BOSS_MONSTER::Kind& C_MON_INFINITY_BOSS::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "infinity_boss_stage";
        k.penMagicColumn = 48;
        k.scaling = Kind::ENDLESS_DIFFICULTY;
        k.attackSteps = 13;
        k.mirrorFrom = 31;
        k.mirrorTo = 40;
        k.weekSetFrom = 31;
        k.weekSetTo = 40;
        k.voiceTable = "infinity_boss_stage";
        k.itemGenerator = 3;
        k.materials[0] = {44, 0, 1, 42, 43, 2};
        k.materials[1] = {47, 0, -1, 45, 46, 0};
        k.expScaling = 2;
        return k;
    }();
    return s;
}
