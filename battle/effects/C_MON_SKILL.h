#pragma once
// Base of the monster skill effects: a timed strike area a monster lays on the field. After its
// delay it strikes the hero-side units whose position lies inside its invisible hit box, shakes
// the screen and removes itself. The effect is never attached itself; the hit box lives on the
// battle layer and carries the timetable. The registry (C_MON_SKILLMGR) owns it.
//
// For kinds: override the creation setSkill(layer, monsterId, ...) to build the hit box and start
// the timetable, collison for the strike, and setDelete to put the shake layer back and call
// C_MON_SKILLMGR::deleteSkill(this). The protected helpers build the standard hit box and give the
// shared strike feedback.
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace eng {
class Armature;
class SkeletonNode;
class Sprite;
}  // namespace eng

class C_MON_SKILL : public eng::Node {
public:
    C_MON_SKILL();

    virtual bool update1(float dt) { return true; }
    virtual void setSkill(float damage) { m_dDamage = damage; }
    // Kinds store the damage and strike at once; nothing calls it.
    virtual void setSkill(float damage, eng::Sprite* sprite) { m_dDamage = damage; }
    // The creation; called by the registry right after construction.
    virtual void setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                          float delay, int hitMode, bool isRect, float width, float height, float diameter,
                          bool facingRight);
    virtual void setDelete() {}
    virtual void setDie() {}
    virtual bool isDie() { return m_isDie; }
    virtual float getAtk() { return static_cast<float>(m_dDamage); }
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::Armature* getArmature() { return m_pArmature; }
    virtual eng::SkeletonNode* getSkeleton() { return m_pSkeleton; }
    virtual eng::SkeletonNode* getSkeleton1() { return m_pSkeleton1; }
    // The strike.
    virtual void collison() {}
    virtual void setBgLayer(eng::Node* layer) { m_pLayer = layer; }
    virtual float getCoolTime() { return m_fCoolTime; }

    // Pauses (resumes) the hit box and the effect skeleton; the alert skeleton is left alone.
    void pause() override;
    void resume() override;

    int getMonsterId() const { return m_nMonsterId; }
    int getHitType() const { return m_nHitType; }
    int getHitMode() const { return m_nHitMode; }
    bool isFacingRight() const { return m_isFacingRight; }
    int getStrikeCount() const { return m_nStrikeCount; }
    eng::SkeletonNode* getAlertSkeleton() const { return m_pAlertSkeleton; }

protected:
    // The invisible area: a red width x height cut of the white image (isRect) or the circle
    // frame scaled by diameter x 0.1; returns the point the area moves to (its lower edge on
    // position.y) for hit modes 0 and 1. Not yet added to the layer.
    eng::Vec2 makeHitBox(eng::Vec2 position, bool isRect, float width, float height, float diameter);
    // The creation the warned kinds share: keeps the arguments, builds the hit box, places it by
    // hit mode (modes other than 0 and 1 leave it at the origin with no damage), runs wait
    // `delay`, the 1 s move, the strike and (with `fade`) a 0.2 s fade out, and adds it on top.
    // Returns the point the box moves to.
    eng::Vec2 layArea(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position, float delay,
                      int hitMode, bool isRect, float width, float height, float diameter, bool fade);
    // The warning skeleton at `at` on the layer, its animation queued once after `delay`.
    void makeAlert(eng::Vec2 at, float delay, bool shown);
    // An impact skeleton PATH.json / PATH.atlas on the layer (on top when `top`); it becomes the
    // effect skeleton. No animation is set.
    eng::SkeletonNode* makeEffect(const std::string& path, eng::Vec2 at, bool top);
    // One strike on the hero side inside the hit box, with the stored damage.
    void strike();
    void vibrate(float seconds);
    void shake(float duration, float strengthX, float strengthY);
    // Puts the shake layer back at (0, 0) and asks the registry to remove this effect.
    void deleteThroughRegistry();

    bool m_isDie = false;
    bool m_isFacingRight = false;
    double m_dDamage = 0;
    float m_fCoolTime = 0;
    int m_nMonsterId = 0;
    int m_nHitType = 0;
    int m_nHitMode = 0;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::SkeletonNode* m_pSkeleton1 = nullptr;
    eng::SkeletonNode* m_pAlertSkeleton = nullptr;
    eng::Sprite* m_pSprite = nullptr;
    eng::Node* m_pLayer = nullptr;
    eng::Size m_winSize;
    eng::Armature* m_pArmature = nullptr;
    int m_nStrikeCount = 0;
};
