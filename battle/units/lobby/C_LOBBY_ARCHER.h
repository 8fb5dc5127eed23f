#pragma once
// The archer the player walks through the town lobby (type code 9 of the lobby list). It is the
// battle archer with the town's rules: its arrows fly straight (the ring of the dive carries no
// landing strike), every shot shakes the screen, and its forward step keeps to the street.
#include "battle/units/C_ARCHER_HERO.h"

class C_LOBBY_ARCHER : public C_ARCHER_HERO {
public:
    C_LOBBY_ARCHER() = default;

    // The town offers no revival: the Die time runs out into Dead.
    bool updateDieState(float dt) override { return C_UNIT::updateDieState(dt); }

protected:
    void landGroundBlow(int s, double damage) override;
    void landAirBlow(int s, double damage) override;
    void forwardStep() override;
    // The town's combo closes 0.8 s after a step starts, its jump-attack chain after 1.0 s.
    float comboWindow() const override { return 0.8f; }
    float jumpWindow() const override { return 1.0f; }
};
