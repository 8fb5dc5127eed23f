#include <gtest/gtest.h>

#include "battle/units/C_UNIT_HANDLE.h"
#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {
using S = C_UNITSTATE;

class UnitBase : public BattleFixture {};

TEST_F(UnitBase, TargetFromIdleEndsInAttackAndFromTargetChangesNothing) {
    StandInUnit* hero = addHero(100);
    StandInUnit* mon = addMon(200);
    EXPECT_TRUE(hero->setTarget(mon));
    // One call passes through TARGET and ends in ATTACK, with the attack still pending.
    EXPECT_EQ(hero->getUnitState(), S::ATTACK);
    EXPECT_EQ(hero->getTargetUnit(), mon);
    EXPECT_TRUE(hero->isAttackPending());

    StandInUnit* other = addHero(300);
    ASSERT_TRUE(other->setIdle());
    // The state is forced to TARGET without a target; TARGET to TARGET is refused, so no target
    // may be stored.
    other->changeState(S::TARGET);
    EXPECT_FALSE(other->setTarget(mon));
    EXPECT_EQ(other->getUnitState(), S::TARGET);
    EXPECT_EQ(other->getTargetUnit(), nullptr);
}

TEST_F(UnitBase, RefusedSettersLeaveTheUnitAlone) {
    StandInUnit* u = addMon(100);
    ASSERT_TRUE(u->setDie());
    for (bool (*set)(StandInUnit*) : {+[](StandInUnit* x) { return x->setIdle(); },
                                      +[](StandInUnit* x) { return x->C_UNIT::setHit(1, nullptr, 0); },
                                      +[](StandInUnit* x) { return x->setStun(); },
                                      +[](StandInUnit* x) { return x->setRunX(5); }}) {
        EXPECT_FALSE(set(u));
        EXPECT_EQ(u->getUnitState(), S::DIE);
    }
    // A setRunX that moved before asking for the state would leave 105 here.
    EXPECT_FLOAT_EQ(u->getSprite()->getPositionX(), 100);
    EXPECT_TRUE(u->setDead());
}

TEST_F(UnitBase, BaseJump2EntersJump) {
    StandInUnit* u = addMon(100);
    EXPECT_TRUE(u->setJump2());
    // The state is JUMP, not JUMP2, which the state table refuses from IDLE.
    EXPECT_EQ(u->getUnitState(), S::JUMP);
}

TEST_F(UnitBase, WalkAtSpeedZeroUsesTheLeastSpeedAndTheFastStepIsAHalfMore) {
    // 60 px at 0.1 px a frame take 10 s, or 6.67 s with the fast step.
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        eng::unlockRandomSeed();
        eng::lockRandomSeed(seed);
        StandInUnit* u = addMon(100);
        u->setWalkSpeedForTest(0);
        ASSERT_TRUE(u->setWalk(eng::Vec2(160, 120)));
        EXPECT_FLOAT_EQ(u->getWalkSpeed(), 0.1f);
        // At 60 frames a second 0.1 px a frame is 6 px a second, and the fast step makes it 9.
        // Several seeds are tried because the fast step varies with the rolls.
        const double seconds = u->isFastMove() ? 60.0 / (1.5 * 6.0) : 10.0;
        advance(seconds - 0.1);
        EXPECT_LT(u->getSprite()->getPositionX(), 160.0f);
        advance(0.2);
        EXPECT_NEAR(u->getSprite()->getPositionX(), 160.0f, 0.01f) << "fast step " << u->isFastMove();
    }
}

TEST_F(UnitBase, HitReturnsToIdleWithMovementStopped) {
    StandInUnit* u = addMon(100);
    ASSERT_TRUE(u->setRun(eng::Vec2(1000, 120)));
    ASSERT_TRUE(u->C_UNIT::setHit(1, nullptr, 0));
    // 59 frames make about 0.983 s, just short of one second; the 0.02 s below takes the total to
    // 1.003 s and ends the hit.
    for (int i = 0; i < 59; ++i) units->update1(1.0f / 60);
    EXPECT_EQ(u->getUnitState(), S::HIT);
    units->update1(0.02f);
    EXPECT_EQ(u->getUnitState(), S::IDLE);
    EXPECT_EQ(u->getSprite()->getNumberOfRunningActions(), 0u);
}

TEST_F(UnitBase, DieTimesOutIntoDeadWhichHidesAndMarksTheUnit) {
    StandInUnit* u = addMon(100);
    ASSERT_TRUE(u->setDie());
    units->update1(0.5f);
    EXPECT_EQ(u->getUnitState(), S::DIE);
    units->update1(0.6f);
    EXPECT_EQ(u->getUnitState(), S::DEAD);
    // Entering DEAD does not yet mark the unit; one more update in that state does.
    units->update1(0.01f);
    EXPECT_TRUE(u->isDead());
    EXPECT_FALSE(u->getSprite()->isVisible());
}

TEST_F(UnitBase, MovesWithoutStateChangeOnlyWhenRunWouldBeAllowed) {
    StandInUnit* u = addMon(100);
    EXPECT_TRUE(u->setRunX(15));
    // The argument is a distance, not a place: 100 + 15 = 115, reached at once and without leaving
    // IDLE.
    EXPECT_FLOAT_EQ(u->getSprite()->getPositionX(), 115);
    EXPECT_EQ(u->getUnitState(), S::IDLE);
    ASSERT_TRUE(u->setStun());
    EXPECT_FALSE(u->setRunMoveTo(eng::Vec2(0, 0)));
    // Time passes so that a move queued despite the refusal would show in the position.
    advance(0.5);
    EXPECT_FLOAT_EQ(u->getSprite()->getPositionX(), 115);
}

TEST_F(UnitBase, ConstructionReseedsTheRollsFromTheInjectableClock) {
    // With the seed unlocked, constructing a unit can seed the generator again, so the first roll
    // after each construction must match.
    eng::unlockRandomSeed();
    addMon(1);
    const int first = eng::crand();
    addMon(2);
    EXPECT_EQ(eng::crand(), first) << "the same pinned second gives the same rolls";
}

}  // namespace
}  // namespace battle_test
