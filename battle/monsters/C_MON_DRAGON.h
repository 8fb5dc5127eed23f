#pragma once
// The kingdom dragon (type code 13), from "dragon" with its resistances from the endless bosses'
// row: numbers 21 and 22 face the other way and play the big dragon's set; its death leaves the
// princess it held.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_DRAGON : public C_BOSS_MONSTER {
public:
    // What every dragon of `table` shares (the kingdom dragon and the tower's): the attack, the
    // breath, the mirrored numbers, the endless bosses' resistances, the skills, item and
    // materials.
    static Kind dragonKind(const char* table);

protected:
    const Kind& kind() const override;
};
