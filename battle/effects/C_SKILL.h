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

#include "battle/effects/C_FIELD_EFFECT.h"

class C_SKILL : public C_FIELD_EFFECT {
public:
    using C_FIELD_EFFECT::setSkill;
    // The cast; called by the registry right after construction. Members make setDelete call
    // C_SKILLMGR::deleteSkill(this).
    virtual void setSkill(eng::Node* layer, int type, double damage, eng::Vec2 position, float f, int facing,
                          int targetMode, int spare);
    virtual eng::Sprite* getSprite1() { return m_pSprite1; }

    int getType() const { return m_nType; }
    int getFacing() const { return m_nFacing; }
    int getTargetMode() const { return m_nTargetMode; }
    float getPower() const { return m_fPower; }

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
    // Impact feedback besides vibrate: a shake of the registry's shake layer (put back at (0, 0)
    // first), and the end of a half-speed slow motion (see C_BATTLE_CLOCK::releaseHalfSpeed).
    void shake(float duration, float strengthX, float strengthY);
    bool releaseSlowMotion();

    float m_fPower = 0;
    int m_nType = 0;
    int m_nFacing = 0;
    int m_nTargetMode = 0;
    int m_nSpare = 0;
    eng::Sprite* m_pSprite1 = nullptr;
};
