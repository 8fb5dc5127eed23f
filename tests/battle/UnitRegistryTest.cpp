/*
 * Checks the unit registry: its factories, its searches, its mass commands and its removal of
 * units. New units go to the front of the list and searches run from there, which settles ties and
 * decides what a random start can reach. Handles and stored targets are taken before a removal and
 * must read as null after it.
 */
#include <gtest/gtest.h>

#include "battle/units/C_UNIT_HANDLE.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class UnitRegistry : public BattleFixture {
protected:
    // The factories share one signature, so a member pointer picks the factory and only the code
    // varies.
    C_UNIT* create(C_UNIT* (C_UNITMGR::*factory)(eng::Node*, eng::Vec2, eng::Vec2, int, int, int, int, int, eng::Rect,
                                                 float, float, bool, float, float),
                   int code) {
        return (units->*factory)(layer, {0, 0}, {0, 0}, 1, 1, 0, code, 0, eng::Rect(0, 0, 10, 10), 1, 1, false, 0, 0);
    }
};

TEST_F(UnitRegistry, SearchesFindTheNewestFirst) {
    StandInUnit* first = addMon(100);
    StandInUnit* second = addMon(200);
    EXPECT_EQ(units->getMon(), second);
    EXPECT_EQ(units->getMonCount(), 2);
    (void)first;
}

TEST_F(UnitRegistry, CodesWithoutAClassMakeNothing) {
    for (int code : {0, 1, 4, 9, 23, 403, 999})
        EXPECT_EQ(create(&C_UNITMGR::createMon, code), nullptr) << code;
    EXPECT_EQ(create(&C_UNITMGR::createHero, 6), nullptr);
    EXPECT_EQ(create(&C_UNITMGR::createLobbyHero, 5), nullptr);
    EXPECT_EQ(create(&C_UNITMGR::createNpc, 102), nullptr);
    EXPECT_TRUE(units->getUnitList().empty());
    EXPECT_TRUE(units->getLobbyList().empty());
    // Unlike the other factories, createUnit makes a plain unit even for a code without a class of
    // its own, and registers it.
    C_UNIT* bare = create(&C_UNITMGR::createUnit, 123);
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(units->getUnitList().front(), bare);
}

TEST_F(UnitRegistry, NearestMonsterByHorizontalDistance) {
    StandInUnit* hero = addHero(500);
    StandInUnit* far = addMon(10500);   // 10000 px away: never found
    // The distance must be below 10000 px, and 10500 - 500 is exactly 10000.
    EXPECT_EQ(units->getNearMon(hero), nullptr);
    StandInUnit* left = addMon(400);
    StandInUnit* right = addMon(600);   // equal distance, nearer the front of the list
    // Both stand 100 px away; the search keeps the first it meets, and the later one added is met
    // first.
    EXPECT_EQ(units->getNearMon(hero), right);
    (void)far, (void)left;
}

TEST_F(UnitRegistry, FrontAndSkySearchesLookAheadOnly) {
    StandInUnit* hero = addHero(500);
    addMon(500);                 // the same x: not ahead
    addMon(300);                 // behind a hero facing right
    StandInUnit* low = addMon(700, 50);
    EXPECT_EQ(units->getNearMonFront(hero), low);
    EXPECT_EQ(units->getNearMonSky(hero), nullptr) << "y 50 is not above 50";
    StandInUnit* high = addMon(800, 51);
    EXPECT_EQ(units->getNearMonSky(hero), high);
    // Facing is read from the sign of the skeleton's x scale, so after the flip the monster at 300
    // is ahead and those at 700 and 800 are behind.
    hero->getSkeleton()->setScaleX(-1);
    EXPECT_EQ(units->getNearMonFront(hero)->getSprite()->getPositionX(), 300);
}

TEST_F(UnitRegistry, DyingAndInvulnerableUnitsAreNeverFoundButStopAllMonStopsTheInvulnerable) {
    StandInUnit* dying = addMon(100);
    dying->kill();
    StandInUnit::Spec s;
    s.god = true;
    s.at = {200, 120};
    StandInUnit* god = addUnit(s);
    StandInUnit* pet = addHero(150, 120, 4);
    // The spec is reused, so this type 4 unit is invulnerable and stands at 200 as well.
    s.type = 4;
    StandInUnit* invulnerablePet = addUnit(s);
    StandInUnit* hero = addHero(300);
    EXPECT_EQ(units->getMon(), nullptr);
    EXPECT_EQ(units->getMonCount(), 0);
    EXPECT_EQ(units->getNearMon(hero), nullptr);
    // Neither type 4 unit is returned, only the hero itself.
    EXPECT_EQ(units->getNearHero(), hero);
    units->setMonAllStun(2);
    // The mass stun passes over the invulnerable monster, although stopAllMon below does stop it.
    EXPECT_EQ(god->getUnitState(), C_UNITSTATE::IDLE);
    god->getSprite()->runAction(eng::MoveBy::create(5, eng::Vec2(100, 0)));
    dying->getSprite()->runAction(eng::MoveBy::create(5, eng::Vec2(100, 0)));
    units->stopAllMon();
    EXPECT_EQ(god->getSprite()->getNumberOfRunningActions(), 0u);
    // The dying monster keeps its action, so it is left out of the stop.
    EXPECT_EQ(dying->getSprite()->getNumberOfRunningActions(), 1u);
    (void)pet, (void)invulnerablePet;
}

TEST_F(UnitRegistry, OneSweepTakesAdjacentDeadUnitsAndHandlesReadNull) {
    addMon(1);
    StandInUnit* a = addMon(2);
    StandInUnit* b = addMon(3);
    StandInUnit* c = addMon(4);
    addMon(5);
    C_UNIT_HANDLE ha(a), hb(b);
    StandInUnit* hero = addHero(0);
    hero->setTargetUnit(b);
    // The three are neighbours in the list. A sweep that stepped on after erasing an entry would
    // skip the next one and leave b behind.
    for (StandInUnit* u : {a, b, c}) u->makeDead();
    units->deleteDeadUnit();
    // The hero and the monsters placed at 1 and 5 remain.
    EXPECT_EQ(units->getUnitList().size(), 3u);
    EXPECT_EQ(units->getMonCount(), 2);
    EXPECT_EQ(ha.get(), nullptr);
    // A handle whose unit is gone counts as dying, so callers can ask without checking for null
    // first.
    EXPECT_TRUE(hb.isDying());
    EXPECT_EQ(hero->getTargetUnit(), nullptr) << "a target the registry removed reads as no unit";
}

TEST_F(UnitRegistry, DeleteAllEmptiesTheListAndForgetsTheUnits) {
    StandInUnit* m = addMon(1);
    C_UNIT_HANDLE h(m);
    // Shows that the handle was live before, so the null below comes from the removal.
    ASSERT_FALSE(h.isDying());
    units->deleteAll();
    EXPECT_TRUE(units->getUnitList().empty());
    EXPECT_EQ(h.get(), nullptr);
}

TEST_F(UnitRegistry, RandomMonsterStartsAtARandomPlaceAndStopsAtTheEnd) {
    addHero(0);
    addMon(1);
    // Two entries: roll 0 lands on the monster, roll 1 on the hero at the end.
    int found = 0, none = 0;
    // The conditional picks the counter to raise. The search does not wrap round to the front, so
    // both outcomes must turn up within 20 draws.
    for (int i = 0; i < 20; ++i) (units->getRandomMon() ? found : none)++;
    EXPECT_GT(found, 0);
    EXPECT_GT(none, 0);
}

TEST_F(UnitRegistry, MassCommandsTouchOnlyTheirTypes) {
    StandInUnit* copy = addHero(1, 120, 3);
    StandInUnit* summon = addUnit({14, {5, 120}});
    // An ordinary monster is the control: neither command may change its state.
    StandInUnit* mon = addMon(10);
    units->setHeroCopyAllDie();
    units->setMonSummonAllDie();
    EXPECT_EQ(copy->getUnitState(), C_UNITSTATE::DIE);
    EXPECT_EQ(summon->getUnitState(), C_UNITSTATE::DIE);
    EXPECT_EQ(mon->getUnitState(), C_UNITSTATE::IDLE);
}

}  // namespace
}  // namespace battle_test
