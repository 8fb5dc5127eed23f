// C_UNITMGR: every contact test between units, projectiles, skills and pickups, and the edge
// indicators of off-screen monsters.
#include <cmath>

#include "battle/units/C_UNIT.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"

namespace {
// A null unit counts as dying, so callers that test this first can dereference the unit in their
// later conditions.
bool dying(C_UNIT* u) { return !u || u->isDie(); }

// Needs a unit that has a sprite, as neither pointer is tested here; callers check getSprite()
// before they ask for the box.
eng::Rect boxOf(C_UNIT* u) { return u->getSprite()->getBoundingBox(); }

// Squared distance from q to the nearest point of the box (0 inside).
float nearestSq(eng::Vec2 q, const eng::Rect& box) {
    // Clamps q to the box on each axis, which gives the nearest point. With a box of x 0..10 and y
    // 0..20, q = (13, 24) clamps to (10, 20), and the result is 9 + 16 = 25.
    const float x = std::fmax(box.getMinX(), std::fmin(q.x, box.getMaxX()));
    const float y = std::fmax(box.getMinY(), std::fmin(q.y, box.getMaxY()));
    return (q.x - x) * (q.x - x) + (q.y - y) * (q.y - y);
}
}  // namespace

// Compares squares to avoid a square root, and the comparison is strict: a squared distance of 25
// fails for n = 5 and passes for n = 6. A point inside the box has distance 0, so it still fails
// when n is 0.
bool C_UNITMGR::withinBox(eng::Vec2 q, const eng::Rect& box, float n) { return nearestSq(q, box) < n * n; }

bool C_UNITMGR::CircleIntersectsRect(eng::Vec2 c, float r, eng::Rect box) { return withinBox(c, box, r); }

bool C_UNITMGR::CircleIntersectsCircle(eng::Vec2 c1, float r1, eng::Vec2 c2, float r2) {
    return c1.distanceSquared(c2) < r1 * r2;
}

// Puts the centre of a strike one attack area in front of the unit. Facing right at x 100 with
// area 50 gives 150, so a strike whose radius is also 50 covers 100 to 200 and starts at the unit
// itself. The caller must have checked u and its sprite.
eng::Vec2 C_UNITMGR::reachCentre(C_UNIT* u, float dy) {
    const eng::Vec2 p = u->getSprite()->getPosition();
    const float area = u->getAttackArea();
    return {u->facesRight() ? p.x + area : p.x - area, p.y + dy};
}

bool C_UNITMGR::nearBulletCentre(C_UNIT* u, eng::Sprite* b, float factor) {
    eng::Sprite* s = u->getSprite();
    const eng::Size& size = s->getContentSize();
    // The position is raised by half the content height, which is the middle of a sprite whose
    // position lies on its bottom edge.
    const eng::Vec2 centre(s->getPositionX(), s->getPositionY() + size.height * 0.5f);
    // The limit is itself a squared distance, so the reach grows with the square root of width and
    // factor. A width of 80 with factor 20 gives 800, a reach of about 28 units; factor 40 gives
    // 1600, a reach of 40.
    return centre.distanceSquared(b->getPosition()) < size.width * 0.5f * factor;
}

// --- Point and box tests

C_UNIT* C_UNITMGR::checkUnit(eng::Vec2 p) {
    // List order decides between overlapping units: the first box that holds the point wins. Dead
    // units are not filtered out here, unlike in checkMon.
    for (C_UNIT* u : m_unitList)
        if (u && u->getSprite() && boxOf(u).containsPoint(p)) return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::checkHero(eng::Vec2 p) {
    for (C_UNIT* u : m_unitList)
        if (u && u->getUnitType() == 0 && u->getSprite() && boxOf(u).containsPoint(p)) return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::checkMon(eng::Vec2 p) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType()) && u->getSprite() && boxOf(u).containsPoint(p)) return u;
    return nullptr;
}

// Treats the projectile as a circle of radius r around its position and returns the first unit it
// touches, or null.
C_UNIT* C_UNITMGR::checkHeroBullet(eng::Sprite* b, float r) {
    if (!b) return nullptr;
    for (C_UNIT* u : heroSide()) {
        if (dying(u) || !isHeroType(u->getUnitType()) || !u->getSprite()) continue;
        // A dashing unit lets the projectile pass through it. checkHeroBulletRect has no such
        // exception, so the choice of test decides whether a dash evades the shot.
        if (u->getUnitState() == C_UNITSTATE::DASH) continue;
        if (boxOf(u).intersectsCircle(b->getPosition(), r)) return u;
    }
    return nullptr;
}

C_UNIT* C_UNITMGR::checkHeroBulletRect(eng::Sprite* b) {
    if (!b) return nullptr;
    const eng::Rect area = b->getBoundingBox();
    for (C_UNIT* u : heroSide())
        if (!dying(u) && isHeroType(u->getUnitType()) && u->getSprite() && boxOf(u).intersectsRect(area)) return u;
    return nullptr;
}

// Measures from the position of the pickup to the unit's box, with a margin of 10. The Sprite
// overload works the other way round, from the unit's position to the pickup's box, with a margin
// of 20.
C_UNIT* C_UNITMGR::checkHeroGoods(eng::SkeletonNode* g) {
    if (!g) return nullptr;
    for (C_UNIT* u : heroSide())
        if (!dying(u) && isHeroType(u->getUnitType()) && u->getSprite() && withinBox(g->getPosition(), boxOf(u), 10))
            return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::checkHeroGoods(eng::Sprite* g) {
    if (!g) return nullptr;
    const eng::Rect area = g->getBoundingBox();
    for (C_UNIT* u : heroSide())
        if (!dying(u) && isHeroType(u->getUnitType()) && u->getSprite() &&
            withinBox(u->getSprite()->getPosition(), area, 20))
            return u;
    return nullptr;
}

// Shared walk behind the three projectile tests below, which differ just in reach factor and
// guard. The first match in list order is returned, even when a later unit is closer.
C_UNIT* C_UNITMGR::firstNearBulletCentre(eng::Sprite* b, float factor, bool skipArrowGuard) {
    if (!b) return nullptr;
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u) || !isEnemyType(u->getUnitType()) || !u->getSprite()) continue;
        // With the guard on, a unit whose getIsArrowBulletHit() is true is passed over, and the
        // search goes on to the units behind it in the list.
        if (skipArrowGuard && u->getIsArrowBulletHit()) continue;
        if (nearBulletCentre(u, b, factor)) return u;
    }
    return nullptr;
}

C_UNIT* C_UNITMGR::checkMonBullet(eng::Sprite* b) { return firstNearBulletCentre(b, 20, false); }

C_UNIT* C_UNITMGR::checkArrowBullet(eng::Sprite* b) { return firstNearBulletCentre(b, 40, true); }

// Factor 100 gives the widest reach of the three: a monster 80 wide is found within about 63
// units, against 40 for checkArrowBullet.
C_UNIT* C_UNITMGR::checkArrowMineBullet(eng::Sprite* b) { return firstNearBulletCentre(b, 100, true); }

// Answers for lobby units of type 100 and up whose unit number is 13; other lobby units are
// ignored even when the projectile is on top of them.
C_UNIT* C_UNITMGR::checkNpcBullet(eng::Sprite* b) {
    if (!b) return nullptr;
    for (C_UNIT* u : m_lobbyList)
        if (isLive(u) && u->getUnitType() > 99 && u->getUnitNum() == 13 && u->getSprite() && nearBulletCentre(u, b, 20))
            return u;
    return nullptr;
}

// Tells whether a strike would find a target, without hitting anything. The centre is the same as
// in groupJumpAttackCollisionMon, raised by 10.
bool C_UNITMGR::checkAutoCollisionNearMon(C_UNIT* from, float r) {
    if (!from || !from->getSprite()) return false;
    const eng::Vec2 c = reachCentre(from, 10);
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType()) && u->getSprite() && withinBox(c, boxOf(u), r)) return true;
    return false;
}

// --- Strikes

C_UNIT* C_UNITMGR::attackMonBullet(eng::Sprite* b, double dmg, int n) {
    if (!b) return nullptr;
    // The box is copied before the loop, so all units are measured against the same area even if a
    // hit moves or changes the projectile.
    const eng::Rect area = b->getBoundingBox();
    C_UNIT* last = nullptr;
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u) || !isEnemyType(u->getUnitType()) || !u->getSprite()) continue;
        if (!withinBox(u->getSprite()->getPosition(), area, 30)) continue;
        u->setSkillBulletHit(dmg, n);
        last = u;
    }
    return last;
}

C_UNIT* C_UNITMGR::attackHeroBullet(eng::Sprite* b, double dmg, int n) {
    if (!b) return nullptr;
    const eng::Rect area = b->getBoundingBox();
    C_UNIT* last = nullptr;
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u) || !isHeroType(u->getUnitType()) || !u->getSprite()) continue;
        if (!withinBox(u->getSprite()->getPosition(), area, 30)) continue;
        u->setSkillBulletHit(dmg, n);
        last = u;
    }
    return last;
}

C_UNIT* C_UNITMGR::attackNpcBullet(eng::Sprite* b, double dmg, int n) {
    if (!b) return nullptr;
    const eng::Rect area = b->getBoundingBox();
    C_UNIT* last = nullptr;
    for (C_UNIT* u : m_lobbyList) {
        if (!u || u->getUnitType() <= 99 || !u->getSprite()) continue;
        if (!withinBox(u->getSprite()->getPosition(), area, 30)) continue;
        u->setSkillBulletHit(dmg, n);
        last = u;
    }
    return last;
}

// Tests the unit's position, not its box: a unit that merely overlaps the edge of the skill is
// spared. The hit is passed on with a null source sprite, while the monster and lobby versions
// pass s.
void C_UNITMGR::skillAtkCollisionHero(eng::Sprite* s, double dmg, int a, float f, int c) {
    if (!s) return;
    const eng::Rect area = s->getBoundingBox();
    for (C_UNIT* u : heroSide())
        if (isLive(u) && isHeroType(u->getUnitType()) && u->getSprite() &&
            area.containsPoint(u->getSprite()->getPosition()))
            u->setSkillHit(dmg, a, f, c, nullptr);
}

namespace {
// The skill strikes share one walk: live units of the side whose point lies inside s's box.
template <class Hit>
void strikeInside(const C_UNITMGR::UnitList& list, bool lobby, eng::Sprite* s, Hit hit) {
    if (!s) return;
    const eng::Rect area = s->getBoundingBox();
    for (C_UNIT* u : list) {
        // isLive has to stay first, because it is the only test made before u is dereferenced.
        if (!C_UNITMGR::isLive(u) || !u->getSprite()) continue;
        // The condition names the units to skip: in the lobby those of type 99 and below, in
        // battle those that isEnemyType refuses.
        if (lobby ? u->getUnitType() <= 99 : !C_UNITMGR::isEnemyType(u->getUnitType())) continue;
        if (area.containsPoint(u->getSprite()->getPosition())) hit(u);
    }
}
}  // namespace

void C_UNITMGR::skillAtkCollisionMon(eng::Sprite* s, double dmg, int a, float f, int c) {
    strikeInside(m_unitList, false, s, [&](C_UNIT* u) { u->setSkillHit(dmg, a, f, c, s); });
}

void C_UNITMGR::skillAtkCollisionNpc(eng::Sprite* s, double dmg, int a, float f, int c) {
    strikeInside(m_lobbyList, true, s, [&](C_UNIT* u) { u->setSkillHit(dmg, a, f, c, s); });
}

// The damage argument is ignored. Each target takes a tenth of its own maximum HP, so 5000 HP
// means a hit of 500 whatever the strength of the caster.
void C_UNITMGR::skillPercentAtkCollisionMon(eng::Sprite* s, double, int a, float f, int c) {
    strikeInside(m_unitList, false, s, [&](C_UNIT* u) { u->setSkillHit(u->getMaxHp() * 0.1, a, f, c, s); });
}

// Bosses lose 10 percent of their maximum HP and other units 20 percent: with 5000 HP that is 500
// or 1000. The damage argument is ignored.
void C_UNITMGR::skillPercentAtkCollisionNpc(eng::Sprite* s, double, int a, float f, int c) {
    strikeInside(m_lobbyList, true, s,
                 [&](C_UNIT* u) { u->setSkillHit(u->getMaxHp() * (u->getIsBoss() ? 0.1 : 0.2), a, f, c, s); });
}

void C_UNITMGR::skillEffectCollisionMon(eng::Sprite* s, int a, float v, int c) {
    strikeInside(m_unitList, false, s, [&](C_UNIT* u) { u->setSkillHitEffect(a, v, c, nullptr); });
}

void C_UNITMGR::skillEffectCollisionNpc(eng::Sprite* s, int a, float v, int c) {
    strikeInside(m_lobbyList, true, s, [&](C_UNIT* u) { u->setSkillHitEffect(a, v, c, nullptr); });
}

// Has no position test: every live unit on the hero side that isHealType accepts is healed,
// wherever it stands. The other heal and buff calls without a range work the same way for their
// side.
void C_UNITMGR::skillHpHealCollisionHero(double v) {
    for (C_UNIT* u : heroSide())
        if (isLive(u) && isHealType(u->getUnitType())) u->setHpHeal(v);
}

void C_UNITMGR::skillMpHealCollisionHero(double v) {
    for (C_UNIT* u : heroSide())
        if (isLive(u) && isHealType(u->getUnitType())) u->setMpHeal(v);
}

void C_UNITMGR::skillHpHealCollisionMon(double v) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) u->setHpHeal(v);
}

void C_UNITMGR::skillMpHealCollisionMon(double v) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) u->setMpHeal(v);
}

void C_UNITMGR::skillBuffCollisionHero(float T, float f) {
    for (C_UNIT* u : heroSide())
        if (isLive(u) && isHealType(u->getUnitType())) u->setBuff(T, f);
}

void C_UNITMGR::skillBuffCollisionMon(float T, float f) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) u->setBuff(T, f);
}

// Measures from the position of s to each monster's box, so a large monster is buffed as soon as
// its edge comes closer than r.
void C_UNITMGR::setBuffCollisionMonRange(C_UNITSTATE::E_BUFF k, float v, float T, eng::Sprite* s, float r) {
    if (!s) return;
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType()) && u->getSprite() && withinBox(s->getPosition(), boxOf(u), r))
            u->setBuff(k, v, T);
}

void C_UNITMGR::checkMonItem(C_UNIT* hero) {
    if (!hero || !hero->getSprite()) return;
    for (C_UNIT* u : m_unitList) {
        // Death is not tested, so a dead monster can still give up its item. A null item sprite
        // means there is nothing to pick up.
        if (!u || u->isGod() || !isEnemyType(u->getUnitType()) || !u->getItemSprite()) continue;
        if (withinBox(u->getItemSprite()->getPosition(), boxOf(hero), 10)) {
            u->addItem();
            // At most one item is collected per call; others within reach wait for a later call.
            return;
        }
    }
}

// --- Melee and area attacks

bool C_UNITMGR::strikeReach(const UnitList& list, C_UNIT* from, eng::Vec2 c, float r, bool lobby, double dmg, int n,
                            bool stun) {
    bool any = false;
    for (C_UNIT* u : list) {
        if (!isLive(u) || !u->getSprite()) continue;
        if (lobby ? u->getUnitType() <= 9 : !isEnemyType(u->getUnitType())) continue;
        if (!withinBox(c, boxOf(u), r)) continue;
        u->setHit(dmg, from, n);
        // The stun follows the hit, so it acts on the state that setHit leaves behind.
        if (stun) u->setStun1(3.0f);
        any = true;
    }
    return any;
}

bool C_UNITMGR::groupAttackCollisionMon(C_UNIT* from, double dmg, int n) {
    if (!from || !from->getSprite()) return false;
    return strikeReach(m_unitList, from, reachCentre(from, 0), from->getAttackArea(), false, dmg, n, false);
}

// The radius comes from the caller, but the centre still lies one attack area ahead. If r is
// smaller than the attack area, there is a gap between the attacker and the struck circle.
bool C_UNITMGR::groupJumpAttackCollisionMon(C_UNIT* from, double dmg, int n, float r) {
    if (!from || !from->getSprite()) return false;
    return strikeReach(m_unitList, from, reachCentre(from, 10), r, false, dmg, n, false);
}

bool C_UNITMGR::groupParringAttackCollisionMon(C_UNIT* from, double dmg, int n) {
    if (!from || !from->getSprite()) return false;
    return strikeReach(m_unitList, from, reachCentre(from, 0), from->getAttackArea(), false, dmg, n, true);
}

bool C_UNITMGR::groupAttackCollisionMonNpcLobby(C_UNIT* from, double dmg, int n) {
    if (!from || !from->getSprite()) return false;
    return strikeReach(m_lobbyList, from, reachCentre(from, 0), from->getAttackArea(), true, dmg, n, false);
}

void C_UNITMGR::groupAttackCollisionHero(C_UNIT* from, double dmg, int n, float r) {
    if (!from || !from->getSprite()) return;
    const eng::Vec2 p = from->getSprite()->getPosition();
    // The side is read from the sign of the skeleton's scale, not from facesRight(): a negative
    // scale strikes towards larger x. Without a skeleton the strike goes towards smaller x.
    const bool negative = from->getSkeleton() && from->getSkeleton()->getScaleX() < 0;
    // The centre lies half a radius ahead, so the circle also reaches behind the attacker. At x
    // 200 with r 60 and a negative scale, the centre is 230 and the strike spans 170 to 290.
    const eng::Vec2 c(negative ? p.x + r / 2 : p.x - r / 2, p.y);
    for (C_UNIT* u : heroSide())
        if (isLive(u) && isLowType(u->getUnitType()) && u->getSprite() && withinBox(c, boxOf(u), r))
            u->setHit(dmg, from, n);
}

bool C_UNITMGR::groupPoisonAttackCollisionMon(C_UNIT* from, float t, float chance) {
    if (!from || !from->getSprite()) return false;
    const eng::Vec2 c = reachCentre(from, 0);
    const float r = from->getAttackArea();
    bool any = false;
    for (C_UNIT* u : m_unitList) {
        if (!u) continue;
        // The roll is made for every non-null unit before range and type are looked at, so moving
        // it below those tests would change how many random numbers are used up.
        const int roll = eng::randomInt(1, 100);
        // chance is a percentage: 25 lets rolls 1 to 25 through, 0 none and 100 all of them. A
        // fraction has no effect, since 12.5 passes the same rolls as 12.
        if (roll > chance) continue;
        if (!isLive(u) || !isEnemyType(u->getUnitType()) || !u->getSprite() || !withinBox(c, boxOf(u), r)) continue;
        u->setPoisonTime(t);
        any = true;
    }
    return any;
}

// The attacker is ignored and no distance is measured; each unit of the hero side that passes its
// own roll and is live and of a low type is poisoned.
bool C_UNITMGR::groupPoisonAttackCollisionHero(C_UNIT*, float t, float chance) {
    bool any = false;
    for (C_UNIT* u : heroSide()) {
        if (!u) continue;
        const int roll = eng::randomInt(1, 100);
        if (roll > chance) continue;
        if (!isLive(u) || !isLowType(u->getUnitType())) continue;
        u->setPoisonTime(t);
        any = true;
    }
    return any;
}

int C_UNITMGR::getInterationCollisionMonNpcLobby(C_UNIT* from) {
    if (!from || !from->getSprite()) return 0;
    const eng::Vec2 p = from->getSprite()->getPosition();
    int found = 0;
    for (C_UNIT* u : m_lobbyList)
        if (isLive(u) && u->getUnitType() == 100 && u->getSprite() && withinBox(p, boxOf(u), 10))
            found = u->getUnitNum();
    return found;
}

// --- Edge indicators

void C_UNITMGR::checkArrow() {
    const float W = eng::Director::getInstance()->getWinSize().width;
    for (C_UNIT* u : m_unitList) {
        if (!u || u->getUnitType() < 10) continue;
        eng::Sprite* arrow = u->getArrowSprite();
        // Death is handled before the other tests, so the arrow of a dead monster is hidden even
        // when its sprite is gone or isGod() is true.
        if (u->isDie()) {
            if (arrow) arrow->setVisible(false);
            continue;
        }
        if (u->isGod() || !u->getSprite() || !arrow) continue;
        const float x = u->getSprite()->getPositionX();
        const float L = u->getBgLayer() ? u->getBgLayer()->getPositionX() : 0.0f;
        // The unit's x is relative to the scrolling layer, so the layer's offset is added to get
        // its place on the screen. Without a layer the offset is 0.
        const float screenX = x + L;
        if (screenX < 20) {
            arrow->setRotation(180);
            arrow->setVisible(true);
            // The arrow rises by a tenth of the distance beyond the edge: x 100 with layer offset
            // -300 is 200 outside, giving height 120. Between 0 and 20 the distance would be
            // negative, so it is clamped and the height stays 100.
            arrow->setPosition(8, 100 + 0.1f * std::fmax(-(x + L), 0.0f));
        } else if (screenX > W + 20) {
            arrow->setRotation(0);
            arrow->setVisible(true);
            // Mirrors the left side: with W 800, x 1500 and offset -300 the unit is 400 past the
            // edge, and the arrow stands at 792, 140.
            arrow->setPosition(W - 8, 100 + 0.1f * std::fmax(x + L - W, 0.0f));
        } else {
            arrow->setVisible(false);
        }
    }
}
