#pragma once
// The endless arena's opponent (type code 50): another player's hero rebuilt from the stored
// copy that the game server sent (the client's endless-arena slot), facing left, choosing its
// own skills and striking the hero side.
#include "battle/units/copies/C_ARENA_FIGHTER.h"

class C_PVP_INFINITY_USER : public C_ARENA_FIGHTER {
public:
    C_PVP_INFINITY_USER();
    static Traits opponentTraits(int copyType);
    bool femaleVoice() const override { return copyFemaleVoice(m_copy); }
    const Json::Value& getCopy() const { return m_copy; }
    // One of the copy's equipment pieces into the player's bag (the ranked arena's drop).
    bool createItem();

protected:
    // The copy the unit is built from; the endless arena reads the client's slot.
    virtual Json::Value readCopy() const;
    void loadStats() override;
    Look look() const override { return copyLook(m_copy); }
    // The copy's potion levels and bonuses; the heals reach the enemy side.
    void drinkPotion(int kind) override;
    const char* dieVoice() const override;

    Json::Value m_copy;
};
