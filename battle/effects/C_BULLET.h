#pragma once
// Base of every projectile: a monster's shot, a stage hazard, a hero arrow or skill bolt, a pet's
// or summon's shot, a boss's web or blast. The projectile object is never attached to the scene:
// its sprite (the hit box, usually invisible) is what the creator places on a battle layer, and
// most kinds hang a skeleton animation on that sprite. The registry (C_BULLETMGR) creates it by
// type code, updates it every frame while it is alive and destroys it.
//
// For kinds: override setBullet to build the sprite (and skeleton) and set the defaults, update1
// to fly and hit-test through the unit registry (return 0 in the frame it ends), setHitAnimation
// to play the die animation, and setDie to ask C_BULLETMGR::deleteBullet(this).
#include <cstdint>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Node.h"
#include "engine/visuals/Sprite.h"  // shotFrame() below reads the sprite: a complete type there

namespace eng {
class SkeletonNode;
}  // namespace eng
class C_UNIT;

class C_BULLET : public eng::Node {
public:
    // One row of a kind's look table.
    struct Look {
        const char* path;
        const char* animation;
        float scale;
    };
    C_BULLET();

    // One frame while alive; 0 in the frame it ended (hit, landed, expired), else 1.
    virtual int update1(float dt) { return 1; }
    // Builds the projectile; the base keeps the damage only.
    virtual void setBullet(float atk, int prop, int kind) { m_fAtk = atk; }
    // The kinds that end with a hit sequence destroy themselves here.
    virtual void setDie() {}
    // The skeleton's die animation, once.
    virtual void setHitAnimation() {}
    // Flight direction in degrees (0 right, 90 up) and speed in px/s.
    virtual void setRadian(float degrees) { m_fRadian = degrees; }
    virtual void setSpeed(float pxPerSecond) { m_fSpeed = pxPerSecond; }
    virtual bool isDie() { return m_isDie; }
    virtual float getAtk() { return m_fAtk; }
    virtual eng::Sprite* getSprite() { return m_pSprite; }
    virtual eng::SkeletonNode* getSkeletonAnimation() { return m_pSkeleton; }
    virtual int getBulletType() { return m_nBulletType; }
    virtual bool getIsBossBullet() { return m_isBossBullet; }

    float getRadian() const { return m_fRadian; }
    float getSpeed() const { return m_fSpeed; }
    int getProp() const { return m_nProp; }
    // The factory's type code (set by the registry; the dump shows it).
    int getFactoryType() const { return m_nFactoryType; }
    void setFactoryType(int type) { m_nFactoryType = type; }

protected:
    // The shared look: the hit-box sprite from an atlas frame (or image path), scaled, with
    // opacity 0 unless `visible`; the skeleton PATH.json / PATH.atlas looping `animation` at the
    // sprite's centre on top of it. Both become the projectile's.
    eng::Sprite* makeSprite(const std::string& frame, float scale, bool visible);
    eng::SkeletonNode* makeSkeleton(const std::string& path, const std::string& animation, float scale);
    eng::SkeletonNode* makeSkeleton(const Look& look) { return makeSkeleton(look.path, look.animation, look.scale); }
    // The hazards' hit box: the white image cut to `rect`, tinted red, with that opacity.
    eng::Sprite* makeBoxSprite(const eng::Rect& rect, uint8_t opacity);
    // The end of a hazard or a falling shot: its skeleton plays `dieAnimation` once, the
    // hero-skill registry's shake layer shakes, and setDie follows a second later; dead at once.
    void blast(const std::string& dieAnimation, float duration, float strengthX, float strengthY);
    // Stops a struck unit where it stands (the unit's and its hit box's actions).
    static void stopUnit(C_UNIT* u);
    // One frame of a body that falls on the hero side (its creator moves it): gone when its life
    // runs out; the first hero-side unit within 10 px is stopped, stunned 1 s and struck, and the
    // body bursts with `burstAnimation` where it is (still falling); below `groundY` it stops and
    // bursts. 0 in the frame it ends.
    int fallOnHero(float dt, float groundY, const std::string& burstAnimation);
    // The usual end: dead at once, the sprite's actions stopped, then the die animation, a second's
    // wait and setDie.
    void startHitSequence();
    // Plays the flight animation's "_die" once (when there is a skeleton and a flight animation).
    void playDieAnimation();
    // One frame of straight flight along the direction at the speed.
    void flyByAngle(float dt);
    // Keeps the three values every kind's setBullet is given.
    void keepArguments(float atk, int prop, int kind) {
        m_fAtk = atk;
        m_nProp = prop;
        m_nBulletType = kind;
    }
    // The two blows of the shots: the first hero-side unit within `radius` takes
    // setBulletHit(atk, kind); the first monster near the shot takes setTouchHit(atk).
    C_UNIT* strikeHeroSide(float radius);
    C_UNIT* strikeMonster();
    // One frame of the common shot: the life counts down; while it lasts, `move()` and then
    // `hit()` (the unit struck, or null: the test and the blow). A strike, the ground line
    // (y below 95) or the end of life starts the hit sequence and gives 0.
    template <class Move, class Hit>
    int shotFrame(float dt, Move move, Hit hit) {
        m_fLifeTime -= dt;
        if (m_fLifeTime > 0 && !m_isDie) {
            move();
            m_pHitUnit = hit();
            if (m_pHitUnit || m_pSprite->getPositionY() < 95) {
                startHitSequence();
                return 0;
            }
            return 1;
        }
        startHitSequence();
        return 0;
    }

    C_UNIT* m_pHitUnit = nullptr;  // struck by the last test, this frame only
    float m_fLifeTime = 0;
    std::string m_strAnimation;  // the flight animation
    bool m_isDie = false;
    bool m_isBossBullet = false;
    float m_fAtk = 0;
    int m_nProp = 0;
    int m_nBulletType = 0;
    float m_fRadian = 0;
    float m_fSpeed = 0;
    eng::Sprite* m_pSprite = nullptr;
    eng::SkeletonNode* m_pSkeleton = nullptr;
    eng::Size m_winSize;
    int m_nFactoryType = -1;
};
