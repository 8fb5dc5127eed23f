/*
 * Adapts the shared quick sweep to this rush and leaves the path to the base class.
 */
#include "battle/effects/C_SKILL_14.h"

C_STRIKE_SKILL::Look C_SKILL_14::look() const {
    // The preset comes first, as it would wipe settings made before it.
    Look k = quickSweep();
    k.scale = 2;
    k.effectRow = 13;
    k.bonus = true;
    k.power1 = 0;
    k.power0 = 1;
    k.side = Side::ByMode;
    k.sounds[0] = "sounds/boom.mp3";
    k.vibrate = 0.1f;
    k.resetShake = true;
    k.shakeTime = 0.75f;
    k.shakeX = k.shakeY = 2.5f;
    k.slows = true;
    return k;
}

void C_SKILL_14::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    sweepFromBehind(p, h, byHero, start, end);
}
