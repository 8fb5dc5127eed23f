#pragma once
// A pet of the mirror opponent (type code 42): the player's own pet level and rune bonus.
#include "battle/units/copies/C_ARENA_PET.h"

class C_MIRROR_PET : public C_ARENA_PET {
protected:
    double attackValue(int pet, int level) const override;
    double attackBonus() const override;
};
