#pragma once
// The registry of the monster skill effects: built by monster id (every id makes one), kept in
// a vector whose removed entries stay null until deleteAll, paused, stopped and cleared by the
// battle scenes, with the layer every strike shakes.
#include <vector>

#include "battle/units/C_EFFECT_LIST.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace eng { class Node; class Sprite; }
class C_MON_SKILL;

class C_MON_SKILLMGR {
public:
    static C_MON_SKILLMGR* init();
    static C_MON_SKILLMGR* getInstance() { return m_pMonSkillMgr; }
    static void release();

    C_MON_SKILL* createSkill(eng::Node* layer, int hitType, eng::Vec2 position, float damage, float delay, int hitMode,
                             bool isRect, float width, float height, float diameter, int monsterId, bool facingRight);
    // Nothing calls these two.
    C_MON_SKILL* createSkill();
    C_MON_SKILL* createSkill(eng::Sprite*, int, float) { return nullptr; }
    // Takes an effect built elsewhere (the factory uses it; tests hand in stand-ins).
    void appendSkill(C_MON_SKILL* skill);

    bool update1(float dt);
    void deleteSkill(C_MON_SKILL* skill);
    void deleteOverSkill() {}
    void deleteAll();
    // Freezes and hides every hit box: pending strikes never come; the effects stay listed.
    void stopAllSkill();
    void setShakeLayer(eng::Node* layer) { m_pShakeLayer.reset(layer); }
    eng::Node* getShakeLayer() const { return m_pShakeLayer.get(); }
    void pauseAll();
    void resumeAll();

    const std::vector<C_MON_SKILL*>& getSkills() const { return m_skills.entries(); }

private:
    C_MON_SKILLMGR() = default;
    static C_MON_SKILLMGR* m_pMonSkillMgr;
    static C_MON_SKILL* newSkill(int monsterId);

    C_EFFECT_LIST<C_MON_SKILL> m_skills;
    eng::WeakHandle<eng::Node> m_pShakeLayer;
};
