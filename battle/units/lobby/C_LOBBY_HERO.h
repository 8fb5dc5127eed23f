#pragma once
// The warrior the player walks through the town lobby (type code 8 of the lobby list, and of the
// battle list's hero factory). It is the battle warrior with the town's rules: its sword strikes
// the townsfolk (and a town battle's monsters), its hit pause is the town's, and its forward
// step keeps to the street.
#include "battle/units/C_TEST_HERO.h"

class C_LOBBY_HERO : public C_TEST_HERO {
public:
    C_LOBBY_HERO() = default;

    // The town offers no revival: the Die time runs out into Dead.
    bool updateDieState(float dt) override { return C_UNIT::updateDieState(dt); }

protected:
    void landGroundBlow(int s, double damage) override;
    void landAirBlow(int s, double damage) override;
    float hitPauseScale() const override { return 0.05f; }
    void forwardStep() override;
    // The town's combo closes 0.8 s after a step starts, its jump-attack chain after 1.0 s.
    float comboWindow() const override { return 0.8f; }
    float jumpWindow() const override { return 1.0f; }
};
