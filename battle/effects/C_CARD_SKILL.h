#pragma once
// What the parry counter and the three card skills share: they scale the damage they are given
// themselves. By the branch field (the facing for the counter, the target mode for the cards):
// 1 takes the player's own skill value and the runes' magic-attack option, 0 the arena
// opponent's stored copy (its "skill_atk_dest", 0 without a copy); any other value leaves the
// damage as given and the box unplaced.
#include "battle/effects/C_HERO_SKILL.h"

class C_CARD_SKILL : public C_HERO_SKILL {
protected:
    // The warrior skill whose value scales the damage (0 the counter, 5 the cards); `ownValue`
    // false keeps the player's value out (sword meteor uses the runes only).
    double scaledDamage(double damage, int branch, int skill, int spare, bool ownValue = true) const;
    // A card strike on the battle's monsters (any target mode below 2), with power 1.0.
    void cardStrike(int type);
    // The boom of an impact: other booms stop first.
    static void boom();
};
