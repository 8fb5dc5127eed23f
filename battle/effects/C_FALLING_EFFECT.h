#pragma once
// What the raid bosses' and the world boss's falling-body effects are made of. Like the hero
// skills, an effect is never attached itself: its falling body (a sprite on the battle layer) is
// the struck area and carries the timetable; it removes itself through its registry.
//
// For the kinds: override the creation setSkill(layer, type, ...) to build the body and start the
// timetable, collison for the strike, and make setDelete call the registry's deleteSkill.
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {
class Armature;
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_FALLING_EFFECT : public eng::Node {
public:
    C_FALLING_EFFECT();

    virtual bool update1(float dt) { return true; }
    virtual void setSkill(float damage) { m_dDamage = damage; }
    virtual void setSkill(float damage, eng::Sprite* sprite) { m_dDamage = damage; }
    // The creation; called by the registry right after construction.
    virtual void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float delay, int spare);
    // Kinds: their registry's deleteSkill(this).
    virtual void setDelete() {}
    virtual void setDie() {}
    virtual bool isDie() { return m_isDie; }
    virtual float getAtk() { return static_cast<float>(m_dDamage); }
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::Armature* getArmature() { return m_pArmature; }
    virtual eng::SkeletonNode* getSkeleton() { return m_pSkeleton; }
    virtual eng::SkeletonNode* getSkeleton1() { return m_pSkeleton1; }
    // The strike; the kinds implement it.
    virtual void collison() {}
    virtual void setBgLayer(eng::Node* layer) { m_pLayer = layer; }
    virtual float getCoolTime() { return m_fCoolTime; }

    // What the registries do to remove one: its impact skeleton stops, its nodes are detached
    // and it is freed once the frame is over.
    static void removeFromField(C_FALLING_EFFECT* effect);

    // Pauses (resumes) the falling body and the effect skeleton.
    void pause() override;
    void resume() override;

    int getType() const { return m_nType; }
    int getStrikeCount() const { return m_nStrikeCount; }
    // Started the half-speed slow motion and has not struck yet (the registry ends it when it
    // stops or clears such an effect).
    bool holdsSlowMotion() const { return m_isHoldingSlowMotion; }

protected:
    bool m_isDie = false;
    double m_dDamage = 0;
    float m_fPower = 0;
    float m_fCoolTime = 0;
    int m_nType = 0;
    int m_nSpare = 0;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::SkeletonNode* m_pSkeleton1 = nullptr;
    eng::Sprite* m_pSprite = nullptr;
    eng::Node* m_pLayer = nullptr;
    eng::Size m_winSize;
    eng::Armature* m_pArmature = nullptr;
    // Kinds count their strikes here for the scene dump.
    int m_nStrikeCount = 0;
    bool m_isHoldingSlowMotion = false;
};
