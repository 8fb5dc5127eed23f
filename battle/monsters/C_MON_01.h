#pragma once
// The endless-stage field mob (type code 10): its look by the endless map, its stats scaled by
// the endless difficulty; its knock-backs keep it on the line it was made on.
#include "battle/monsters/C_FIELD_MOB.h"

class C_MON_01 : public C_FIELD_MOB {
public:
    C_MON_01();

protected:
    const Kind& kind() const override;
    const MobKind& mob() const override;
};
