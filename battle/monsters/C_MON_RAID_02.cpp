#include "battle/monsters/C_MON_RAID_02.h"

const C_COPY_BOSS::Kind& C_MON_RAID_02::kind() const {
    static const Kind k = [] {
        Kind k;
        k.attackCycle = 1;
        k.girl = true;
        k.nameKey = "TEXT_POP_RAID_2";
        k.hitEffectScale = 0.15f;
        k.skillKillShare = 0.01f;
        k.buffs[0] = {"red", true, 1.5, 1.75, 0, 0, 0, 0, 0, 0, 0, false};
        // Its own type: everything grows at the same pace, and the first one calls a hero copy.
        k.buffs[1] = {"purple", false, 2, 2, 1.5, 10, 0.3f, 10, 5, 5, 5, true};
        k.buffs[2] = {nullptr, true, 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, false};
        return k;
    }();
    return k;
}
