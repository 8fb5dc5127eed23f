#include "battle/monsters/C_MON_01.h"

C_MON_01::C_MON_01() { m_fStateTime[C_UNITSTATE::STUN] = 5.0f; }

const C_BOSS_MONSTER::Kind& C_MON_01::kind() const {
    static const Kind s = [] {
        Kind k;
        k.table = "monster_stat";
        k.voiceTable = "monster_list";
        k.voiceColumn = 6;
        k.resumeIdle = true;
        // The endless stage makes it on the hero's line: its pushes keep it there.
        k.groundAsMade = true;
        k.noPushNine = true;
        return k;
    }();
    return s;
}

const C_FIELD_MOB::MobKind& C_MON_01::mob() const {
    static const MobKind s;
    return s;
}
