#pragma once
// The warrior's first slot (power, triple and dark strike): a box reaching forward from the
// warrior that strikes once or three times, each blow shaking the camera, buzzing and ending a
// half-speed slow motion; the skill leaves 2.5 s after its first blow.
#include <vector>

#include "battle/effects/C_HERO_SKILL.h"

class C_WARRIOR_STRIKE_SKILL : public C_HERO_SKILL {
public:
    struct Look {
        float width, height;
        bool onTop;                          // the box goes on top of the layer
        float effectRight, effectLeft;       // when the effect shows, by facing
        std::vector<float> hitsRight, hitsLeft;
        float linger;                        // after the last blow, before the fade
        const char* path;
        const char* animation;
        float scale, effectAhead;
    };
    explicit C_WARRIOR_STRIKE_SKILL(const Look& look) : m_look(look) { m_isStrikeAtOnce = true; }

    using C_HERO_SKILL::setSkill;
    void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing, int targetMode,
                  int spare) override;
    void collison() override;
    // The effect step.
    void setEffect();

private:
    Look m_look;
};
