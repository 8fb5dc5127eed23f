#pragma once
// A pet of the endless arena's opponent (type code 52): the level given at creation and the
// stored copy's "pet_atk_dest".
#include "battle/units/copies/C_ARENA_PET.h"

class C_PVP_INFINITY_PET : public C_ARENA_PET {
protected:
    double attackValue(int pet, int level) const override;
    double attackBonus() const override;
};
