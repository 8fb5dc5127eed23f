/*
 * Gives the strike base class the settings and a vertical drop. The line is the same for both
 * sides, so the two rotations are equal and path() needs neither the side nor the height.
 */
#include "battle/effects/C_SKILL_13.h"

#include "engine/core/Random.h"
#include "engine/core/Director.h"

C_STRIKE_SKILL::Look C_SKILL_13::look() const {
    Look k{};
    k.frame = "skill_spear.png";
    k.hide = Hide::Invisible;
    k.scale = 1.5f;
    k.rotation1 = k.rotation0 = 90;
    k.effectRow = 12;
    k.bonus = true;
    k.coolTime = 8;
    k.power1 = k.power0 = 1;
    k.side = Side::ByMode;
    k.ownType = true;
    k.removeAfter = 2.0f;
    k.waitsDelay = true;
    k.move = 0.5f;
    k.after = 0.5f;
    k.fadeOut = 0.2f;
    k.impact = "images/skill/effect_smoke/skeleton";
    k.impactScale = 0.15f;
    k.impactY = 80;
    k.impactOnTop = true;
    k.sounds[0] = "sounds/boom1.mp3";
    k.vibrate = 0.7f;
    k.resetShake = true;
    k.shakeTime = 0.75f;
    k.shakeX = k.shakeY = 2.5f;
    k.slows = true;
    return k;
}

void C_SKILL_13::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    end = p;
    // In a window 640 high the spear starts at y = 1440; down to a caster at y = 100 that is 1340
    // px.
    start = eng::Vec2(p.x, eng::Director::getInstance()->getWinSize().height + 800);
    (void)h;
    (void)byHero;
}
