#pragma once
// The registry of the monster skill effects: built by monster id (every id makes one), kept in
// a vector whose removed entries stay null until deleteAll, paused, stopped and cleared by the
// battle scenes, with the layer every strike shakes.
#include "battle/units/C_EFFECT_REGISTRY.h"

#include "engine/core/Math.h"

namespace eng { class Node; class Sprite; }
class C_MON_SKILL;

class C_MON_SKILLMGR : public C_EFFECT_REGISTRY<C_MON_SKILLMGR, C_MON_SKILL> {
    friend class C_EFFECT_REGISTRY<C_MON_SKILLMGR, C_MON_SKILL>;

public:
    C_MON_SKILL* createSkill(eng::Node* layer, int hitType, eng::Vec2 position, float damage, float delay, int hitMode,
                             bool isRect, float width, float height, float diameter, int monsterId, bool facingRight);
    // Nothing calls these two.
    C_MON_SKILL* createSkill();
    C_MON_SKILL* createSkill(eng::Sprite*, int, float) { return nullptr; }

    bool update1(float dt);
    void deleteSkill(C_MON_SKILL* skill);
    void deleteAll();
    // Freezes and hides every hit box: pending strikes never come; the effects stay listed.
    void stopAllSkill();
    void pauseAll();
    void resumeAll();

private:
    C_MON_SKILLMGR() = default;
    static C_MON_SKILL* newSkill(int monsterId);
};
