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

#include "battle/effects/C_FIELD_EFFECT.h"

namespace eng { class Armature; }

class C_MON_SKILL : public C_FIELD_EFFECT {
public:
    using C_FIELD_EFFECT::setSkill;
    // The creation; called by the registry right after construction.
    virtual void setSkill(eng::Node* layer, int monsterId, int hitType, double damage, eng::Vec2 position,
                          float delay, int hitMode, bool isRect, float width, float height, float diameter,
                          bool facingRight);
    virtual eng::Armature* getArmature() { return m_pArmature; }

    int getMonsterId() const { return m_nMonsterId; }
    int getHitType() const { return m_nHitType; }
    int getHitMode() const { return m_nHitMode; }
    bool isFacingRight() const { return m_isFacingRight; }
    // The warning skeleton; pausing the effect leaves it alone.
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
    void shake(float duration, float strengthX, float strengthY);
    // Puts the shake layer back at (0, 0) and asks the registry to remove this effect.
    void deleteThroughRegistry();

    bool m_isFacingRight = false;
    int m_nMonsterId = 0;
    int m_nHitType = 0;
    int m_nHitMode = 0;
    eng::SkeletonNode* m_pAlertSkeleton = nullptr;
    eng::Armature* m_pArmature = nullptr;
};
