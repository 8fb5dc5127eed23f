#pragma once
// The common ground of the warrior's and the archer's skills: the cast that keeps its values,
// the timetable (steps at fixed times after the cast, as one action sequence on the hit box, so
// pausing the hit box holds them and removing it ends them), hits with a second box, effects on
// another layer, projectiles placed on the skill's layer, and the removal through the registry.
#include <functional>
#include <string>
#include <vector>

#include "battle/effects/C_SKILL.h"

class C_BULLET;
class C_UNIT;

class C_HERO_SKILL : public C_SKILL {
public:
    void setDelete() override;
    // Stores the damage and, for the members that strike at once, strikes (no live caller).
    void setSkill(float damage, eng::Sprite* sprite) override;
    using C_SKILL::setSkill;

protected:
    struct Step {
        float at;  // seconds after the cast
        std::function<void()> run;
    };
    // Stores the cast's layer, type, damage, facing and target mode.
    void keepCast(eng::Node* layer, int type, double damage, int facing, int targetMode);
    // One sequence on the hit box: the steps at their times, then `linger` seconds and a fade of
    // `fade` seconds (which changes nothing visible: the box is never shown).
    void runTimetable(std::vector<Step> steps, float linger = 0, float fade = 0);
    // `count` steps from `first`, `every` seconds apart.
    static void repeat(std::vector<Step>& steps, float first, float every, int count, std::function<void()> run);
    // A direct hit with another box (the second box of some members).
    void strikeWith(eng::Sprite* box, int flag = 0);
    // The effect skeleton on `layer` at z order `z`, playing once at `timeScale`.
    eng::SkeletonNode* makeEffectOn(eng::Node* layer, int z, const std::string& path, const std::string& animation,
                                    float k, eng::Vec2 position, float timeScale = 1.0f);
    // The shake layer back at (0, 0), and after `delay` a shake.
    void resetShakeLayer();
    void shakeLater(float delay, float duration, float sx, float sy);
    // A projectile of the registry carrying the skill's damage, placed on the skill's layer at
    // the top; `fire` also sends it flying at `direction` degrees.
    C_BULLET* place(int code, int kind, eng::Vec2 at, int prop = 0);
    C_BULLET* fire(int code, int kind, eng::Vec2 at, float direction, float rotation, float speed = 800);
    // Height of the frame box's picture, unscaled.
    static float frameHeight();
    float ahead(float d) const { return m_nFacing == 1 ? d : -d; }

    bool m_isStrikeAtOnce = false;
};
