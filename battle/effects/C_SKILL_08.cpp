/*
 * Gives the strike base class the two things this blade differs in: its settings, and the line the
 * beam falls along.
 */
#include "battle/effects/C_SKILL_08.h"

#include "engine/core/Random.h"

C_STRIKE_SKILL::Look C_SKILL_08::look() const {
    Look k{};
    k.frame = "skill1.jpg";
    k.hide = Hide::Transparent;
    k.scale = 2;
    k.rotation1 = -25;
    k.rotation0 = -30;
    k.effectRow = 7;
    k.bonus = true;
    k.coolTime = 8;
    k.power1 = k.power0 = 1;
    k.side = Side::Monsters;
    k.ownType = true;
    k.removeAfter = 2.5f;
    k.waitsDelay = true;
    k.move = 0.25f;
    k.eased = true;
    k.after = 0.5f;
    k.impact = "images/skill/skill_08/skeleton";
    k.impactScale = 0.25f;
    k.impactMirrored = true;
    k.impactDx = 20;
    k.impactY = 80;
    k.impactOnTop = true;
    k.sounds[0] = "sounds/boom1.mp3";
    k.vibrate = 0.1f;
    k.resetShake = true;
    k.shakeTime = 0.75f;
    k.shakeX = k.shakeY = 2.5f;
    k.slows = true;
    return k;
}

void C_SKILL_08::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    // With h = 200, a hero at (300, 100) gets the end (260, 170) and the start (-90, 970). An
    // opponent there gets the mirrored end (340, 170) and start (690, 970).
    end = eng::Vec2(byHero ? p.x - 40 : p.x + 40, p.y + h / 2 - 30);
    start = end + eng::Vec2(byHero ? -350.0f : 350.0f, 800);
}
