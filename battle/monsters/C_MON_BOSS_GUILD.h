#pragma once
// The guild boss (type code 27), from "boss_guild": the week boss's behaviour at its own scale,
// with material 8 as its second material.
#include "battle/monsters/C_BOSS_MONSTER.h"

class C_MON_BOSS_GUILD : public C_BOSS_MONSTER {
protected:
    const Kind& kind() const override;
};
