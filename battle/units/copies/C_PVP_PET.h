#pragma once
// A pet of the ranked arena's opponent (type code 17): the level given at creation and the
// ranked copy's "pet_atk_dest".
#include "battle/units/copies/C_ARENA_PET.h"

class C_PVP_PET : public C_ARENA_PET {
protected:
    double attackValue(int pet, int level) const override;
    double attackBonus() const override;
};
