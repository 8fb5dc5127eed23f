#pragma once
// The warrior's second slot (fire slash, fire wheel, star slash): half a second after the cast a
// slash is laid on the ground ahead and a short-lived damage area (projectile type 2) runs along
// it; the skill itself strikes nothing.
#include "battle/effects/C_HERO_SKILL.h"

class C_WARRIOR_SLASH_SKILL : public C_HERO_SKILL {
public:
    struct Look {
        const char* path;
        const char* animation;
        float scaleRight, scaleLeft;
        float behind;    // the effect starts this far behind the box
        int kind;        // the damage area's kind, the type the struck monster is told
        float runTime, runTo;
        bool sweeps;     // the effect follows the slash
    };
    explicit C_WARRIOR_SLASH_SKILL(const Look& look) : m_look(look) {}

    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;

private:
    // The height the story's hero casts it from.
    static constexpr float kStoryCastY = 90;
    Look m_look;
};
