#pragma once
// The kingdom-stage field mob (type code 12): its look by the kingdom map, a 1-s stun, and an
// Idle that always runs (it attacks from the Run update).
#include "battle/monsters/C_FIELD_MOB.h"

class C_MON_KINGDOM : public C_FIELD_MOB {
public:
    C_MON_KINGDOM();

protected:
    const Kind& kind() const override;
    const MobKind& mob() const override;
};
