/*
 * Gives the strike base class the settings and the place of a hammer that swings on the spot: the
 * start and the end are the same point, so the visible motion comes from the rotation.
 */
#include "battle/effects/C_SKILL_11.h"

#include "engine/core/Random.h"

C_STRIKE_SKILL::Look C_SKILL_11::look() const {
    Look k{};
    k.frame = "skill_dark.png";
    k.hide = Hide::Transparent;
    k.alias = true;
    k.scale = 1;
    k.rotation1 = -180;
    k.rotation0 = 180;
    // Anchored at the middle of a side edge, the hammer turns about its end and not about its
    // centre.
    k.anchor1 = eng::Vec2(0, 0.5f);
    k.anchor0 = eng::Vec2(1, 0.5f);
    k.effectRow = 10;
    k.bonus = true;
    k.coolTime = 15;
    k.power1 = k.power0 = 5;
    k.side = Side::ByMode;
    k.ownType = true;
    k.removeAfter = 2.5f;
    k.waitsDelay = true;
    k.move = 0.5f;
    k.rotateBy = 190;
    k.after = 0.5f;
    k.fadeOut = 0.2f;
    k.impact = "images/skill/effect_smoke_airback/skeleton";
    k.impactScale = 0.2f;
    k.impactMirrored = true;
    k.impactDx = -10;
    k.impactY = 80;
    k.impactOnTop = true;
    k.sounds[0] = "sounds/skill_11_sturn_hammer.mp3";
    k.sounds[1] = "sounds/skill/skill_stun.mp3";
    k.vibrate = 0.1f;
    k.resetShake = true;
    k.shakeTime = 0.75f;
    k.shakeX = k.shakeY = 2.5f;
    k.slows = true;
    return k;
}

void C_SKILL_11::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    // A hero at (300, 100) swings at (290, 140), an opponent there at (310, 140).
    start = end = eng::Vec2(byHero ? p.x - 10 : p.x + 10, p.y + 40);
    (void)h;
}
