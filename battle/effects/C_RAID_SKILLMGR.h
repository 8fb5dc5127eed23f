#pragma once
// The raid bosses' skill effects alive on the field: built by type (1..5), kept in a vector
// whose removed entries stay null until deleteAll, stopped and cleared by the raid scene, with
// the layer their strikes shake. The world boss's fourth attack comes through here too.
#include <vector>

#include "battle/units/C_EFFECT_LIST.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng { class Node; class Sprite; }
class C_RAID_SKILL;

class C_RAID_SKILLMGR {
public:
    static C_RAID_SKILLMGR* init();
    static C_RAID_SKILLMGR* getInstance() { return m_pRaidSkillMgr; }
    // Frees the vector and the registry (not the effects).
    static void release();

    // Types 1..5; null (and nothing listed) for any other.
    C_RAID_SKILL* createSkill(eng::Node* layer, int type, eng::Vec2 position, float damage, float delay, int spare);
    // Nothing calls these two.
    C_RAID_SKILL* createSkill();
    C_RAID_SKILL* createSkill(eng::Sprite*, int, float) { return nullptr; }
    // Takes an effect built elsewhere (the factory uses it; tests hand in stand-ins).
    void appendSkill(C_RAID_SKILL* skill);

    bool update1(float dt);
    void deleteSkill(C_RAID_SKILL* skill);
    void deleteOverSkill() {}
    // Both end the half speed that an effect started and can no longer release (its strike will
    // not come): the time scale goes back to the battle's normal speed when it is still 0.5.
    void deleteAll();
    void stopAllSkill();
    void setShakeLayer(eng::Node* layer) { m_pShakeLayer.reset(layer); }
    eng::Node* getShakeLayer() const { return m_pShakeLayer.get(); }
    void pauseAll();
    void resumeAll();

    const std::vector<C_RAID_SKILL*>& getSkills() const { return m_skills.entries(); }

private:
    C_RAID_SKILLMGR() = default;
    static C_RAID_SKILLMGR* m_pRaidSkillMgr;
    static C_RAID_SKILL* newSkill(int type);

    C_EFFECT_LIST<C_RAID_SKILL> m_skills;
    eng::WeakHandle<eng::Node> m_pShakeLayer;
};
