#pragma once
// The registry of every projectile of the battle. It builds them by type code, updates the
// live ones every frame (a projectile created during the pass is updated in the same pass),
// destroys them when they are spent, when the waves change and when the battle ends, and
// answers the hero's parry. Removed entries stay null until deleteAll empties the list.
#include <vector>

#include "engine/core/Math.h"

namespace eng { class Sprite; }
class C_BULLET;

class C_BULLETMGR {
public:
    static C_BULLETMGR* init();
    static C_BULLETMGR* getInstance() { return m_pBulletMgr; }
    // Frees the list and the registry (not the projectiles).
    static void release();

    // Builds the class of `type`, calls its setBullet(atk, prop, kind) and appends it; null for a
    // type without a class.
    C_BULLET* createBullet(int type, float atk, int prop, int kind);
    // Nothing calls it: a type-0 shot with setBullet(10, 0, 0).
    C_BULLET* createBullet();
    // Takes a projectile built elsewhere (the factory uses it; tests hand in stand-ins).
    void appendBullet(C_BULLET* bullet);
    // Lets go of one projectile without destroying it (a covered scene's, held aside until it is
    // shown again); false when it is not listed.
    bool takeOutBullet(C_BULLET* bullet);

    int update1(float dt);
    void deleteBullet(C_BULLET* bullet);
    void deleteOverBullet() {}
    void deleteAll();
    // Destroys the monsters' projectiles; the hero's arrows and the stage hazards stay.
    void deleteMonBulletAll();
    void stopAllAction();
    void pauseAll();
    void resumeAll();
    // Deletes the first boss projectile within 10 px of (hero sprite x + dx, y): a parry.
    bool isParringBullet(eng::Sprite* heroSprite, float dx);

    bool CircleIntersectsCircle(eng::Vec2 a, float ra, eng::Vec2 b, float rb);
    bool CircleIntersectsRect(eng::Vec2 c, float r, eng::Rect rect);

    const std::vector<C_BULLET*>& getBullets() const { return m_bullets; }
    // Kinds that deleteMonBulletAll keeps: the hero's arrows and the placed stage hazards.
    static bool isKeptKind(int kind);

private:
    C_BULLETMGR() = default;
    static C_BULLETMGR* m_pBulletMgr;
    static C_BULLET* newBullet(int type);

    std::vector<C_BULLET*> m_bullets;
};
