// The Rock Dragon's minion: its set-up, Idle times, strike, moves, summons, hits and death.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/monsters/C_MON_WEEK_DRAGON_MINI.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// Makes minions of type 402 the way a hatched shell does and takes them through their whole life,
// from the first Idle to the Dead step. The cases mostly rewrite the minion table or the stat row
// for level 12 first, then create the minion, since it is built from those rows. After that they
// push it into a state or hit it, advance the clock and read its state, place or HP. Queued draws
// settle the dice wherever a single roll decides, and minions are killed between cases so that
// they do not disturb the next one.
class WeekDragonMinion : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR::getInstance()->deleteAll_WeekDungeon();
        C_SPINE_MGR::getInstance()->loadSpineDataByWeekDungeon();
        eng::lockRandomSeed(5);
    }
    void TearDown() override {
        // Draws that a stopped test left queued would otherwise be used up by the next test.
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    // Row 1 of the minion table, with some cells changed, as row `row`.
    void minionRow(int row, const std::map<int, std::string>& cells) {
        std::map<int, std::string> all;
        C_XML_MGR* x = C_XML_MGR::getInstance();
        const int width = x->cellCount(x->getXmlGameDataFileName("monster_list_weekdungeon"), 1);
        for (int c = 0; c < width; ++c) {
            const char* v = dm->getXmlGameData("monster_list_weekdungeon", 1, c);
            // An empty cell comes back as null, and a string cannot be built from null, so it is
            // written as "0".
            all[c] = v ? v : "0";
        }
        // The changes go in after the copy, so they win over the cells taken from row 1.
        for (const auto& [c, v] : cells) all[c] = v;
        setRow("monster_list_weekdungeon", row, all, 40);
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
    // The HP is the row's own figure. The dragon, by contrast, has ten times its row's.
    EXPECT_DOUBLE_EQ(m->getHp(), dm->getXmlGameDouble("monster_stat", 12, 11));
    EXPECT_EQ(m->getSprite()->getContentSize(),
              eng::Size(dm->getXmlGameInt("monster_list_weekdungeon", 1, 19),
                        dm->getXmlGameInt("monster_list_weekdungeon", 1, 20)));
    // The first Idle, entered while the minion is being made, plays "start" and uses up the
    // pending flag. Every later Idle plays "idle", as the last check shows.
    EXPECT_EQ(m->getSkeleton()->getCurrentAnimation(0), "start") << "the first Idle";
    EXPECT_FALSE(m->getStartAniPending());
    EXPECT_FALSE(m->getSkeleton()->isVisible()) << "hidden until its first Idle update";
    // The count is drawn from 1 to 3 even though the minion's death drops no coins.
    EXPECT_GE(m->getCoinCount(), 1);
    EXPECT_LE(m->getCoinCount(), 3);
    advance(0.05);
    EXPECT_TRUE(m->getSkeleton()->isVisible());
    m->setIdle();
    EXPECT_EQ(m->getSkeleton()->getCurrentAnimation(0), "idle");
}

// The boss flag seats a small skeleton at the box's middle; a size scale, which comes after it,
// gives the skeleton column 6 x the scale again and stands it on the box's foot.
TEST_F(WeekDragonMinion, ASizeScaleSetsItsSkeletonAfterTheBossFlag) {
    minionRow(1, {{6, "0.2"}, {19, "80"}, {20, "100"}});
    struct Case {
        int bossFlag;
        float sizeScale;
        float scale;
        float y;  // of the skeleton in the box
    } cases[] = {{0, 0, 0.2f, 0}, {1, 0, 0.25f, 100 / 2 - 30}, {0, 2.5f, 0.5f, 0}, {1, 2.5f, 0.5f, 0}};
    for (const Case& c : cases) {
        auto* m = dynamic_cast<C_MON_WEEK_DRAGON_MINI*>(units->createMon(layer, {500, 90}, {500, 90}, 1, 12, 0, 402,
                                                                          c.bossFlag, eng::Rect(0, 0, 80, 60), 1.0f,
                                                                          1.0f, false, 0, c.sizeScale));
        ASSERT_NE(m, nullptr);
        const std::string what = "boss " + std::to_string(c.bossFlag) + " size " + std::to_string(c.sizeScale);
        const float w = m->getSprite()->getContentSize().width;
        EXPECT_FLOAT_EQ(m->getSkeleton()->getScaleX(), c.scale) << what;
        EXPECT_FLOAT_EQ(m->getSkeleton()->getScaleY(), c.scale) << what;
        EXPECT_FLOAT_EQ(m->getSkeleton()->getPositionX(), w / 2) << what;
        EXPECT_FLOAT_EQ(m->getSkeleton()->getPositionY(), c.y) << what;
        clearField();
    }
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
        // The draws are queued only after the minion exists, because making it already enters Idle
        // and would use them up.
        eng::queueRandom(c.draws);
        m->changeState(C_UNITSTATE::IDLE);
        EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::IDLE), c.idle) << c.unit << " " << c.draws[0];
        eng::clearQueuedRandom();
    }
}

TEST_F(WeekDragonMinion, AStrikeOfTenToTenAndAHalfDealsTen) {
    // Columns 2 and 3 are the lowest and highest attack. Between 10 and 10.5 there is only one
    // whole number, so the strike has to deal exactly 10.
    setRow("monster_stat", 12, {{2, "10"}, {3, "10.5"}, {11, "1000"}, {9, "1000"}});
    setRow("monster_list_weekdungeon", 1, {{17, "0"}, {19, "50"}, {20, "60"}, {21, "0.1"}, {31, "1"}, {37, "200"}}, 40);
    TestHero* h = hero(480);
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    m->setTarget(h);
    ASSERT_EQ(m->getUnitState(), C_UNITSTATE::ATTACK);
    // This is past the strike of a 1 s attack but too early for a second one, hence the single
    // hit.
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
        // A minion left alive would go on attacking and add its bolts to the next case's count.
        m->setDie();
    }
}

TEST_F(WeekDragonMinion, AMoveTargetOnePixelAwayIsNotReached) {
    hero(100);
    // The walking speeds in columns 11 and 12 are almost nil, so the update does not close the gap
    // itself and the distance under test stays what the case set.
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
    // The draws go up to the largest int, and even for those the offset has to stay between 56 and
    // 64. A sum that overflowed could turn negative and put the summon on the wrong side.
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
    // Damage below zero is treated differently by the two calls: a touch is raised to 1, while
    // poison takes the sign as it is and heals 5.
    m->setTouchHit(-5);
    EXPECT_DOUBLE_EQ(hp - m->getHp(), 1);
    hp = m->getHp();
    m->setPoisonHit(-5);
    EXPECT_DOUBLE_EQ(m->getHp() - hp, 5);
}

TEST_F(WeekDragonMinion, HeroSkillsStunOrPauseByKind) {
    hero(100);
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    // The arguments are damage 1, kind 2 and a stun of 3 s. That length is kept by the minion, so
    // the plain setStun() further down lasts 3 s again.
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
        // A running action on the sprite is how the pause shows from outside.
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
    // It starts 40 px above the ground line of y 90, so the fall after its death can be measured.
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 130});
    // The scale's sign sets which way it faces, and 1 is left. The death throws it backwards, so
    // here it moves to the right.
    m->getSkeleton()->setScaleX(1);
    m->setTouchHit(m->getHp() + 1);
    EXPECT_TRUE(m->isDie());
    // The heal is 10 % of the hero's full HP: 5000 * 0.1 added to 1000.
    EXPECT_DOUBLE_EQ(h->getHp(), 1500);
    EXPECT_TRUE(goods->getGoods().empty()) << "no coins";
    advance(0.25);
    EXPECT_NEAR(m->getSprite()->getPositionX(), 515, 0.5);
    advance(0.5);
    EXPECT_NEAR(m->getSprite()->getPositionY(), 90, 0.5);
    // Dying and being dead are separate steps. The kill is counted at the second, which has not
    // come after 0.75 s but has after 2.25 s.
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
    // No time passes between the blow and these checks, so the minions die within the dragon's own
    // death and not in a later frame.
    EXPECT_TRUE(a->isDie());
    EXPECT_TRUE(b->isDie());
    EXPECT_EQ(units->getMonCount(), 0);
}

TEST_F(WeekDragonMinion, HeroSkillsMoveItByTheirKind) {
    hero(100);
    setRow("monster_stat", 12, {{11, "1000"}, {13, "0"}});
    minionRow(1, {{17, "1"}, {18, "10"}, {21, "10"}});  // it stays in Idle once moved
    // This stands in for the skill's sprite. Kind 11 pulls the minion towards it, from 500 to 490,
    // and does not move it when no sprite is passed.
    eng::Sprite* skill = eng::Sprite::create("images/white-128x128.png", eng::Rect(0, 0, 10, 10));
    skill->setPosition(300, 90);
    layer->addChild(skill);
    // The hero stands at x 100, so a growing x is a push away from him and kind 14's 480 a pull
    // towards him. Kinds 0, 3 and 14 move nothing at 250 or 800, while kinds 20 to 22 work out
    // there too.
    struct Case {
        int kind;
        float x;
        bool withSprite;
        float to;  // where it stands after 0.3 s, in Idle
    } cases[] = {
        {0, 500, false, 600},  {13, 500, false, 600}, {1, 500, false, 515},  {3, 500, false, 530},
        {4, 500, false, 530},  {5, 500, false, 530},  {12, 500, false, 510}, {15, 500, false, 505},
        {16, 500, false, 505}, {17, 500, false, 505}, {6, 500, false, 500},  {9, 500, false, 500},
        {10, 500, false, 500}, {11, 500, true, 490},  {11, 500, false, 500}, {14, 500, false, 480},
        {0, 800, false, 800},  {3, 250, false, 250},  {14, 800, false, 800}, {20, 800, false, 805},
        {21, 200, false, 205}, {22, 800, false, 1000},
    };
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON_MINI* m = minion(1, {c.x, 90});
        m->setTargetUnit(m_hero);
        const double hp = m->getHp();
        eng::queueRandom({99, 99, 99, 99, 99, 99});  // no outright kill of kinds 12, 13 and 14
        m->setSkillHit(1, c.kind, 0, 0, c.withSprite ? skill : nullptr);
        eng::clearQueuedRandom();
        EXPECT_DOUBLE_EQ(hp - m->getHp(), 1) << c.kind;
        // 0.3 s is long enough for the move to end, and the long Idle time written to the row
        // keeps the minion from walking off before it is measured.
        advance(0.3);
        EXPECT_NEAR(m->getSprite()->getPositionX(), c.to, 0.5) << c.kind << " at " << c.x;
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE) << c.kind << " at " << c.x;
        // Buff 22 must come with kind 16 and with no other kind in the table.
        EXPECT_EQ(m->hasBuff(static_cast<C_UNITSTATE::E_BUFF>(22)), c.kind == 16) << c.kind;
        m->setDie();
    }
    // Kind 14's outright kill takes all of an unflagged minion's HP one time in twenty.
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    m->setTargetUnit(m_hero);
    // Kind 14 kills outright on a draw below 5 in 100, so 4 does and the 99 queued above does not.
    // Several equal draws are queued so that it makes no difference which of them decides.
    eng::queueRandom({4, 4, 4, 4, 4, 4});
    m->setSkillHit(1, 14, 0, 0, nullptr);
    eng::clearQueuedRandom();
    EXPECT_TRUE(m->isDie());
}

TEST_F(WeekDragonMinion, ASkillProjectileKnocksItBackOnlyInsideTheOpenRooms) {
    hero(100);
    minionRow(1, {{17, "1"}, {18, "10"}, {21, "10"}});
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);  // 210 .. 760
    struct Case {
        // With one room open on each side the knock-back works from x 210 to 760. 211 lies just
        // inside and moves its 10 px, while 200 and 800 lie outside and stay, although the hit
        // itself is accepted.
        float x, to;
    } cases[] = {{500, 510}, {211, 221}, {200, 200}, {800, 800}};
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON_MINI* m = minion(1, {c.x, 90});
        m->setTargetUnit(m_hero);
        ASSERT_TRUE(m->setSkillBulletHit(1, 0));
        advance(0.3);
        EXPECT_NEAR(m->getSprite()->getPositionX(), c.to, 0.5) << c.x;
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE) << c.x;
        m->setDie();
    }
}

TEST_F(WeekDragonMinion, ArrowsStunOrPoisonItAndAnEarlyEndKeepsTheStunFlag) {
    TestHero* h = hero(100);
    h->setAttack(100);
    h->setPoisonDamage(10);
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    m->setTargetUnit(h);
    eng::queueRandom({999, 999, 999, 999});  // the blow misses, so the stun runs its time
    m->setArrowBulletHit(100, 2002, true);
    eng::clearQueuedRandom();
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::STUN);
    EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::STUN), 2);
    advance(2.1);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE);

    // A landing blow ends the stun at once, and the flag stays: later skill hits play no "hit".
    C_MON_WEEK_DRAGON_MINI* k = minion(1, {500, 90});
    k->setTargetUnit(h);
    // The first draw, 0, makes the blow land; the other two rule out an instant kill and a
    // critical.
    eng::queueRandom({0, 999, 999});
    k->setArrowBulletHit(100, 2002, true);
    eng::clearQueuedRandom();
    advance(0.2);
    EXPECT_EQ(k->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_TRUE(k->getIsStun());
    // The flag is what silences the "hit" animation. The state is already Idle here, so the check
    // tells the leftover flag apart from a real stun.
    k->setSkillHit(1, 9, 0, 0, nullptr);
    EXPECT_NE(k->getSkeleton()->getCurrentAnimation(0), "hit");

    C_MON_WEEK_DRAGON_MINI* p = minion(1, {500, 90});
    p->setTargetUnit(h);
    p->setArrowBulletHit(0, 5, true);
    EXPECT_TRUE(p->isPoisoned());
    const double hp = p->getHp();
    advance(7);
    // The poison of 10 ticks once a second and ends after five, so 7 s of waiting may cost no more
    // than 50.
    EXPECT_GE(hp - p->getHp(), 40);
    EXPECT_LE(hp - p->getHp(), 50) << "five seconds of poison";
    EXPECT_FALSE(p->isPoisoned());
}

TEST_F(WeekDragonMinion, UnitsNineAndTenBobWhileIdle) {
    hero(100);
    // Ranged rows keep their whole Idle time; 10 s leaves the hover alone for the test.
    for (int row : {1, 9, 10}) minionRow(row, {{17, "1"}, {18, "10"}, {21, "10"}});
    struct Case {
        int unit;
        float span;
    } cases[] = {{1, 0}, {9, 8}, {10, 8}};
    for (const Case& c : cases) {
        C_MON_WEEK_DRAGON_MINI* m = minion(c.unit, {500, 90});
        m->setIdle();
        advance(0.2);
        float low = 1e9f, high = -1e9f;
        // One second is sampled frame by frame. A look at the end alone could catch the swing at
        // any point and miss its extremes.
        for (int i = 0; i < 60; ++i) {
            advance(1.0 / 60);
            low = std::min(low, m->getSprite()->getPositionY());
            high = std::max(high, m->getSprite()->getPositionY());
        }
        EXPECT_NEAR(high - low, c.span, 0.5) << c.unit;
        EXPECT_GE(low, 90 - 0.5f) << c.unit;
        m->setDie();
    }
}

TEST_F(WeekDragonMinion, ASummonerCallsAStageMonsterBesideItEveryInterval) {
    cacheStageType(1);
    hero(100);
    // In reach of its ranged row it stands still: Idle 1 s, attack 1 s, and so on.
    minionRow(1, {{17, "1"}, {18, "1000"}, {21, "1"}, {22, "5"}, {24, "1"}, {25, "1"}, {31, "1"}});
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    ASSERT_TRUE(m->getIsSummoner());
    // Type 70 is the stage monster that gets called, so the hero and the summoner itself are left
    // out of the list.
    auto summons = [&] {
        std::vector<C_UNIT*> out;
        for (C_UNIT* u : units->getUnitList())
            if (u != m && u->getUnitType() == 70) out.push_back(u);
        return out;
    };
    advance(4.5);
    EXPECT_TRUE(summons().empty()) << "the timer of 5 s still runs";
    // Frames are run one at a time, for 3 s at most, and the loop stops at the first summon. That
    // way the new timer below is read before it has run down.
    for (int i = 0; i < 180 && summons().empty(); ++i) advance(1.0 / 60);
    const std::vector<C_UNIT*> called = summons();
    ASSERT_EQ(called.size(), 1u) << "at the first Idle expiry past the timer";
    // Together with the lower bound further on, this shows a timer set back to the full 5 s of
    // column 22.
    EXPECT_LE(m->getSummonTimer(), 5.0f);
    const float dx = called[0]->getSprite()->getPositionX() - 500;
    EXPECT_GE(dx, 56 - 0.5f);
    EXPECT_LE(dx, 64 + 0.5f);
    EXPECT_FLOAT_EQ(called[0]->getSprite()->getPositionY(), 90);
    EXPECT_GE(m->getSummonTimer(), 4.9f) << "the timer starts again";
    auto* first = dynamic_cast<C_STAGE_ENEMY*>(called[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getHomePosition().x, 100) << "home at the hero's x";

    // With no live hero (only a companion to face) the summon keeps to the summoner's own x.
    clearField();
    battle_test::StandInUnit::Spec companion;
    companion.type = 8;
    // The companion stands at 450, so a home at 500 cannot have been taken from the unit the
    // minion faces.
    companion.at = {450, 90};
    auto* pet = addUnit(companion);
    C_MON_WEEK_DRAGON_MINI* k = minion(1, {500, 90});
    k->setTargetUnit(pet);
    // An expired timer and a fresh Idle bring the summon at the next Idle expiry, without the 5 s
    // wait.
    k->setSummonTimer(-1);
    k->changeState(C_UNITSTATE::IDLE);
    std::vector<C_UNIT*> alone;
    for (int i = 0; i < 120 && alone.empty(); ++i) {
        advance(1.0 / 60);
        for (C_UNIT* u : units->getUnitList())
            if (u->getUnitType() == 70) alone.push_back(u);
    }
    ASSERT_EQ(alone.size(), 1u);
    auto* summoned = dynamic_cast<C_STAGE_ENEMY*>(alone[0]);
    ASSERT_NE(summoned, nullptr);
    EXPECT_FLOAT_EQ(summoned->getHomePosition().x, 500);
}

TEST_F(WeekDragonMinion, ABomberExplodesInsteadOfStriking) {
    TestHero* h = hero(450);
    // Column 23 marks the bomber. Choosing a target in reach is then enough: it blows up within
    // setTarget(), with no attack state and no waiting.
    minionRow(1, {{23, "1"}});
    setRow("monster_stat", 12, {{4, "30"}});
    C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
    m->getSkeleton()->setScaleX(1);  // facing left, toward the hero
    monSkills->deleteAll();
    m->setTarget(h);
    EXPECT_TRUE(m->isDie());
    ASSERT_EQ(monSkills->getSkills().size(), 1u);
    C_MON_SKILL* blast = monSkills->getSkills()[0];
    EXPECT_EQ(blast->getHitType(), 2);
    // Column 4 was set to 30 above, and 30 * 5 makes 150.
    EXPECT_FLOAT_EQ(blast->getAtk(), 150) << "five times the magic attack";
    // It faces left, so ahead means 500 - 50, which is the very place where the hero stands.
    EXPECT_NEAR(blast->getSprite()->getPositionX(), 450, 0.5) << "50 px ahead";
}

TEST_F(WeekDragonMinion, TheLastMinionOfTheFourthWaveSlowsTheBattleUntilItsDeadStep) {
    hero(100);
    dm->setGameSpeed(2);
    // The normal speed is taken over from the game speed set just before. This is the speed the
    // clock must return to after the slow motion.
    C_BATTLE_CLOCK::resetNormalSpeed();
    struct Case {
        int wave;
        float during;
    } cases[] = {{4, 0.8f}, {3, 2.0f}};
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::setTimeScale(2);
        dm->setInGameWaveNum(c.wave);
        C_MON_WEEK_DRAGON_MINI* m = minion(1, {500, 90});
        m->setTouchHit(m->getHp() + 1);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.during) << c.wave;
        advance(3);
        EXPECT_TRUE(m->isDead());
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f) << c.wave;
        // The dead minion is removed so that the next one is again alone on the field.
        units->deleteDeadUnit();
    }
    // The game speed and the clock's scale are shared by all tests, so they are put back to 1.
    dm->setGameSpeed(1);
    C_BATTLE_CLOCK::setTimeScale(1);
}

TEST_F(WeekDragonMinion, CriticalsMultiplyByTheirDamageAndASmallBlowStaysSmall) {
    TestHero* h = hero(300);
    h->setAttack(1000);
    h->setCritical(30, 50);
    setRow("monster_stat", 12, {{11, "100000"}, {12, "0"}, {14, "0"}, {15, "0"}, {16, "10"}, {18, "0"}});
    C_MON_WEEK_DRAGON_MINI* m = minion();
    struct Case {
        double damage;
        int criticalRoll;
        double taken;
    } cases[] = {{300, 299, 420}, {300, 300, 300}, {0.4, 999, 0.4}};
    for (const Case& c : cases) {
        const double hp = m->getHp();
        eng::queueRandom({0, 999, c.criticalRoll});  // lands, no outright kill, the critical roll
        m->setHit(c.damage, h, 0);
        eng::clearQueuedRandom();
        EXPECT_NEAR(hp - m->getHp(), c.taken, 1e-6) << c.damage << " " << c.criticalRoll;
        // Going back to Idle lets each blow meet the minion in the same state.
        m->setIdle();
    }
}

}  // namespace
}  // namespace monster_test
