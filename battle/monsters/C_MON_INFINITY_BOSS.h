#pragma once
// The endless-stage boss (type code 18), from "infinity_boss_stage": scaled by the endless
// difficulty; numbers 31 to 40 face the other way and fight with the week boss's moves.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_INFINITY_BOSS : public C_BOSS_MONSTER {
protected:
    const Kind& kind() const override;
};
