#pragma once
// A small action holder for projectile and skill sprites: it starts their moves and keeps the
// last one it made.
#include "engine/actions/Action.h"
#include "engine/core/Math.h"

namespace eng { class Sprite; }

class C_CUSTOMACTION : public eng::ActionInterval {
public:
    static C_CUSTOMACTION* create();
    ~C_CUSTOMACTION() override;
    // Flies `sprite` to x 800 at its own height over `duration` seconds.
    void setActionBullet(eng::Sprite* sprite, float duration);
    // Forms kept for callers; they start nothing.
    void setActionSkill(eng::Sprite* sprite, eng::Sprite* other, int kind, float duration) {}
    void setAction(eng::Sprite* sprite, int kind, float duration) {}
    void setActionBullet(eng::Sprite* sprite, const eng::Vec2& to, int kind, float duration) {}
    void setActionSkill(eng::Sprite* sprite, const eng::Vec2& to, int kind, float duration) {}

    eng::Action* getLastAction() const { return m_pLastAction; }
    void update(float) override {}
    C_CUSTOMACTION* clone() const override { return create(); }

private:
    C_CUSTOMACTION() = default;
    eng::Action* m_pLastAction = nullptr;  // retained
};
