#pragma once
// The boss-stage boss (type code 11), from "boss_stage": scaled by the boss difficulty (stats,
// gold, diamonds, experience, stones and materials), reporting to the tower damage.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_BOSS : public C_BOSS_MONSTER {
protected:
    const Kind& kind() const override;
};
