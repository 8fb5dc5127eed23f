#pragma once
// The week boss (type code 26), from "boss_week": the dark dragon in game mode 2, decides in every
// Idle frame, attacks for its attack speed with its own sounds and reports what it takes to the
// tower damage.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_BOSS_WEEK : public C_BOSS_MONSTER {
protected:
    const Kind& kind() const override;
};
