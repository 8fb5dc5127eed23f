/*
 * Runs the life of the units from creation to removal. A factory picks a class, sets the unit up
 * and pushes it to the front of the battle or lobby list; the update calls then walk those lists,
 * and the queries and mass commands scan m_unitList by type code. The battle hero and the field
 * are shared state beside the lists, and takeOut and putBack move all of it out and in again
 * together. deleteOverUnit and attackUnit blank a slot of m_unitList instead of erasing it, so
 * code that walks that list must expect null entries until deleteAll swaps the list out. init has
 * to run before getInstance gives anything but null.
 */
#include "battle/units/C_UNITMGR.h"

#include <iterator>
#include <utility>

#include "battle/units/C_UNIT.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER.h"

C_UNITMGR* C_UNITMGR::m_pUnitMgr = nullptr;
C_UNITMGR::ClassHook C_UNITMGR::s_battleClassHook;

void C_UNITMGR::setBattleClassHook(ClassHook hook) { s_battleClassHook = std::move(hook); }

// An empty std::function tests as false, so with no hook set this goes straight to make.
C_UNIT* C_UNITMGR::hooked(int code, C_UNIT* (*make)(int)) {
    if (s_battleClassHook)
        if (C_UNIT* u = s_battleClassHook(code)) return u;
    return make(code);
}

// Repeated calls return the same registry, so a second init does not lose the units already
// listed.
C_UNITMGR* C_UNITMGR::init() {
    if (!m_pUnitMgr) m_pUnitMgr = new C_UNITMGR();
    return m_pUnitMgr;
}

// Run deleteAll and deleteAllLobby first if the listed units are to be torn down, because deleting
// the registry drops its pointers to them. Clearing the pointer lets a later init build a fresh
// registry.
void C_UNITMGR::release() {
    delete m_pUnitMgr;
    m_pUnitMgr = nullptr;
}

// Stricter than the isDead test of the update loops: a dying or invulnerable unit still gets its
// updates, but the searches built on this test pass it by. It accepts null, so callers can hand it
// a raw list slot or an empty hero handle.
bool C_UNITMGR::isLive(C_UNIT* u) { return u && !u->isDie() && !u->isGod(); }

// --- Factories

#define THORNWICK_FACTORY(NAME, MAKE, PUSH)                                                                         \
    C_UNIT* C_UNITMGR::NAME(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,    \
                            int third, int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag,     \
                            float f3, float f4) {                                                                   \
        C_UNIT* u = MAKE(typeCode);                                                                                 \
        if (!u) return nullptr;                                                                                     \
        u->setUnit(layer, position, position2, unitNumber, level, third, typeCode, fifth, hitBox, f1, f2, flag, f3, \
                   f4);                                                                                             \
        PUSH(u);                                                                                                    \
        return u;                                                                                                   \
    }

// In each expansion setUnit runs before the push, so m_field.fit meets a battle unit that is
// already set up. The comma in the lambda is protected by the parentheses of the hooked call; a
// bare comma between the braces would split the macro argument. Only createHero and createMon
// consult the hook, and createUnit ignores the code when choosing its class but still passes it to
// setUnit.
THORNWICK_FACTORY(createHero, [](int c) { return hooked(c, &C_UNITMGR::newHero); }, pushBattleUnit)
THORNWICK_FACTORY(createMon, [](int c) { return hooked(c, &C_UNITMGR::newMon); }, pushBattleUnit)
THORNWICK_FACTORY(createLobbyHero, newLobbyHero, pushLobbyUnit)
THORNWICK_FACTORY(createNpc, newNpc, pushLobbyUnit)
THORNWICK_FACTORY(createUnit, [](int) -> C_UNIT* { return new C_UNIT(); }, pushBattleUnit)
#undef THORNWICK_FACTORY

void C_UNITMGR::pushBattleUnit(C_UNIT* unit) {
    if (!unit) return;
    m_field.fit(unit);
    m_unitList.push_front(unit);
}

void C_UNITMGR::setField(eng::Node* layer, float top, float barFloor) {
    // The new limits must be stored before the loop, since fit works from m_field.
    m_field.set(layer, top, barFloor);
    for (C_UNIT* u : m_unitList) m_field.fit(u);
}

void C_UNITMGR::pushLobbyUnit(C_UNIT* unit) {
    if (unit) m_lobbyList.push_front(unit);
}

// --- Per frame

bool C_UNITMGR::update1(float dt) {
    // Units may push new units or blank slots while this runs, because neither invalidates a
    // std::list iterator. A unit pushed to the front now gets its first update next frame. Erasing
    // the current node here would break the walk, so deleteDeadUnit belongs outside it.
    for (C_UNIT* u : m_unitList)
        if (u && !u->isDead()) u->update1(dt);
    // After this frame's moves, so what is drawn stays on the field.
    for (C_UNIT* u : m_unitList)
        if (u && !u->isDead()) m_field.keep(u);
    return true;
}

void C_UNITMGR::updateLobby(float dt) {
    for (C_UNIT* u : m_lobbyList)
        if (u && !u->isDead()) u->update1(dt);
}

// --- Removal

void C_UNITMGR::sweepUnit(C_UNIT* u) {
    // The casts give both pointers one type, which the braced list needs. Either may be null.
    for (eng::Node* n : {static_cast<eng::Node*>(u->getSkeleton()), static_cast<eng::Node*>(u->getSprite())}) {
        if (!n) continue;
        n->setVisible(false);
        n->stopAllActions();
        n->unscheduleAllCallbacks();
        n->removeAllChildrenWithCleanup(true);
    }
    u->stopAllActions();
    u->unscheduleAllCallbacks();
    u->removeAllChildrenWithCleanup(true);
    u->removeFromParentAndCleanup(true);
    u->markRemoved();
    // Stays last, as the unit may be destroyed here and must not be touched afterwards.
    u->release();
}

// Unlike sweepUnit, this also takes the skeleton and the arrow nodes off their parents. With lobby
// set it clears the skeleton's children and handles the arrow skeleton too. The caller must
// already have taken the unit off its list, because the pointer may be dead on return.
void C_UNITMGR::teardownUnit(C_UNIT* u, bool lobby) {
    if (eng::SkeletonNode* sk = u->getSkeleton()) {
        sk->stopAllActions();
        if (lobby) sk->removeAllChildrenWithCleanup(true);
        sk->removeFromParentAndCleanup(true);
    }
    if (lobby)
        if (eng::SkeletonNode* ask = u->getArrowSkeleton()) {
            ask->stopAllActions();
            ask->removeAllChildrenWithCleanup(true);
            ask->removeFromParentAndCleanup(true);
        }
    eng::Sprite* box = u->getSprite();
    if (box) box->setVisible(false);
    if (eng::Sprite* arrow = u->getArrowSprite()) {
        arrow->stopAllActions();
        arrow->removeFromParentAndCleanup(true);
    }
    if (box) {
        box->stopAllActions();
        box->removeAllChildrenWithCleanup(true);
    }
    u->stopAllActions();
    u->unscheduleAllCallbacks();
    u->removeAllChildrenWithCleanup(true);
    u->removeFromParentAndCleanup(true);
    u->markRemoved();
    u->release();
}

void C_UNITMGR::removeMatching(UnitList& list, bool (*match)(C_UNIT*)) {
    for (auto it = list.begin(); it != list.end();) {
        C_UNIT* u = *it;
        if (u && match(u)) {
            // The node leaves the list before sweepUnit releases the unit, so this list never
            // holds a pointer to a released one. erase also supplies the next position.
            it = list.erase(it);
            sweepUnit(u);
        } else {
            ++it;
        }
    }
}

void C_UNITMGR::deleteDeadUnit() {
    removeMatching(m_unitList, [](C_UNIT* u) { return u->isDead(); });
}

void C_UNITMGR::deleteAllLobbyPet() {
    removeMatching(m_lobbyList, [](C_UNIT* u) { return u->getUnitType() == 4; });
}

void C_UNITMGR::deleteAllLobbyHero() {
    removeMatching(m_lobbyList, [](C_UNIT* u) { return u->getUnitType() == 8; });
}

void C_UNITMGR::deleteAll() {
    UnitList units;
    // Emptying the member first means that code reached during teardown sees no half-removed
    // units, and a unit pushed meanwhile lands in the fresh list and survives.
    units.swap(m_unitList);
    for (C_UNIT* u : units)
        if (u) teardownUnit(u, false);
}

C_UNITMGR::UnitList C_UNITMGR::spliceMatching(UnitList& list, const std::function<bool(C_UNIT*)>& match) {
    UnitList taken;
    for (auto it = list.begin(); it != list.end();) {
        // Must be read before the splice: afterwards the node belongs to taken, and stepping from
        // it would walk the wrong list. For A, B, C with A and C matching, taken becomes A, C and
        // the list keeps B.
        auto next = std::next(it);
        if (*it && match(*it)) taken.splice(taken.end(), list, it);
        it = next;
    }
    return taken;
}

void C_UNITMGR::deleteUnits(const std::function<bool(C_UNIT*)>& match) {
    // Each list is fully split before its first teardown, so match never sees a unit already torn
    // down from that list. The list's address decides the lobby flag.
    for (UnitList* list : {&m_unitList, &m_lobbyList})
        for (C_UNIT* u : spliceMatching(*list, match)) teardownUnit(u, list == &m_lobbyList);
}

void C_UNITMGR::takeOut(const std::function<bool(C_UNIT*)>& match, bool fieldToo, Held& held) {
    for (auto [list, into] : {std::pair{&m_unitList, &held.battle}, std::pair{&m_lobbyList, &held.lobby}})
        into->splice(into->begin(), spliceMatching(*list, match));
    // A battle hero that is also in the lobby list is put to match twice, so match should give the
    // same answer both times.
    if (C_UNIT* hero = m_battleHero.get(); hero && match(hero)) {
        held.hasBattleHero = true;
        held.battleHero = hero;
        m_battleHero.reset();
    }
    if (fieldToo) {
        held.hasField = true;
        held.field = m_field;
        // A default field replaces the held one, so the scene on top does not inherit its limits
        // or slide.
        m_field = C_BATTLE_FIELD();
    }
}

void C_UNITMGR::putBack(Held& held) {
    // With A, B held and X pushed meanwhile, the list becomes A, B, X. splice moves the nodes, so
    // held.battle is empty afterwards.
    m_unitList.splice(m_unitList.begin(), held.battle);
    m_lobbyList.splice(m_lobbyList.begin(), held.lobby);
    // The flags matter here: without them, a Held that took no hero or field would overwrite the
    // current ones with its defaults.
    if (held.hasBattleHero) m_battleHero = held.battleHero.get();
    if (held.hasField) m_field = held.field;
    held = Held();
}

void C_UNITMGR::deleteAllLobby() {
    UnitList units;
    units.swap(m_lobbyList);
    for (C_UNIT* u : units)
        if (u) teardownUnit(u, true);
}

void C_UNITMGR::deleteOverUnit() {
    // The reference lets the loop blank the slot itself, which keeps the list's nodes intact for
    // any walk in progress.
    for (C_UNIT*& u : m_unitList) {
        // Only a dying unit whose sprite is left of -50 goes: at x = -50 it stays, at -51 it is
        // removed. At most one unit is removed per call.
        if (!u || !u->isDie() || !u->getSprite() || u->getSprite()->getPositionX() >= -50) continue;
        // u is an alias of the slot, so the pointer has to be copied before the slot is cleared.
        C_UNIT* gone = u;
        u = nullptr;
        gone->getSprite()->setVisible(false);
        gone->removeAllChildrenWithCleanup(true);
        gone->removeFromParentAndCleanup(true);
        gone->markRemoved();
        gone->release();
        return;
    }
}

// A target that is not in the battle list is left alone. When the blow kills, the registry's
// reference is released, so the caller should not rely on target afterwards.
void C_UNITMGR::attackUnit(C_UNIT* target, eng::Vec2 p) {
    for (C_UNIT*& u : m_unitList) {
        if (!u || u != target) continue;
        u->attack(1, p);
        if (u->isDie()) {
            // The registry lets go of it; it finishes on its layer without updates.
            u->markRemoved();
            u->release();
            u = nullptr;
        }
        return;
    }
}

// --- Queries

C_UNIT* C_UNITMGR::firstLiveOfType(int type) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && u->getUnitType() == type) return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::getArenaOpponent() {
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u)) continue;
        const int t = u->getUnitType();
        if (t == 15 || t == 40 || t == 50 || t == 62) return u;
    }
    return nullptr;
}

void C_UNITMGR::allOfTypeDie(int type) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && u->getUnitType() == type) u->setDie();
}

// No distance is measured; the newest live match wins. Code 8 counts here but not in getHero, and
// code 3, which isHeroType accepts, counts in neither.
C_UNIT* C_UNITMGR::getNearHero(const C_UNIT* except) {
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u) || u == except) continue;
        const int t = u->getUnitType();
        if (t == 0 || t == 1 || t == 2 || t == 5 || t == 8 || t == 9) return u;
    }
    C_UNIT* town = m_battleHero.get();
    return isLive(town) ? town : nullptr;
}

C_UNIT* C_UNITMGR::getHero() {
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u)) continue;
        const int t = u->getUnitType();
        if (t == 0 || t == 1 || t == 2 || t == 5 || t == 9) return u;
    }
    C_UNIT* town = m_battleHero.get();
    return isLive(town) ? town : nullptr;
}

// Returns a copy, so changing it leaves the registry's list alone, though the units are shared.
// The town hero goes last, so battle units are matched first.
C_UNITMGR::UnitList C_UNITMGR::heroSide() const {
    C_UNIT* town = m_battleHero.get();
    if (!town) return m_unitList;
    UnitList all = m_unitList;
    all.push_back(town);
    return all;
}

C_UNIT* C_UNITMGR::getLobbyHero() {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    const int character = dm ? dm->getCharacterType() : 0;
    // Character 0 looks for type 8 and character 1 for type 9; any other value gives -1, below the
    // unit codes, so the search ends in null. A missing data manager counts as character 0.
    const int wanted = character == 0 ? 8 : (character == 1 ? 9 : -1);
    for (C_UNIT* u : m_lobbyList)
        if (isLive(u) && u->getUnitType() == wanted) return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::getHeroCopy() {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && (u->getUnitType() == 1 || u->getUnitType() == 3)) return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::getMon() {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) return u;
    return nullptr;
}

C_UNIT* C_UNITMGR::getMonBoss() {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType()) && u->getIsBoss()) return u;
    return nullptr;
}

// Invulnerable and dying monsters are left out, so zero does not mean the list holds no monsters.
int C_UNITMGR::getMonCount() {
    int n = 0;
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) ++n;
    return n;
}

C_UNIT* C_UNITMGR::getNearMon(C_UNIT* from) {
    if (!from || !from->getSprite()) return nullptr;
    const float x = from->getSprite()->getPositionX();
    float best = 10000.0f;
    C_UNIT* found = nullptr;
    for (C_UNIT* u : m_unitList) {
        if (!isLive(u) || !isEnemyType(u->getUnitType()) || !u->getSprite()) continue;
        // Measured between sprites: from x = 100, monsters at 160 and 60 give 60 and 40, so the
        // second is chosen.
        const float d = std::fabs(u->getSprite()->getPositionX() - x);
        if (d < best) {
            best = d;
            found = u;
        }
    }
    return found;
}

namespace {
C_UNIT* nearAhead(const C_UNITMGR::UnitList& list, C_UNIT* from, bool skyOnly) {
    if (!from || !from->getSprite()) return nullptr;
    const float x = from->getSprite()->getPositionX();
    // Facing is read from the sign of the skeleton's horizontal scale; a unit without a skeleton
    // counts as facing left.
    const bool right = from->getSkeleton() && from->getSkeleton()->getScaleX() > 0;
    float best = 10000.0f;
    C_UNIT* found = nullptr;
    for (C_UNIT* u : list) {
        if (!C_UNITMGR::isLive(u) || !C_UNITMGR::isEnemyType(u->getUnitType()) || !u->getSprite()) continue;
        if (skyOnly && u->getSprite()->getPositionY() <= 50) continue;
        const float mx = u->getSprite()->getPositionX();
        // The sign encodes ahead or behind. Facing left at x = 300, a monster at 250 gives 50 and
        // qualifies, while one at 350 gives -50 and is dropped. A monster at exactly the same x
        // gives 0 and is dropped too.
        const float d = right ? mx - x : x - mx;
        if (d > 0 && d < best) {
            best = d;
            found = u;
        }
    }
    return found;
}
}  // namespace

C_UNIT* C_UNITMGR::getNearMonFront(C_UNIT* u) { return nearAhead(m_unitList, u, false); }

C_UNIT* C_UNITMGR::getNearMonSky(C_UNIT* u) { return nearAhead(m_unitList, u, true); }

C_UNIT* C_UNITMGR::getRandomMon() {
    const size_t count = m_unitList.size();
    // The check on count avoids a modulo by zero on an empty list. With 5 entries, a draw of 13
    // starts the scan at index 3.
    const size_t start = count ? static_cast<size_t>(eng::crand()) % count : 0;
    auto it = m_unitList.begin();
    std::advance(it, static_cast<long>(std::min(start, count)));
    for (; it != m_unitList.end(); ++it) {
        C_UNIT* u = *it;
        if (!u) return nullptr;
        if (isLive(u) && isEnemyType(u->getUnitType())) return u;
    }
    return nullptr;
}

// --- Mass commands

void C_UNITMGR::setMonAllIdle() {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) u->setIdle();
}

void C_UNITMGR::setMonAllStun(float t) {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) u->setStun1(t);
}

void C_UNITMGR::setMonAllDie() {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && isEnemyType(u->getUnitType())) u->setDie();
}

void C_UNITMGR::stopAllMon() {
    for (C_UNIT* u : m_unitList) {
        if (!u || u->isDie() || !isEnemyType(u->getUnitType())) continue;
        u->setIdle();
        // Comes after setIdle, so an action that setIdle starts on the sprite is stopped as well.
        if (u->getSprite()) u->getSprite()->stopAllActions();
    }
}

void C_UNITMGR::setHeroCopyAllDie() {
    for (C_UNIT* u : m_unitList)
        if (isLive(u) && (u->getUnitType() == 1 || u->getUnitType() == 3)) u->setDie();
}

// Reaches dying and invulnerable units too, but not the lobby list. It pauses the nodes only:
// update1 does not look at this, so the caller must also hold back update1 to freeze the units'
// own logic.
void C_UNITMGR::pauseAll() {
    for (C_UNIT* u : m_unitList) {
        if (!u) continue;
        if (u->getSprite()) u->getSprite()->pause();
        if (u->getSkeleton()) u->getSkeleton()->pause();
    }
}

// Mirrors pauseAll node for node; a unit added in between is simply resumed as well.
void C_UNITMGR::resumeAll() {
    for (C_UNIT* u : m_unitList) {
        if (!u) continue;
        if (u->getSprite()) u->getSprite()->resume();
        if (u->getSkeleton()) u->getSkeleton()->resume();
    }
}
