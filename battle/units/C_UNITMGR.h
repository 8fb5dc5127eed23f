#pragma once
// The registry of every live unit. It creates units by type code (codes 0..9 the player's side,
// 10 and above enemies, 100 and above NPCs in the lobby list), keeps the battle's units and the
// town lobby's units in two lists (newest first), updates them every frame, sweeps the dead,
// answers the searches of scenes, units, skills and projectiles, applies mass commands, and runs
// every hit test between units, projectiles, skills and pickups. The struck unit's own hit
// operation works out the damage; the registry only finds whom to strike.
#include <functional>
#include <list>

#include "battle/units/C_BATTLE_FIELD.h"
#include "battle/units/C_UNITSTATE.h"
#include "battle/units/C_UNIT_HANDLE.h"
#include "engine/core/Math.h"

namespace eng {
class Node;
class SkeletonNode;
class Sprite;
}  // namespace eng
class C_UNIT;

class C_UNITMGR {
public:
    using UnitList = std::list<C_UNIT*>;

    static C_UNITMGR* init();
    static C_UNITMGR* getInstance() { return m_pUnitMgr; }
    // Frees the lists (not the units) and the registry.
    static void release();
    void loadData() {}

    // --- Factories: build the class of the type code, call its setUnit with every argument
    // unchanged and put it at the front of its list. A code without a class gives null.
    C_UNIT* createHero(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                       int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag, float f3, float f4);
    C_UNIT* createMon(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                      int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag, float f3, float f4);
    C_UNIT* createLobbyHero(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level,
                            int third, int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag,
                            float f3, float f4);
    C_UNIT* createNpc(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                      int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag, float f3, float f4);
    C_UNIT* createUnit(eng::Node* layer, eng::Vec2 position, eng::Vec2 position2, int unitNumber, int level, int third,
                       int typeCode, int fifth, eng::Rect hitBox, float f1, float f2, bool flag, float f3, float f4);
    // Takes a unit built elsewhere into the front of a list (the factories use them; tests hand
    // in stand-ins). The registry owns it from then on.
    void pushBattleUnit(C_UNIT* unit);
    // Tests build the battle units of createHero and createMon with this instead of the factory
    // tables while it is set (stand-ins for heroes and monsters); a null result falls back to
    // the tables. An empty function removes it.
    using ClassHook = std::function<C_UNIT*(int typeCode)>;
    static void setBattleClassHook(ClassHook hook);
    void pushLobbyUnit(C_UNIT* unit);
    // The automatic fights' field: every battle unit taken in on its layer is fitted to it
    // (figure under its top, health bar above its controls), and so are those there already.
    void setField(eng::Node* layer, float top, float barFloor);
    const C_BATTLE_FIELD& getField() const { return m_field; }
    // The fight's camera tells the field how far it has slid `layer` (its own points).
    void slideField(const eng::Node* layer, float slid) { m_field.setSlide(layer, slid); }
    // Every window place a unit or effect takes inside a fight goes through here: the window x
    // as the field's slid layers read it (itself where no field slides).
    float fieldX(float windowX) const { return m_field.fieldX(windowX); }
    float windowX(float fieldX) const { return m_field.windowX(fieldX); }
    eng::Vec2 fieldPoint(const eng::Vec2& window) const { return m_field.fieldPoint(window); }

    // --- Per frame
    bool update1(float dt);
    void updateLobby(float dt);

    // --- Removal (the registry is the only one that removes units)
    void deleteDeadUnit();
    void deleteAll();
    void deleteAllLobby();
    // Both lists: every unit `match` names, torn down as deleteAll tears them down.
    void deleteUnits(const std::function<bool(C_UNIT*)>& match);
    // What a scene covered by a fight leaves out of the registry until it is shown again: its
    // units of both lists (each in its order), and the town battle's hero and the automatic
    // fight's field when they are its own.
    struct Held {
        UnitList battle, lobby;
        bool hasBattleHero = false;
        C_UNIT_HANDLE battleHero;
        bool hasField = false;
        C_BATTLE_FIELD field;
        bool empty() const { return battle.empty() && lobby.empty() && !hasBattleHero && !hasField; }
    };
    // Takes every unit `match` names out of both lists without tearing it down (added in front of
    // what `held` has); the battle hero goes with it when `match` names it, the field when
    // `fieldToo`.
    void takeOut(const std::function<bool(C_UNIT*)>& match, bool fieldToo, Held& held);
    // Puts everything held back in front of its list, as it was, and the battle hero and field it
    // holds in place of the registry's; `held` is empty after.
    void putBack(Held& held);
    void deleteAllLobbyPet();
    void deleteAllLobbyHero();
    void deleteOverUnit();
    void attackUnit(C_UNIT* u, eng::Vec2 p);

    // --- Queries: the first live match in list order (newest first), or null.
    // `except` is passed over: the arena's armature units report a hero-side code themselves.
    C_UNIT* getNearHero(const C_UNIT* except = nullptr);
    C_UNIT* getHero();
    C_UNIT* getLobbyHero();
    // A town battle's hero: the controlled lobby hero lives in the lobby list, so the town names
    // it here for its battle (null ends that). While set, getHero and getNearHero fall back to it
    // and every hero-side hit, heal, buff and pickup test counts it as a battle hero.
    void setBattleHero(C_UNIT* hero) { m_battleHero = hero; }
    C_UNIT* getBattleHero() const { return m_battleHero.get(); }
    C_UNIT* getHeroCopy();
    C_UNIT* getPvp() { return firstLiveOfType(15); }
    C_UNIT* getPvpCopy() { return firstLiveOfType(16); }
    C_UNIT* getPvpInfinity() { return firstLiveOfType(50); }
    C_UNIT* getPvpInfinityCopy() { return firstLiveOfType(51); }
    C_UNIT* getMirror() { return firstLiveOfType(40); }
    C_UNIT* getMirrorCopy() { return firstLiveOfType(41); }
    C_UNIT* getMonTowerHeroCopy() { return firstLiveOfType(63); }
    C_UNIT* getMonCopy() { return firstLiveOfType(16); }
    // The opponent an arena or tower fight sets against the hero side: ranked (15), mirror (40),
    // endless (50) or tower (62) hero.
    C_UNIT* getArenaOpponent();
    C_UNIT* getNearMon() { return getMon(); }
    C_UNIT* getMon();
    C_UNIT* getMonBoss();
    int getMonCount();
    // Smallest horizontal distance to u (ties keep list order; 10000 px or more is never found).
    C_UNIT* getNearMon(C_UNIT* u);
    // As getNearMon, only strictly ahead of u in its facing direction.
    C_UNIT* getNearMonFront(C_UNIT* u);
    // As getNearMonFront, only above y = 50.
    C_UNIT* getNearMonSky(C_UNIT* u);
    C_UNIT* getRandomMon();

    // --- Mass commands on the live units that match
    void setMonAllIdle();
    void setMonAllStun(float t);
    void setMonAllDie();
    // Also stops invulnerable monsters (not dying ones).
    void stopAllMon();
    void setHeroCopyAllDie();
    void setPvpCopyAllDie() { allOfTypeDie(16); }
    void setMonCopyAllDie() { allOfTypeDie(16); }
    void setPvpInfinityCopyAllDie() { allOfTypeDie(51); }
    void setMirrorCopyAllDie() { allOfTypeDie(41); }
    void setMonTowerHeroCopyAllDie() { allOfTypeDie(63); }
    void setRaidHeroCopyAllDie() { allOfTypeDie(30); }
    void setMonSummonAllDie() { allOfTypeDie(14); }
    void pauseAll();
    void resumeAll();

    // --- Geometry
    // Nearest point of the box (clamped; negative sizes allowed) strictly within r of c.
    bool CircleIntersectsRect(eng::Vec2 c, float r, eng::Rect box);
    // Squared centre distance below the product of the radii (kept as the game has it).
    bool CircleIntersectsCircle(eng::Vec2 c1, float r1, eng::Vec2 c2, float r2);

    // --- Point and box tests: the first match in list order, or null.
    C_UNIT* checkUnit(eng::Vec2 p);
    C_UNIT* checkHero(eng::Vec2 p);
    C_UNIT* checkMon(eng::Vec2 p);
    // Hero types not dying and not dashing, whose box meets the circle of radius r at b.
    C_UNIT* checkHeroBullet(eng::Sprite* b, float r);
    C_UNIT* checkHeroBulletRect(eng::Sprite* b);
    C_UNIT* checkHeroGoods(eng::SkeletonNode* g);
    C_UNIT* checkHeroGoods(eng::Sprite* g);
    C_UNIT* checkMonBullet(eng::Sprite* b);
    C_UNIT* checkArrowBullet(eng::Sprite* b);
    C_UNIT* checkArrowMineBullet(eng::Sprite* b);
    C_UNIT* checkNpcBullet(eng::Sprite* b);
    bool checkAutoCollisionNearMon(C_UNIT* u, float r);

    // --- Strikes
    C_UNIT* attackMonBullet(eng::Sprite* b, double dmg, int n);
    C_UNIT* attackNpcBullet(eng::Sprite* b, double dmg, int n);
    // The same for the live hero-side units (an arena opponent's damage area).
    C_UNIT* attackHeroBullet(eng::Sprite* b, double dmg, int n);
    void skillAtkCollisionHero(eng::Sprite* s, double dmg, int a, float f, int c);
    void skillAtkCollisionMon(eng::Sprite* s, double dmg, int a, float f, int c);
    void skillAtkCollisionNpc(eng::Sprite* s, double dmg, int a, float f, int c);
    void skillPercentAtkCollisionMon(eng::Sprite* s, double dmg, int a, float f, int c);
    void skillPercentAtkCollisionNpc(eng::Sprite* s, double dmg, int a, float f, int c);
    void skillEffectCollisionMon(eng::Sprite* s, int a, float v, int c);
    void skillEffectCollisionNpc(eng::Sprite* s, int a, float v, int c);
    void skillHpHealCollisionHero(double v);
    void skillMpHealCollisionHero(double v);
    void skillHpHealCollisionMon(double v);
    void skillMpHealCollisionMon(double v);
    void skillBuffCollisionHero(float T, float f);
    void skillBuffCollisionMon(float T, float f);
    void setBuffCollisionMonRange(C_UNITSTATE::E_BUFF k, float v, float T, eng::Sprite* s, float r);
    void checkMonItem(C_UNIT* u);

    // --- Melee and area attacks around the attacker's reach circle
    bool groupAttackCollisionMon(C_UNIT* u, double dmg, int n);
    bool groupJumpAttackCollisionMon(C_UNIT* u, double dmg, int n, float r);
    bool groupParringAttackCollisionMon(C_UNIT* u, double dmg, int n);
    bool groupAttackCollisionMonNpcLobby(C_UNIT* u, double dmg, int n);
    void groupAttackCollisionHero(C_UNIT* u, double dmg, int n, float r);
    bool groupPoisonAttackCollisionMon(C_UNIT* u, float t, float chance);
    bool groupPoisonAttackCollisionHero(C_UNIT* u, float t, float chance);
    int getInterationCollisionMonNpcLobby(C_UNIT* u);

    // Off-screen indicators of the monsters, every frame.
    void checkArrow();

    // Both lists, for the scene dump and tests.
    const UnitList& getUnitList() const { return m_unitList; }
    const UnitList& getLobbyList() const { return m_lobbyList; }

    // Sides by type code.
    static bool isHeroType(int t) { return t == 0 || t == 1 || t == 2 || t == 3 || t == 5 || t == 8 || t == 9; }
    static bool isHealType(int t) { return t == 0 || t == 1 || t == 2 || t == 5 || t == 8 || t == 9; }
    static bool isLowType(int t) { return t <= 9; }
    static bool isEnemyType(int t) { return t > 9; }
    // Whether the monster factory has a class for the type code.
    static bool hasMonClass(int code);
    // Not null, not dying, not invulnerable.
    static bool isLive(C_UNIT* u);

private:
    C_UNITMGR() = default;
    static C_UNITMGR* m_pUnitMgr;

    static ClassHook s_battleClassHook;
    static C_UNIT* hooked(int code, C_UNIT* (*make)(int));
    static C_UNIT* newHero(int code);
    static C_UNIT* newMon(int code);
    static C_UNIT* newLobbyHero(int code);
    static C_UNIT* newNpc(int code);

    C_UNIT* firstLiveOfType(int type);
    void allOfTypeDie(int type);
    // The removal step the sweeps share (deleteDeadUnit and the lobby removals).
    static void sweepUnit(C_UNIT* u);
    static void teardownUnit(C_UNIT* u, bool lobby);
    // The reach circle's centre: u's x + (facing right ? area : -area), u's y + dy.
    static eng::Vec2 reachCentre(C_UNIT* u, float dy);
    static bool withinBox(eng::Vec2 q, const eng::Rect& box, float n);
    static bool nearBulletCentre(C_UNIT* u, eng::Sprite* b, float factor);
    C_UNIT* firstNearBulletCentre(eng::Sprite* b, float factor, bool skipArrowGuard);
    // Melee: setHit (and a 3 s stun for the parry counter) on every live enemy (or lobby unit
    // above 9) whose box lies strictly within r of c.
    static bool strikeReach(const UnitList& list, C_UNIT* from, eng::Vec2 c, float r, bool lobby, double dmg, int n,
                            bool stun);
    void removeMatching(UnitList& list, bool (*match)(C_UNIT*));
    // The units of `list` that `match` names, moved out of it in their order (none torn down).
    static UnitList spliceMatching(UnitList& list, const std::function<bool(C_UNIT*)>& match);
    // The battle list with the town battle's hero after it (the list itself without one).
    UnitList heroSide() const;

    UnitList m_unitList;
    C_UNIT_HANDLE m_battleHero;
    UnitList m_lobbyList;
    C_BATTLE_FIELD m_field;
};
