/*
 * Holds the battle's projectiles as a list of raw pointers, from the factory switch to their
 * destruction. createBullet builds, sets up and lists one; update1 drives the live ones, and a
 * spent projectile calls back into deleteBullet, sometimes from inside that same pass. For that
 * reason deleting a single projectile nulls its entry and leaves the list's length alone, and the
 * loops check for null before they use an entry. deleteAll is what empties the list.
 */
#include "battle/effects/C_BULLETMGR.h"

#include <cmath>

#include "battle/effects/C_ARCHER_BULLET_01.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_01.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_02_2.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_02_3.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_03.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_03_2.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_04_2.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_04_2_CLOUD.h"
#include "battle/effects/C_ARCHER_SKILL_BULLET_06.h"
#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLET_01.h"
#include "battle/effects/C_BULLET_02.h"
#include "battle/effects/C_BULLET_03.h"
#include "battle/effects/C_BULLET_04.h"
#include "battle/effects/C_BULLET_05.h"
#include "battle/effects/C_BULLET_06.h"
#include "battle/effects/C_BULLET_STAGE_01.h"
#include "battle/effects/C_BULLET_STAGE_02.h"
#include "battle/effects/C_BULLET_STAGE_03.h"
#include "battle/effects/C_BULLET_STAGE_05.h"
#include "battle/effects/C_BULLET_STAGE_05_1.h"
#include "battle/effects/C_BULLET_STAGE_05_2.h"
#include "battle/effects/C_BULLET_STAGE_08.h"
#include "battle/effects/C_BULLET_STAGE_11.h"
#include "battle/effects/C_BULLET_STAGE_12.h"
#include "battle/effects/C_BULLET_WEEK_DRAGON_01.h"
#include "battle/effects/C_BULLET_WEEK_DRAGON_02.h"
#include "battle/effects/C_BULLET_WEEK_DRAGON_03.h"
#include "battle/effects/C_BULLET_WEEK_DRAGON_04.h"
#include "battle/effects/C_BULLET_WEEK_DRAGON_05.h"
#include "battle/effects/C_BULLET_WEEK_DRAGON_SUMMON.h"
#include "battle/effects/C_BULLET_PARRING.h"
#include "battle/effects/C_BULLET_SKILL_09.h"
#include "battle/effects/C_PET_BULLET_01.h"
#include "battle/effects/C_SPIDER_WEB.h"
#include "battle/effects/C_SUMMON_ELIMENTAL_BULLET.h"
#include "battle/units/C_BATTLE_NODES.h"
#include "battle/units/C_EFFECT_LIST.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/visuals/Sprite.h"

C_BULLETMGR* C_BULLETMGR::m_pBulletMgr = nullptr;

// Creates the registry on first use, whereas getInstance gives null before that and after release.
C_BULLETMGR* C_BULLETMGR::init() {
    if (!m_pBulletMgr) m_pBulletMgr = new C_BULLETMGR();
    return m_pBulletMgr;
}

void C_BULLETMGR::release() {
    if (!m_pBulletMgr) return;
    // Projectiles still listed go with the registry. Their visuals belong to the battle's
    // layers, which may be gone by now, so only the projectiles themselves are let go.
    for (C_BULLET* b : m_pBulletMgr->m_bullets) {
        if (!b) continue;
        // Actions and scheduled callbacks are stopped before the reference is dropped, so none
        // runs on the projectile should something else still hold it.
        b->stopAllActions();
        b->unscheduleAllCallbacks();
        b->release();
    }
    delete m_pBulletMgr;
    // Cleared so that the next init builds a fresh registry instead of returning the deleted one.
    m_pBulletMgr = nullptr;
}

// The factory table: a class that is not built yet gives null. To add one, include its header
// and replace its null with `new CLASS()`.
C_BULLET* C_BULLETMGR::newBullet(int type) {
    switch (type) {
        case 0: return new C_BULLET_01();
        case 1: return new C_BULLET_02();
        case 2: return new C_BULLET_03();
        case 3: return new C_BULLET_04();
        case 4: return new C_BULLET_05();
        case 101: return new C_BULLET_STAGE_01();
        case 102: return new C_BULLET_STAGE_02();
        case 103: return new C_BULLET_STAGE_03();
        case 105: return new C_BULLET_STAGE_05();
        case 108: return new C_BULLET_STAGE_08();
        case 111: return new C_BULLET_STAGE_11();
        case 112: return new C_BULLET_STAGE_12();
        // Both codes give the same class; the code itself remains readable through getFactoryType.
        case 200:
        case 201: return new C_PET_BULLET_01();
        case 300: return new C_SUMMON_ELIMENTAL_BULLET();
        case 401: return new C_BULLET_WEEK_DRAGON_01();
        case 402: return new C_BULLET_WEEK_DRAGON_02();
        case 403: return new C_BULLET_WEEK_DRAGON_03();
        case 404: return new C_BULLET_WEEK_DRAGON_04();
        case 405: return new C_BULLET_WEEK_DRAGON_05();
        case 410: return new C_BULLET_WEEK_DRAGON_SUMMON();
        case 666: return new C_BULLET_06();
        case 1000: return new C_SPIDER_WEB();
        case 1001: return new C_ARCHER_BULLET_01();
        case 1051: return new C_BULLET_STAGE_05_1();
        case 1052: return new C_BULLET_STAGE_05_2();
        case 1081: return new C_BULLET_SKILL_09();
        case 2000: return new C_BULLET_PARRING();
        case 2001: return new C_ARCHER_SKILL_BULLET_01();
        case 2003: return new C_ARCHER_SKILL_BULLET_03();
        case 2004: return new C_ARCHER_SKILL_BULLET_04_2();
        case 2006: return new C_ARCHER_SKILL_BULLET_06();
        case 20021: return new C_ARCHER_SKILL_BULLET_02_2();
        case 20022: return new C_ARCHER_SKILL_BULLET_02_3();
        case 20032: return new C_ARCHER_SKILL_BULLET_03_2();
        case 20041: return new C_ARCHER_SKILL_BULLET_04_2_CLOUD();
        default: return nullptr;
    }
}

C_BULLET* C_BULLETMGR::createBullet(int type, float atk, int prop, int kind) {
    C_BULLET* bullet = newBullet(type);
    if (!bullet) return nullptr;
    // The factory code is set before setBullet, so a kind can read it while it builds itself. The
    // projectile is listed last, so an update pass does not meet a half-built one.
    bullet->setFactoryType(type);
    bullet->setBullet(atk, prop, kind);
    appendBullet(bullet);
    return bullet;
}

C_BULLET* C_BULLETMGR::createBullet() { return createBullet(0, 10, 0, 0); }

// A projectile must be listed once only: deleteBullet clears just the first matching entry, and a
// second one would go on pointing at a destroyed object.
void C_BULLETMGR::appendBullet(C_BULLET* bullet) {
    if (bullet) m_bullets.push_back(bullet);
}

bool C_BULLETMGR::takeOutBullet(C_BULLET* bullet) { return takeOutEntry(m_bullets, bullet); }

int C_BULLETMGR::update1(float dt) {
    // By index, re-reading the length: a projectile made during the pass is updated in it too.
    for (size_t i = 0; i < m_bullets.size(); ++i) {
        C_BULLET* b = m_bullets[i];
        // A projectile in its hit sequence is marked dead but still listed; skipping it keeps it
        // from striking again while its end plays. update1 may delete the projectile, so b is not
        // used after the call.
        if (b && !b->isDie()) b->update1(dt);
    }
    return 1;
}

namespace {
// The skeleton usually hangs on the sprite, so it is detached first. The projectile goes last
// because both visuals are reached through it.
void destroy(C_BULLET* b) {
    C_BATTLE_NODES::detach(b->getSkeletonAnimation(), true, false);
    C_BATTLE_NODES::detach(b->getSprite(), true, false);
    C_BATTLE_NODES::detach(b, false, false);
    C_BATTLE_NODES::retire(b);
}
}  // namespace

// Usable in the middle of an update pass, since no entry shifts. The entry is nulled before the
// destruction, so a second call for the same projectile finds no match and does nothing.
void C_BULLETMGR::deleteBullet(C_BULLET* bullet) {
    if (!bullet) return;
    for (C_BULLET*& entry : m_bullets) {
        if (entry != bullet) continue;
        entry = nullptr;
        destroy(bullet);
        return;
    }
}

void C_BULLETMGR::deleteAll() {
    std::vector<C_BULLET*> bullets;
    // Swapping empties the member list before anything is destroyed, so a deleteBullet call
    // arriving meanwhile finds nothing to destroy twice. An update pass that is running also ends,
    // as it reads the length again.
    bullets.swap(m_bullets);
    for (C_BULLET* b : bullets)
        if (b) destroy(b);
}

// Judged by getBulletType, the kind handed to setBullet, and not by the factory code. The two
// number ranges overlap: 1001 is a class in the factory switch, but here it is the kind the
// creator passed.
bool C_BULLETMGR::isKeptKind(int kind) {
    switch (kind) {
        case 1000: case 1001: case 1002: case 1003: case 1004: case 2002:
        case 1010: case 1020: case 1050: case 1080: case 1110: case 1120:
            return true;
        default:
            return false;
    }
}

// Unlike deleteBullet, this leaves the visuals on their layer and retires only the projectile.
// Dead projectiles still in their hit sequence are taken too.
void C_BULLETMGR::deleteMonBulletAll() {
    for (C_BULLET*& entry : m_bullets) {
        C_BULLET* b = entry;
        if (!b || isKeptKind(b->getBulletType())) continue;
        entry = nullptr;
        // The sprite and skeleton stay on their layer, paused and hidden; their pending steps
        // would call back into the destroyed projectile, so those are dropped.
        for (eng::Node* n : {static_cast<eng::Node*>(b->getSprite()), static_cast<eng::Node*>(b->getSkeletonAnimation())}) {
            if (!n) continue;
            n->pause();
            n->setVisible(false);
            n->stopAllActions();
        }
        C_BATTLE_NODES::detach(b, false, false);
        C_BATTLE_NODES::retire(b);
    }
}

// Also drops a setDie still waiting on the sprite, so a projectile caught in its hit sequence
// stays listed until something else deletes it.
void C_BULLETMGR::stopAllAction() {
    for (C_BULLET* b : m_bullets) {
        if (!b) continue;
        b->stopAllActions();
        if (eng::Sprite* s = b->getSprite()) {
            s->setVisible(false);
            s->stopAllActions();
        }
    }
}

// The projectile is not the parent of its visuals, so each of the three nodes is paused by itself;
// resumeAll mirrors this.
void C_BULLETMGR::pauseAll() {
    for (C_BULLET* b : m_bullets) {
        if (!b) continue;
        if (b->getSprite()) b->getSprite()->pause();
        if (b->getSkeletonAnimation()) b->getSkeletonAnimation()->pause();
        b->pause();
    }
}

void C_BULLETMGR::resumeAll() {
    for (C_BULLET* b : m_bullets) {
        if (!b) continue;
        if (b->getSprite()) b->getSprite()->resume();
        if (b->getSkeletonAnimation()) b->getSkeletonAnimation()->resume();
        b->resume();
    }
}

bool C_BULLETMGR::isParringBullet(eng::Sprite* heroSprite, float dx) {
    if (!heroSprite) return false;
    const eng::Vec2 point(heroSprite->getPositionX() + dx, heroSprite->getPositionY());
    for (C_BULLET* b : m_bullets) {
        if (!b || !b->getIsBossBullet() || !b->getSprite()) continue;
        // 100 is the 10 px reach squared, and the limit itself is outside. With the hero at x 200
        // and dx 20 the point is 220: at equal height a projectile at 229 gives 81 and is parried,
        // one at 230 gives 100 and is not.
        if (point.distanceSquared(b->getSprite()->getPosition()) < 100) {
            deleteBullet(b);
            // One parry removes one projectile, the earliest in the list that is in reach; others
            // wait for another call.
            return true;
        }
    }
    return false;
}

bool C_BULLETMGR::CircleIntersectsCircle(eng::Vec2 a, float ra, eng::Vec2 b, float rb) {
    return a.distanceSquared(b) < ra * rb;
}

bool C_BULLETMGR::CircleIntersectsRect(eng::Vec2 c, float r, eng::Rect rect) {
    // The centre is clamped to the rectangle to find its nearest point. For a rectangle from 0 to
    // 10 on both axes and a centre at (13, 14) that is (10, 10), giving 9 + 16 = 25: a radius of 6
    // meets it, while 5 only touches and does not count. A centre inside gives 0.
    const float x = std::fmax(rect.getMinX(), std::fmin(c.x, rect.getMaxX()));
    const float y = std::fmax(rect.getMinY(), std::fmin(c.y, rect.getMaxY()));
    return (c.x - x) * (c.x - x) + (c.y - y) * (c.y - y) < r * r;
}
