#pragma once
// What the pet and the summoned elemental share: an invulnerable ally that follows the hero and
// shoots at monsters in reach. It keeps the attack cycle (Target, then Attack with the shot half
// way through), faces what it shoots, plays "idle" / "attack", and holds the potion timers that
// put its attack interval and attack values back when they run out.
#include "battle/units/C_UNIT.h"

class C_COMPANION_UNIT : public C_UNIT {
public:
    C_COMPANION_UNIT();

    bool updateAttackState(float dt) override;
    bool updateSkillAttackState(float dt) override;
    bool updateStunState(float dt) override;
    bool update1(float dt) override;
    bool changeState(E_STATE s) override;
    bool setAttack(C_UNIT* target) override;
    bool setSkillAttack() override { return false; }
    bool setSkillAttack(C_UNIT* u) override { return false; }
    bool setStun() override;
    bool setDie() override;
    bool setDead() override;
    // Allies have no armature; the blend stays the normal one.
    void setOriginalColor() override {}
    void attack(int n, eng::Vec2 p) override {}

    virtual void changeAni(E_STATE s);
    virtual void setHpbar(bool visible);
    // The shot of one attack, at the held target.
    virtual void setBulletAttack(int n) = 0;

    float getReach() const { return m_fReach; }
    float getSkeletonScale() const { return m_fSkeletonScale; }
    // Its facing keeps the smaller scale.
    void setDisplayScale(float factor) override;

protected:
    // The nearest monster becomes the target. One in reach (and not dying) is watched: when
    // `wait` runs out the ally turns to it, stops and attacks, and `wait` starts again at
    // `again`. True while one is in reach.
    bool watchMonsters(float dt, float& wait, float again);
    // Drifts `step` px toward the hero while it is more than `band` px away along x; false when
    // there is no hero or it is within the band.
    bool followHero(float band, float step, bool* within = nullptr);
    // Run: a monster that comes in reach is attacked (true); a dying nearest one is dropped
    // (`endOnDying`: and nothing more happens that frame, true); otherwise the run's `runTime`
    // counts down and ends in Idle.
    bool runWatch(float dt, float& runTime, bool endOnDying);
    // Turns the skeleton toward x.
    void faceTowards(float x);
    // The monster is within reach of the ally's centre (nearest point of its box).
    bool inReach(C_UNIT* monster);
    // Direction in degrees from `from` toward the middle of the target's hit box.
    static float aimAt(eng::Vec2 from, C_UNIT* target);
    // Builds the invisible hit box and stores what every ally's setUnit keeps.
    void buildHitBox(eng::Node* layer, eng::Vec2 pos, eng::Vec2 pos2, eng::Rect hitRect);
    void placeSkeleton(eng::SkeletonNode* skeleton);

    float m_fReach = 0;
    float m_fSkeletonScale = 1;
    float m_fAttackHitTime = 0;
    eng::Vec2 m_homePosition;
};
