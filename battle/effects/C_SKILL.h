#pragma once
// Base of every hero skill: one short-lived object per cast, never attached to the scene itself.
// What strikes is its invisible hit box, a sprite on the battle layer whose bounding box is the
// area of its direct hits and which carries the skill's timetable of actions; what the player
// sees are one or two skeleton effects. A skill has no per-frame logic: the timetable started
// at the cast runs its steps and ends in setDelete, which asks the hero-skill registry
// (C_SKILLMGR) to remove it. The registry owns the skill from its creation.
//
// For members: override the cast setSkill(layer, type, ...) to store the values, build the hit
// box and start the timetable; override collison for the impact; make setDelete call
// C_SKILLMGR::deleteSkill(this). The protected helpers build the common hit boxes and effects and
// give the shared impact feedback.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_SKILL : public eng::Node {
public:
    C_SKILL();
    ~C_SKILL() override;

    // No live caller: the registry's update1 would call it.
    virtual bool update1(float dt) { return true; }
    virtual void setSkill(float damage) { m_dDamage = damage; }
    // Members store the damage and strike at once; no live caller.
    virtual void setSkill(float damage, eng::Sprite* sprite) { m_dDamage = damage; }
    // The cast; called by the registry right after construction.
    virtual void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing,
                          int targetMode, int spare);
    // Members: C_SKILLMGR::deleteSkill(this).
    virtual void setDelete() {}
    virtual void setDie() {}
    virtual bool isDie() { return m_isDie; }
    virtual float getAtk() { return static_cast<float>(m_dDamage); }
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::Sprite* getSprite1() { return m_pSprite1; }
    virtual eng::SkeletonNode* getSkeleton() { return m_pSkeleton; }
    virtual eng::SkeletonNode* getSkeleton1() { return m_pSkeleton1; }
    // The impact step; members strike here.
    virtual void collison() {}
    virtual void setBgLayer(eng::Node* layer) { m_pLayer = layer; }
    virtual float getCoolTime() { return m_fCoolTime; }

    // Pauses (resumes) the hit box and the effect skeleton, the battle's pause popups use it.
    void pause() override;
    void resume() override;

    int getType() const { return m_nType; }
    int getFacing() const { return m_nFacing; }
    int getTargetMode() const { return m_nTargetMode; }
    float getPower() const { return m_fPower; }
    // How many impacts struck so far (the scene dump shows it).
    int getStrikeCount() const { return m_nStrikeCount; }

protected:
    // Hit boxes, each added to the layer at `position` and kept as the skill's sprite.
    // Forward box: reaches forward from the position (anchor by facing), red, opacity 0.
    eng::Sprite* makeForwardBox(eng::Vec2 position, float width, float height);
    // Frame box: "skill_img_basic.png" scaled by `scale`, centred; hidden or at opacity 0.
    eng::Sprite* makeFrameBox(eng::Vec2 position, float scale, bool hide);
    // Centred box: a width x height cut of the white image, opacity 0.
    eng::Sprite* makeCentredBox(eng::Vec2 position, float width, float height);
    // The effect skeleton PATH.json / PATH.atlas playing `animation` once, scale (+-k, k) by
    // facing, on top of the layer at `position`; kept as the effect skeleton.
    eng::SkeletonNode* makeEffect(const std::string& path, const std::string& animation, float k,
                                  eng::Vec2 position);
    // One direct hit on the monsters (target mode 0), the hero side (1, the arena opponents'
    // casts; percentage hits too) or the lobby NPCs (2) inside the hit box. Effect hits strike
    // nobody in mode 1.
    void strike(int flag = 0);
    void strikePercent(int flag = 0);
    void strikeEffect(int flag = 0);
    // For members that strike by projectiles: counts the impact for the dump.
    void countStrike() { ++m_nStrikeCount; }
    // Removal `delay` seconds from now, on the hit box.
    void deleteAfter(float delay);
    // Impact feedback: vibration, a shake of the registry's shake layer (put back at (0, 0)
    // first), and the end of a half-speed slow motion (see C_BATTLE_CLOCK::releaseHalfSpeed).
    void vibrate(float seconds);
    void shake(float duration, float strengthX, float strengthY);
    bool releaseSlowMotion();

    bool m_isDie = false;
    double m_dDamage = 0;
    float m_fPower = 0;
    float m_fCoolTime = 0;
    int m_nType = 0;
    int m_nFacing = 0;
    int m_nTargetMode = 0;
    int m_nSpare = 0;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::SkeletonNode* m_pSkeleton1 = nullptr;
    eng::Sprite* m_pSprite = nullptr;
    eng::Sprite* m_pSprite1 = nullptr;
    eng::Node* m_pLayer = nullptr;
    eng::Size m_winSize;
    int m_nStrikeCount = 0;
};
