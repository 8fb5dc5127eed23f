#pragma once
// The boss of the boss tower (type code 60), from "tower_boss": the stage boss's moves, every point
// it takes added to the tower damage (never more than the HP it had), no slow motion at its death.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_TOWER_BOSS : public C_BOSS_MONSTER {
protected:
    const Kind& kind() const override;
};
