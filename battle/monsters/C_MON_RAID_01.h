#pragma once
// Raid boss 1 (type code 19), the first raid's copy boss: a slow, heavy five-second blow and
// the copy's raid skills; its first buffs double its attacks.
#include "battle/monsters/C_COPY_BOSS.h"

class C_MON_RAID_01 : public C_COPY_BOSS {
protected:
    const Kind& kind() const override;
};
