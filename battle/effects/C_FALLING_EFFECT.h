#pragma once
// What the raid bosses' and the world boss's falling-body effects are made of. Like the hero
// skills, an effect is never attached itself: its falling body (a sprite on the battle layer) is
// the struck area and carries the timetable; it removes itself through its registry.
//
// For the kinds: override the creation setSkill(layer, type, ...) to build the body and start the
// timetable, collison for the strike, and make setDelete call the registry's deleteSkill.
#include "battle/effects/C_FIELD_EFFECT.h"

namespace eng { class Armature; }

class C_FALLING_EFFECT : public C_FIELD_EFFECT {
public:
    using C_FIELD_EFFECT::setSkill;
    // The creation; called by the registry right after construction.
    virtual void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int spare);
    virtual eng::Armature* getArmature() { return m_pArmature; }

    // What the registries do to remove one: its impact skeleton stops, its nodes are detached
    // and it is freed once the frame is over.
    static void removeFromField(C_FALLING_EFFECT* effect);

    int getType() const { return m_nType; }
    // Started the half-speed slow motion and has not struck yet (the registry ends it when it
    // stops or clears such an effect).
    bool holdsSlowMotion() const { return m_isHoldingSlowMotion; }

protected:
    float m_fPower = 0;
    int m_nType = 0;
    int m_nSpare = 0;
    eng::Armature* m_pArmature = nullptr;
    bool m_isHoldingSlowMotion = false;
};
