#pragma once
// The dragon of the dragon tower (type code 61), from "tower_dragon" with its resistances from the
// endless bosses' row: the tower boss's rules with the dragon's attack, skills and materials.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_TOWER_DRAGON : public C_BOSS_MONSTER {
protected:
    const Kind& kind() const override;
};
