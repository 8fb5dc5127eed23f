#pragma once
// The player's own hero in the arenas (type code 2): the saved stats, costume, name and guild,
// fighting by itself; it casts and drinks only what its scene orders.
#include "battle/units/copies/C_ARENA_FIGHTER.h"

class C_HERO_PVP : public C_ARENA_FIGHTER {
public:
    C_HERO_PVP();
    static Traits heroTraits();
    bool femaleVoice() const override { return playerFemaleVoice(); }

protected:
    void loadStats() override { loadPlayerStats(); }
    Look look() const override { return playerLook(); }
    // The store's potion values; the heals reach the player's side (not its pets).
    void drinkPotion(int kind) override;
};
