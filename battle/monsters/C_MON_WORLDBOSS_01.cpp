#include "battle/monsters/C_MON_WORLDBOSS_01.h"

const C_COPY_BOSS::Kind& C_MON_WORLDBOSS_01::kind() const {
    static const Kind k = [] {
        Kind k;
        k.attackCycle = 5;
        k.worldBoss = true;
        k.nameKey = nullptr;
        k.skillKillShare = 0.017f;
        // Its own type: five times the blows at its usual pace.
        k.buffs[0] = {"red", false, 5, 5, 2.5, 20, 0.1f, 10, 5, 5, 5, false};
        k.buffs[1] = {nullptr, true, 1.5, 2, 0, 0, 0, 0, 0, 0, 0, false};
        k.buffs[2] = k.buffs[1];
        return k;
    }();
    return k;
}
