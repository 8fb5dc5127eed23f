/*
 * Gives the strike base class the settings and path of a beam and replaces the plain attack with
 * one grown from a skill level. That level comes from the local data for the hero and from the
 * server's reply for an opponent.
 */
#include "battle/effects/C_SKILL_20.h"

#include "engine/core/Random.h"
#include "net/C_SERVER_DATA_MANAGER.h"
#include "state/C_DATA_MANAGER.h"

C_STRIKE_SKILL::Look C_SKILL_20::look() const {
    Look k{};
    k.frame = "skill1.jpg";
    k.alias = true;
    k.scale = 2;
    k.mirrored = true;
    k.rotation1 = -30;
    k.rotation0 = 30;
    k.coolTime = 10;
    k.power1 = k.power0 = 1;
    k.side = Side::ByMode;
    k.ownType = false;
    k.removeAfter = 2.5f;
    k.waitsDelay = true;
    k.move = 0.25f;
    k.eased = true;
    k.fadeIn = 0.25f;
    k.after = 0.2f;
    k.fadeOut = 0.1f;
    k.impact = "images/skill/effect_spine/skeleton";
    k.impactScale = 0.2f;
    k.impactY = 110;
    k.sounds[0] = "sounds/boom1.mp3";
    k.vibrate = 0.1f;
    k.shakeTime = 0.75f;
    k.shakeX = k.shakeY = 2.5f;
    k.slows = true;
    return k;
}

void C_SKILL_20::path(eng::Vec2 p, float h, bool byHero, eng::Vec2& start, eng::Vec2& end) const {
    end = eng::Vec2(byHero ? p.x - 30 : p.x + 30, p.y + h / 2 - 30);
    start = end + eng::Vec2(byHero ? -350.0f : 350.0f, 800);
}

// The level passed in is ignored, as the level is looked up here.
double C_SKILL_20::attackOf(double damage, int mode, int) const {
    int level = 0;
    if (mode == 1) {
        if (C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance()) level = dm->getSkillLv(0, 0);
    } else if (C_SERVER_DATA_MANAGER* server = C_SERVER_DATA_MANAGER::getInstance()) {
        const Json::Value& v = server->getJsonRoot()["skill_level_00"];
        // A missing or non-integer entry counts as level 0, which still leaves an attack.
        level = v.isInt() ? v.asInt() : 0;
    }
    // Each level adds 2 percent on top of the growth value: with damage 100 and level 10 the
    // growth value is multiplied by 30 * 100 * 1.2 = 3600.
    return C_DATA_MANAGER::getDestValue(1.066f, level) * 3 * 10 * damage * (1 + level * 0.02);
}
