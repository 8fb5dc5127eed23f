#pragma once
// The world boss's skill effects alive on the field: built by number (1..5), kept in a vector
// whose removed entries stay null until deleteAll, stopped and cleared by the world-boss scene,
// with the layer their strikes shake.
#include <vector>

#include "battle/units/C_EFFECT_LIST.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng { class Node; class Sprite; }
class C_WORLDBOSS_SKILL;

class C_WORLDBOSS_SKILLMGR {
public:
    static C_WORLDBOSS_SKILLMGR* init();
    static C_WORLDBOSS_SKILLMGR* getInstance() { return m_pSkillMgr; }
    static void release();

    // Numbers 1..5; null for any other.
    C_WORLDBOSS_SKILL* createSkill(eng::Node* layer, int number, eng::Vec2 position, float damage, float f, int a);
    // Nothing calls these two.
    C_WORLDBOSS_SKILL* createSkill();
    C_WORLDBOSS_SKILL* createSkill(eng::Sprite*, int, float) { return nullptr; }
    // Takes an effect built elsewhere (the factory uses it; tests hand in stand-ins).
    void appendSkill(C_WORLDBOSS_SKILL* skill);

    void deleteSkill(C_WORLDBOSS_SKILL* skill);
    // Both end the half speed that an effect started and can no longer release (its strike will
    // not come): the time scale goes back to the battle's normal speed when it is still 0.5.
    void deleteAll();
    void stopAllSkill();
    void pauseAll();
    void resumeAll();
    void setShakeLayer(eng::Node* layer) { m_pShakeLayer.reset(layer); }
    eng::Node* getShakeLayer() const { return m_pShakeLayer.get(); }
    bool update1(float dt);
    void deleteOverSkill() {}

    const std::vector<C_WORLDBOSS_SKILL*>& getSkills() const { return m_skills.entries(); }

private:
    C_WORLDBOSS_SKILLMGR() = default;
    static C_WORLDBOSS_SKILLMGR* m_pSkillMgr;
    static C_WORLDBOSS_SKILL* newSkill(int number);

    C_EFFECT_LIST<C_WORLDBOSS_SKILL> m_skills;
    eng::WeakHandle<eng::Node> m_pShakeLayer;
};
