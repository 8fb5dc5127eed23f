#pragma once
// The mirror arena's opponent (type code 40): the player's own hero from the saved progress,
// facing left, with its maximum attack swung by 0.70..1.35 and the first three selected skills
// in its slots (all at level 0).
#include "battle/units/copies/C_ARENA_FIGHTER.h"

class C_MIRROR_HERO : public C_ARENA_FIGHTER {
public:
    C_MIRROR_HERO();
    bool femaleVoice() const override { return playerFemaleVoice(); }

protected:
    void loadStats() override;
    Look look() const override { return playerLook(); }
    void drinkPotion(int kind) override;
    const char* dieVoice() const override;
};
