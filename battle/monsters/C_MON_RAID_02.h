#pragma once
// Raid boss 2 (type code 20), the second raid's copy boss: a quick one-second blow, the girl's
// voices, a rain of ten raid skills for kind 2, and a hero copy beside it at its first buff of
// that kind (it takes those copies along when it dies).
#include "battle/monsters/C_COPY_BOSS.h"

class C_MON_RAID_02 : public C_COPY_BOSS {
protected:
    const Kind& kind() const override;
};
