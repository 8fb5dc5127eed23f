/*
 * Gives the strike base class the settings and a random flight line for a falling block. The line
 * is drawn anew on each call of path(), so a start and an end belong together only when they come
 * from the same call.
 */
#include "battle/effects/C_SKILL_12.h"

#include "engine/core/Random.h"
#include "engine/core/Director.h"

C_STRIKE_SKILL::Look C_SKILL_12::look() const {
    Look k{};
    k.frame = "skill_ice.png";
    k.alias = true;
    k.scale = 3;
    k.mirrored = true;
    k.effectRow = 11;
    k.bonus = true;
    k.coolTime = 15;
    k.power1 = k.power0 = 1;
    k.side = Side::ByMode;
    k.ownType = true;
    k.removeAfter = 2.5f;
    k.waitsDelay = true;
    k.move = 0.25f;
    k.eased = true;
    k.fadeIn = 0.25f;
    k.fadeOut = 0.1f;
    k.impact = "images/skill/effect_smoke/skeleton";
    k.impactScale = 0.15f;
    k.impactY = 80;
    k.impactOnTop = true;
    k.sounds[0] = "sounds/boom1.mp3";
    k.vibrate = 0.1f;
    k.resetShake = true;
    k.shakeTime = 0.4f;
    k.shakeX = k.shakeY = 3;
    k.slows = true;
    return k;
}

void C_SKILL_12::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    const float r150 = static_cast<float>(eng::crand() % 150);
    // The draw is 0 to 149, so a hero at x = 300 hits between 225 and 374, an opponent between 226
    // and 375.
    end = eng::Vec2(byHero ? p.x - 75 + r150 : p.x + 75 - r150, p.y + h / 2);
    const float r100 = static_cast<float>(eng::crand() % 100);
    const float top = eng::Director::getInstance()->getWinSize().height + 100;
    // Starts 100 to 199 px behind the end point, which slants the fall, and 100 px above the
    // window, out of sight.
    start = eng::Vec2(byHero ? end.x - (r100 + 100) : end.x + (r100 + 100), top);
}
