/*
 * Builds one Kind record on the first call and hands the same read-only object back from then on,
 * so this boss differs from other copy bosses by data alone.
 */
#include "battle/monsters/C_MON_RAID_03.h"

const C_COPY_BOSS::Kind& C_MON_RAID_03::kind() const {
    static const Kind k = [] {
        Kind k;
        k.attackCycle = 3;
        k.noMeleeDefence = true;
        k.ownSkillThree = true;
        k.nameKey = "TEXT_POP_RAID_3";
        k.skillKillShare = 0.033f;
        k.buffs[0] = {"red", true, 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, false};
        k.buffs[1] = {nullptr, true, 1.5, 1.5, 0, 0, 0, 0, 0, 0, 0, false};
        // Its own type: everything grows, without an aura.
        k.buffs[2] = {nullptr, true, 2, 2, 1.5, 10, 0.2f, 10, 5, 5, 5, false};
        return k;
    }();
    return k;
}
