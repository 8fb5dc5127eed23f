#pragma once
// What every short-lived strike effect on the battle field shares (hero skills, monster skill
// areas, falling bodies): the effect is never attached itself; its invisible hit box, a sprite on
// the battle layer, is the struck area and carries the timetable, and one or two skeletons are
// what the player sees. The kinds' bases add their creation call and their registry.
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_FIELD_EFFECT : public eng::Node {
public:
    C_FIELD_EFFECT();

    // No live caller: a registry's update1 would call it.
    virtual bool update1(float dt) { return true; }
    virtual void setSkill(float damage) { m_dDamage = damage; }
    // Kinds store the damage and strike at once; no live caller.
    virtual void setSkill(float damage, eng::Sprite* sprite) { m_dDamage = damage; }
    // Kinds: their registry's deleteSkill(this).
    virtual void setDelete() {}
    virtual void setDie() {}
    virtual bool isDie() { return m_isDie; }
    virtual float getAtk() { return static_cast<float>(m_dDamage); }
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::SkeletonNode* getSkeleton() { return m_pSkeleton; }
    virtual eng::SkeletonNode* getSkeleton1() { return m_pSkeleton1; }
    // The strike; the kinds implement it.
    virtual void collison() {}
    virtual void setBgLayer(eng::Node* layer) { m_pLayer = layer; }
    eng::Node* getBgLayer() const { return m_pLayer; }
    virtual float getCoolTime() { return m_fCoolTime; }

    // Pauses (resumes) the hit box and the effect skeleton; the battle's pause popups use it.
    void pause() override;
    void resume() override;

    // How many strikes landed so far (the scene dump shows it).
    int getStrikeCount() const { return m_nStrikeCount; }

protected:
    void vibrate(float seconds);

    bool m_isDie = false;
    double m_dDamage = 0;
    float m_fCoolTime = 0;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::SkeletonNode* m_pSkeleton1 = nullptr;
    eng::Sprite* m_pSprite = nullptr;
    eng::Node* m_pLayer = nullptr;
    eng::Size m_winSize;
    int m_nStrikeCount = 0;
};
