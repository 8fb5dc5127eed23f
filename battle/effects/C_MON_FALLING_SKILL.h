#pragma once
// What the three falling-body monster kinds share: a body that drops from above the window onto
// a random point near the target, strikes once, bursts and shakes, with the half-speed slow
// motion from its creation (from exactly 1.0) to its strike (from exactly 0.5). No monster id
// creates these kinds.
#include <string>

#include "battle/effects/C_MON_SKILL.h"

class C_MON_FALLING_SKILL : public C_MON_SKILL {
public:
    void setSkill(float damage) override { m_dDamage = damage; }
    void setSkill(float damage, eng::Sprite* sprite) override;
    void setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position, float delay,
                  int hitMode, bool isRect, float width, float height, float diameter, bool facingRight) override;
    void setDelete() override;
    void collison() override;

protected:
    struct Look {
        const char* frame;
        float scaleX, scaleY;
        bool tinted;       // (150, 0, 0)
        int offset, spread;  // the target's x is position x + offset - rand() % spread
        float fall;        // seconds of the eased fall
        bool fadeAfter;    // 0.2 s fade after the strike, else a 0.5 s wait
        bool top;          // body on top of the layer
        const char* impact;
        float impactScale;
        float impactDx, impactY;
        bool impactTinted;  // (255, 150, 0)
    };
    virtual Look look() const = 0;
};
