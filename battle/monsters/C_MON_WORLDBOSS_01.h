#pragma once
// The world boss (type code 22), built from the world-boss copy: the long bar across the top of
// the fight with its trailing gauge, falling world-boss strikes for skill kind 1, and every hit
// added to the world-boss total without the hero's element bonus.
#include "battle/monsters/C_COPY_BOSS.h"

class C_MON_WORLDBOSS_01 : public C_COPY_BOSS {
protected:
    const Kind& kind() const override;
};
