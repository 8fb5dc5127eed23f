#pragma once
// The ally that legendary card 2 summons (type code 10 of the unit registry): an invulnerable
// elemental that follows the hero, turns to the nearest monster within reach and shoots three
// magic bolts at it about every 1.5 s, for the rest of the battle.
#include "battle/units/C_COMPANION_UNIT.h"

class C_SUMMON_ELIMENTAL : public C_COMPANION_UNIT {
public:
    C_SUMMON_ELIMENTAL() = default;

    bool updateIdleState(float dt) override;
    bool updateRunState(float dt) override;
    // The card passes unit number 1, type code 10, Rect(0, 0, 40, 30), speeds 3.0, ranged, reach 160.
    void setUnit(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, int unitNum, int level, int third, int typeCode,
                 int fifth, eng::Rect hitRect, float f1, float f2, bool ranged, float reach, float f4) override;
    // Three bolts 3 degrees apart at the held target; only for unit number 1.
    void setBulletAttack(int n) override;

    float attackWaitTime = 1.0f;
    float runTime = 0;
};
