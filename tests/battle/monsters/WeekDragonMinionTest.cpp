// The Rock Dragon's minion: its set-up, Idle times, strike, moves, summons, hits and death.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_SPINE_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class WeekDragonMinion : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR::getInstance()->deleteAll_WeekDungeon();
        C_SPINE_MGR::getInstance()->loadSpineDataByWeekDungeon();
        eng::lockRandomSeed(5);
    }
    void TearDown() override {
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    // As a hatched shell makes it.
    C_MON_WEEK_DRAGON_MINI* minion(int unit = 1, eng::Vec2 at = {500, 90}, int level = 12) {
        return dynamic_cast<C_MON_WEEK_DRAGON_MINI*>(units->createMon(layer, at, at, unit, level, 0, 402, 0,
                                                                       eng::Rect(0, 0, 80, 60), 1.0f, 1.0f,
                                                                       false, 0, 0));
    }
};

TEST_F(WeekDragonMinion, ItIsBuiltFromItsRowAndPlaysStartOnce) {
    hero(300);
    C_MON_WEEK_DRAGON_MINI* m = minion();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->getUnitType(), 402);
    EXPECT_DOUBLE_EQ(m->getHp(), dm->getXmlGameDouble("monster_stat", 12, 11));
    EXPECT_EQ(m->getSprite()->getContentSize(),
              eng::Size(dm->getXmlGameInt("monster_list_weekdungeon", 1, 19),
                        dm->getXmlGameInt("monster_list_weekdungeon", 1, 20)));
    EXPECT_EQ(m->getSkeleton()->getCurrentAnimation(0), "start") << "the first Idle";
    EXPECT_FALSE(m->getStartAniPending());
    EXPECT_FALSE(m->getSkeleton()->isVisible()) << "hidden until its first Idle update";
    EXPECT_GE(m->getCoinCount(), 1);
    EXPECT_LE(m->getCoinCount(), 3);
    advance(0.05);
    EXPECT_TRUE(m->getSkeleton()->isVisible());
    m->setIdle();
    EXPECT_EQ(m->getSkeleton()->getCurrentAnimation(0), "idle");
}

TEST_F(WeekDragonMinion, IdleLastsItsRowTimeAfterOddDrawsAndAShortOneAfterEvenOnes) {
    hero(100);
    setRow("monster_list_weekdungeon", 1, {{17, "0"}, {21, "2"}, {19, "50"}, {20, "60"}, {31, "1"}, {37, "70"}}, 40);
    setRow("monster_list_weekdungeon", 2, {{17, "1"}, {18, "50"}, {21, "2"}, {19, "50"}, {20, "60"}, {31, "1"}}, 40);
    struct Case {
        int unit;
        std::vector<int> draws;
        float idle;
    } cases[] = {{1, {7}, 2.0f}, {1, {4, 0}, 0.1f}, {1, {4, 9}, 1.0f}, {2, {4}, 2.0f}};
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON_MINI* m = minion(c.unit);
        eng::queueRandom(c.draws);
        m->changeState(C_UNITSTATE::IDLE);
        EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::IDLE), c.idle) << c.unit << " " << c.draws[0];
        eng::clearQueuedRandom();
    }
}

TEST_F(WeekDragonMinion, AStrikeOfTenToTenAndAHalfDealsTen) {
    setRow("monster_stat", 12, {{2, "10"}, {3, "10.5"}, {11, "1000"}, {9, "1000"}});
    setRow("monster_list_weekdungeon", 1, {{17, "0"}, {19, "50"}, {20, "60"}, {21, "0.1"}, {31, "1"}, {37, "200"}}, 40);
    TestHero* h = hero(480);
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    m->setTarget(h);
    ASSERT_EQ(m->getUnitState(), C_UNITSTATE::ATTACK);
    advance(0.6);
    EXPECT_EQ(h->hits, 1);
    EXPECT_DOUBLE_EQ(h->damage, 10);
}

TEST_F(WeekDragonMinion, ARangedRowOtherThanUnitTwoFiresNothing) {
    setRow("monster_list_weekdungeon", 1, {{17, "1"}, {18, "400"}, {19, "50"}, {20, "60"}, {21, "5"}, {31, "1"}}, 40);
    setRow("monster_list_weekdungeon", 2, {{17, "1"}, {18, "400"}, {19, "50"}, {20, "60"}, {21, "5"}, {31, "1"}}, 40);
    TestHero* h = hero(300);
    struct Case {
        int unit;
        size_t bolts;
    } cases[] = {{1, 0}, {2, 3}};
    for (const Case& c : cases) {
        bullets->deleteAll();
        C_MON_WEEK_DRAGON_MINI* m = minion(c.unit);
        m->setTarget(h);
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::ATTACK) << "it still attacks";
        advance(0.55);
        EXPECT_EQ(bullets->getBullets().size(), c.bolts) << c.unit;
        m->setDie();
    }
}

TEST_F(WeekDragonMinion, AMoveTargetOnePixelAwayIsNotReached) {
    hero(100);
    setRow("monster_list_weekdungeon", 1, {{11, "0.0001"}, {12, "0.0001"}, {17, "0"}, {19, "50"}, {20, "60"},
                                           {21, "5"}, {31, "1"}, {37, "10"}}, 40);
    struct Case {
        float dx;
        bool arrived;
    } cases[] = {{1.0f, false}, {0.5f, true}};
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
        m->setWalk(eng::Vec2(500 + c.dx, 90));
        ASSERT_EQ(m->getUnitState(), C_UNITSTATE::WALK);
        m->updateWalkState(0.001f);
        EXPECT_EQ(m->getUnitState() == C_UNITSTATE::IDLE, c.arrived) << c.dx;
        m->setDie();
    }
}

TEST_F(WeekDragonMinion, ASummonLandsRightOfItOnTheGround) {
    for (int draw : {0, 1, 2, 3, 4, 123456789, 2147483647, 71582789}) {
        const int offset = C_MON_WEEK_DRAGON_MINI::summonOffset(draw);
        EXPECT_GE(offset, 56) << draw;
        EXPECT_LE(offset, 64) << draw;
    }
    EXPECT_EQ(C_MON_WEEK_DRAGON_MINI::summonOffset(1), 60);
}

TEST_F(WeekDragonMinion, HitsByTheBlowRules) {
    setRow("monster_stat", 12, {{11, "1000"}, {12, "150"}, {13, "0"}, {14, "100"}, {18, "0"}});
    TestHero* h = hero(300);
    C_MON_WEEK_DRAGON_MINI* m = minion();
    struct Case {
        float acc;
        int roll;
        bool lands;
    } cases[] = {{120, 200, true}, {120, 201, false}, {103, 50, true}, {103, 51, false}};
    for (const Case& c : cases) {
        h->setAttack(c.acc, 20);
        const double hp = m->getHp();
        eng::queueRandom({c.roll, 999, 999});
        m->setHit(500, h, 0);
        eng::clearQueuedRandom();
        EXPECT_EQ(m->getHp() < hp, c.lands) << c.acc << " " << c.roll;
        if (c.lands) {
            EXPECT_DOUBLE_EQ(hp - m->getHp(), 1) << "defence 150 against penetration 20 leaves 1";
        }
        m->setIdle();
    }
    double hp = m->getHp();
    m->setTouchHit(-5);
    EXPECT_DOUBLE_EQ(hp - m->getHp(), 1);
    hp = m->getHp();
    m->setPoisonHit(-5);
    EXPECT_DOUBLE_EQ(m->getHp() - hp, 5);
}

TEST_F(WeekDragonMinion, HeroSkillsStunOrPauseByKind) {
    hero(100);
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    m->setSkillHit(1, 2, 3, 0, nullptr);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::STUN);
    EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::STUN), 3);
    advance(3.1);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE);
    m->setStun();
    EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::STUN), 3) << "later stuns last 3 s too";
    advance(3.1);
    struct Case {
        float x;
        bool pauses;
    } cases[] = {{500, true}, {800, false}};
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON_MINI* k = minion(1, {c.x, 90});
        k->setTargetUnit(m_hero);
        k->setWalk(eng::Vec2(100, 90));
        k->setSkillHit(1, 6, 0, 0, nullptr);
        EXPECT_EQ(k->getSprite()->getNumberOfRunningActions() > 0, c.pauses) << c.x;
        if (!c.pauses) {
            EXPECT_EQ(k->getUnitState(), C_UNITSTATE::IDLE);
        }
    }
}

TEST_F(WeekDragonMinion, ItsDeathPaysNothingButHealsAVampireAndFallsToTheGround) {
    TestHero* h = hero(100);
    h->setVampire(10);
    h->setMaxHp(5000);
    h->setHpNow(1000);
    goods->deleteAll();
    const int kills = dm->getDeadMonEa();
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 130});
    m->getSkeleton()->setScaleX(1);
    m->setTouchHit(m->getHp() + 1);
    EXPECT_TRUE(m->isDie());
    EXPECT_DOUBLE_EQ(h->getHp(), 1500);
    EXPECT_TRUE(goods->getGoods().empty()) << "no coins";
    advance(0.25);
    EXPECT_NEAR(m->getSprite()->getPositionX(), 515, 0.5);
    advance(0.5);
    EXPECT_NEAR(m->getSprite()->getPositionY(), 90, 0.5);
    EXPECT_EQ(dm->getDeadMonEa(), kills) << "counted at Dead";
    advance(1.5);
    EXPECT_EQ(dm->getDeadMonEa(), kills + 1);
}

TEST_F(WeekDragonMinion, TheDragonsDeathTakesEveryMinionWithIt) {
    hero(300);
    auto* dragon = dynamic_cast<C_MON_WEEK_DRAGON*>(units->createMon(layer, {830, 90}, {830, 90}, 3, 12, 0, 401, 1,
                                                                      eng::Rect(0, 0, 240, 120), 1.5f, 1.5f, false,
                                                                      0, 0));
    C_MON_WEEK_DRAGON_MINI* a = minion(1, {400, 90});
    C_MON_WEEK_DRAGON_MINI* b = minion(1, {600, 90});
    dragon->setTouchHit(dragon->getHp() + 1);
    EXPECT_TRUE(a->isDie());
    EXPECT_TRUE(b->isDie());
    EXPECT_EQ(units->getMonCount(), 0);
}

}  // namespace
}  // namespace monster_test
