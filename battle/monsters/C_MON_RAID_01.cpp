#include "battle/monsters/C_MON_RAID_01.h"

const C_COPY_BOSS::Kind& C_MON_RAID_01::kind() const {
    static const Kind k = [] {
        Kind k;
        k.attackCycle = 5;
        k.nameKey = "TEXT_POP_RAID_1";
        k.skillKillShare = 0.017f;
        // Its own type: everything grows; the others only its blows, a little faster.
        k.buffs[0] = {"red", true, 2, 2, 1.5, 10, 0.4f, 10, 5, 5, 5, false};
        k.buffs[1] = {nullptr, true, 1.5, 2, 0, 0, 0, 0, 0, 0, 0, false};
        k.buffs[2] = k.buffs[1];
        return k;
    }();
    return k;
}
