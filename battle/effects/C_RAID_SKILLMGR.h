#pragma once
// The raid bosses' skill effects alive on the field: built by type (1..5), kept in a vector
// whose removed entries stay null until deleteAll, stopped and cleared by the raid scene, with
// the layer their strikes shake. The world boss's fourth attack comes through here too.
#include "battle/units/C_EFFECT_REGISTRY.h"

#include "engine/core/Math.h"

namespace eng { class Node; class Sprite; }
class C_RAID_SKILL;

class C_RAID_SKILLMGR : public C_EFFECT_REGISTRY<C_RAID_SKILLMGR, C_RAID_SKILL> {
    friend class C_EFFECT_REGISTRY<C_RAID_SKILLMGR, C_RAID_SKILL>;

public:
    // Types 1..5; null (and nothing listed) for any other.
    C_RAID_SKILL* createSkill(eng::Node* layer, int type, eng::Vec2 position, float damage, float delay, int spare);
    // Nothing calls these two.
    C_RAID_SKILL* createSkill();
    C_RAID_SKILL* createSkill(eng::Sprite*, int, float) { return nullptr; }

    bool update1(float dt);
    void deleteSkill(C_RAID_SKILL* skill);
    // Both end the half speed that an effect started and can no longer release (its strike will
    // not come): the time scale goes back to the battle's normal speed when it is still 0.5.
    void deleteAll();
    void stopAllSkill();
    void pauseAll();
    void resumeAll();

private:
    C_RAID_SKILLMGR() = default;
    static C_RAID_SKILL* newSkill(int type);
};
