#pragma once
// The world boss's skill effects alive on the field: built by number (1..5), kept in a vector
// whose removed entries stay null until deleteAll, stopped and cleared by the world-boss scene,
// with the layer their strikes shake.
#include "battle/units/C_EFFECT_REGISTRY.h"

#include "engine/core/Math.h"

namespace eng { class Node; class Sprite; }
class C_WORLDBOSS_SKILL;

class C_WORLDBOSS_SKILLMGR : public C_EFFECT_REGISTRY<C_WORLDBOSS_SKILLMGR, C_WORLDBOSS_SKILL> {
    friend class C_EFFECT_REGISTRY<C_WORLDBOSS_SKILLMGR, C_WORLDBOSS_SKILL>;

public:
    // Numbers 1..5; null for any other.
    C_WORLDBOSS_SKILL* createSkill(eng::Node* layer, int number, eng::Vec2 position, float damage, float f, int a);
    // Nothing calls these two.
    C_WORLDBOSS_SKILL* createSkill();
    C_WORLDBOSS_SKILL* createSkill(eng::Sprite*, int, float) { return nullptr; }

    void deleteSkill(C_WORLDBOSS_SKILL* skill);
    // Both end the half speed that an effect started and can no longer release (its strike will
    // not come): the time scale goes back to the battle's normal speed when it is still 0.5.
    void deleteAll();
    void stopAllSkill();
    void pauseAll();
    void resumeAll();
    bool update1(float dt);

private:
    C_WORLDBOSS_SKILLMGR() = default;
    static C_WORLDBOSS_SKILL* newSkill(int number);
};
