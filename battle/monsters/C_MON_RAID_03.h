#pragma once
// Raid boss 3 (type code 21), the third raid's copy boss: a three-second blow, melee hits that
// pass its defence, and three patterns of its own for skill kind 3.
#include "battle/monsters/C_COPY_BOSS.h"

class C_MON_RAID_03 : public C_COPY_BOSS {
protected:
    const Kind& kind() const override;
};
