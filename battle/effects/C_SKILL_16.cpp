/*
 * Widens the shared quick sweep and gives it its own path, with a small random shift sideways.
 */
#include "battle/effects/C_SKILL_16.h"

#include "engine/core/Random.h"

C_STRIKE_SKILL::Look C_SKILL_16::look() const {
    Look k = quickSweep();
    k.scale = 5;
    k.effectRow = 15;
    k.bonus = false;
    k.power1 = k.power0 = 0;
    k.side = Side::Monsters;
    k.sounds[0] = "sounds/boom.mp3";
    k.vibrate = 0.1f;
    k.shakeTime = 0.75f;
    k.shakeX = k.shakeY = 2.5f;
    k.slows = true;
    return k;
}

void C_SKILL_16::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    const float r20 = static_cast<float>(eng::crand() % 20);
    end = eng::Vec2(byHero ? p.x + r20 - 10 : p.x + 10 - r20, p.y + h);
    // The height counts twice: with p.y = 100 and h = 50 the end is at y = 150 and the start at
    // 260.
    start = eng::Vec2(byHero ? end.x - 120 : end.x + 120, end.y + h + 60);
}
