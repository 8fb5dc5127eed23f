// The Ruvir's minions, sealing stone and seal crystals: their builds, reach and knock-backs, the
// crystal's buff and side, summons, and the deaths that release the Ruvir, cost it its hands and
// pay out.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_01.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/monsters/C_MON_RAID_RUVIR.h"
#include "battle/monsters/C_MON_RUVIR_MINI.h"
#include "battle/monsters/C_OBJECT_RUVIR_CRISTAL.h"
#include "battle/monsters/C_OBJECT_RUVIR_STONE.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "state/C_DATA_MANAGER_HOOKS.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// Replaces the player's bonuses with a single one: the returned input carries percent as its fire
// attack, and its other fields stay as constructed. With percent at 20, a hit of 100 on a target
// of property 1 comes to 120.
struct FireHooks : C_DATA_MANAGER_HOOKS {
    double percent = 0;
    C_POWER_INPUT getPowerInput(int) override {
        C_POWER_INPUT s;
        s.ATK_FIRE = percent;  // against property 1
        return s;
    }
};

// SetUp writes the stat row of this level and the spawn helpers pass the same level, so the two
// must stay together.
constexpr int kLevel = 20;

class RuvirGroup : public MonsterFixture {
protected:
    // The base fixture goes first, because the steps after it use its data manager. The stat row
    // is overridden to give round expectations: column 11 is the 1000 HP that a stone doubles to
    // 2000, column 15 the 40 experience and column 20 the 1000 gold of a minion.
    void SetUp() override {
        MonsterFixture::SetUp();
        C_SPINE_MGR::getInstance()->deleteAll_Raid();
        C_SPINE_MGR::getInstance()->loadSpineDataByRaid();
        // With the seed fixed, rolls that a test does not queue come out the same on each run.
        eng::lockRandomSeed(31);
        dm->setIsGoldBooster(false, false);
        setRow("monster_stat", kLevel,
               {{2, "10"}, {3, "10"}, {4, "10"}, {11, "1000"}, {12, "0"}, {13, "0"}, {14, "0"}, {15, "40"},
                {16, "0"}, {18, "0"}, {20, "1000"}, {24, "0"}, {33, "0"}, {36, "0"}});
    }
    // Undoes what would outlive a test: the hooks pointer refers to an object local to the test
    // body, and the queued rolls and the locked seed are shared by whatever runs next.
    void TearDown() override {
        dm->setHooks(nullptr);
        eng::clearQueuedRandom();
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    // Spawns unit type 302. A sizeScale of 0 gives the plain size from the table, while 1.5
    // enlarges the body and skeleton by half. The cast yields null if the factory returns another
    // class.
    C_MON_RUVIR_MINI* minion(int unit, eng::Vec2 at, float heroX = 300, float sizeScale = 0) {
        return dynamic_cast<C_MON_RUVIR_MINI*>(units->createMon(layer, at, eng::Vec2(heroX, 90), unit, kLevel, 0, 302,
                                                                0, eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0,
                                                                sizeScale));
    }
    // Spawns unit type 303. A bossFlag of 1 raises its HP from 2000 to 3000.
    C_OBJECT_RUVIR_STONE* stone(int bossFlag = 0) {
        return dynamic_cast<C_OBJECT_RUVIR_STONE*>(units->createMon(layer, {512, 90}, {212, 90}, 1, kLevel, 0, 303,
                                                                    bossFlag, eng::Rect(0, 0, 40, 60), 1.0f, 1.0f,
                                                                    false, 0, 0));
    }
    // The side goes into the argument that the other helpers leave at 0. It comes back as
    // getUnitProp and also decides which hand the Ruvir loses.
    C_OBJECT_RUVIR_CRISTAL* crystal(int side, eng::Vec2 at) {
        return dynamic_cast<C_OBJECT_RUVIR_CRISTAL*>(units->createMon(layer, at, {212, 90}, 1, kLevel, side, 304, 0,
                                                                      eng::Rect(0, 0, 40, 60), 1.0f, 1.0f, false, 0,
                                                                      0));
    }
    // Spawned as a boss. The skill timer is set to 100 so that its own skills stay out of the few
    // seconds a test plays.
    C_MON_RAID_RUVIR* ruvir() {
        auto* r = dynamic_cast<C_MON_RAID_RUVIR*>(units->createMon(layer, {512, 90}, {512, 90}, 3, kLevel, 0, 301, 1,
                                                                    eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0));
        r->setSkillTimer(100);
        return r;
    }
    // Expectations read the raid table itself, so they check the factor applied to a cell and
    // survive a change of the cell's value.
    double raid(int unit, int column) { return dm->getXmlGameDouble("monster_list_raid", unit, column); }
    std::string pose(C_UNIT* u) { return u->getSkeleton()->getCurrentAnimation(0); }
};

// A size of 1.5 does not scale everything alike. The attack area goes from 0.5 to 0.75 of column
// 37, and width and skeleton also grow by 1.5, but the range becomes 1.8 times column 18, a
// further 1.2 on top of the size.
TEST_F(RuvirGroup, AMinionsReachGrowsWithItsSizeAndItPlaysNoStartPose) {
    hero(300);
    C_MON_RUVIR_MINI* plain = minion(1, {600, 90});
    C_MON_RUVIR_MINI* big = minion(1, {700, 90}, 300, 1.5f);
    EXPECT_FLOAT_EQ(plain->getAttackArea(), raid(1, 37) * 0.5);
    EXPECT_FLOAT_EQ(plain->getRange(), raid(1, 18));
    EXPECT_FLOAT_EQ(big->getAttackArea(), raid(1, 37) * 0.75);
    EXPECT_FLOAT_EQ(big->getRange(), 1.8 * raid(1, 18));
    EXPECT_FLOAT_EQ(big->getSprite()->getContentSize().width, 1.5 * raid(1, 19));
    EXPECT_FLOAT_EQ(big->getSkeletonScale(), 1.5 * raid(1, 6));
    EXPECT_EQ(pose(plain), "idle");
    EXPECT_EQ(plain->getSkeleton()->getColor(), eng::Color3B(255, 255, 255)) << "untinted";
}

TEST_F(RuvirGroup, AMinionIsKnockedBackWithoutWindowsButASkillProjectilesWindow) {
    // Ranged rows idle their whole row time; 10 s keeps them still for the checks.
    for (int unit : {1, 2}) {
        // The row is read cell by cell before four cells are replaced, so what goes to setRow
        // still holds the table's other values.
        std::map<int, std::string> cells;
        C_XML_MGR* x = C_XML_MGR::getInstance();
        const int doc = x->getXmlGameDataFileName("monster_list_raid");
        for (int c = 0; c < x->cellCount(doc, unit); ++c) cells[c] = x->getXmlGameData("monster_list_raid", unit, c);
        cells[17] = "1";
        cells[18] = "10";
        cells[21] = "10";
        cells[29] = "0";
        setRow("monster_list_raid", unit, cells, 40);
    }
    dm->setInGameWaveLeftNum(1);
    dm->setInGameWaveRightNum(1);  // 10 .. 910
    // Kind 13 throws the minion 200 px away from the hero, from 500 to 700. A skill projectile
    // pushes it 20 px, from 500 to 520, but leaves it alone at 5 and at 910: the upper bound
    // itself already counts as outside.
    struct Case {
        const char* what;
        float x, heroX;
        int hit;  // 0 melee blow, 13 the skill kind, -1 a skill projectile
        float to;
    } cases[] = {
        {"blow, hero right", 100, 300, 0, 95},  // a ranged row steps back 5
        {"kind 13", 500, 400, 13, 700},
        {"kind 6 far out", 850, 400, 6, 850},
        {"projectile", 500, 400, -1, 520},
        {"projectile at 5", 5, 400, -1, 5},
        {"projectile at 910", 910, 400, -1, 910},
    };
    for (const Case& c : cases) {
        TestHero* h = hero(c.heroX);
        h->setAttack(1000);
        C_MON_RUVIR_MINI* m = minion(1, {c.x, 90}, c.heroX);
        m->setTargetUnit(h);
        // The rolls must be queued before the hit that consumes them, and the melee path needs
        // other values than the skill paths.
        if (c.hit == 0)
            eng::queueRandom({0, 999, 999});
        else
            eng::queueRandom({99, 99, 99});  // no outright kill
        if (c.hit == 0)
            m->setHit(1, h, 0);
        else if (c.hit > 0)
            m->setSkillHit(1, c.hit, 0, 0, nullptr);
        else
            ASSERT_TRUE(m->setSkillBulletHit(1, 0));
        // Leftover rolls are dropped before time moves on, otherwise the battle steps or the next
        // case would consume them.
        eng::clearQueuedRandom();
        advance(0.3);
        EXPECT_NEAR(m->getSprite()->getPositionX(), c.to, 0.5) << c.what;
        EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE) << c.what;
        clearField();
    }
}

TEST_F(RuvirGroup, UnitTwoFiresThreeFastBolts) {
    TestHero* h = hero(300);
    for (int unit : {1, 2}) {
        // Bolts of the previous unit would otherwise be counted again.
        bullets->deleteAll();
        C_MON_RUVIR_MINI* m = minion(unit, {500, 90});
        m->setTargetUnit(h);
        // Calling the shot directly gives the count of a single volley, without waiting for the
        // minion's own attack timing.
        m->setBulletAttack(unit);
        EXPECT_EQ(bullets->getBullets().size(), unit == 2 ? 3u : 0u) << unit;
        for (C_BULLET* b : bullets->getBullets()) EXPECT_FLOAT_EQ(b->getSpeed(), 300);
        m->setDie();
    }
}

// The table's 1000 HP becomes 2000 for a plain stone. With the boss flag the single HP is 1500,
// doubled to 3000, and an instant kill takes a tenth of the 1500, so 150 and not 300.
TEST_F(RuvirGroup, TheStoneStandsOnItsOwnBoxWithTwiceItsHp) {
    TestHero* h = hero(300);
    C_OBJECT_RUVIR_STONE* s = stone();
    EXPECT_EQ(s->getSprite()->getContentSize(), eng::Size(40, 120)) << "whatever the rectangle";
    EXPECT_DOUBLE_EQ(s->getMaxHp(), 2000);
    EXPECT_DOUBLE_EQ(s->getHp(), 2000);
    C_OBJECT_RUVIR_STONE* b = stone(1);
    EXPECT_DOUBLE_EQ(b->getHp(), 3000);
    h->setAttack(1000);
    h->setInstantKill(100);
    b->setHit(1, h, 0);
    EXPECT_DOUBLE_EQ(b->getHp(), 3000 - 150) << "a tenth of the single HP";
    // A skill projectile settles it; the stone stuns on the archer's arrow, the crystal does not.
    s->setArrowBulletHit(0, 2002, true);
    EXPECT_EQ(s->getUnitState(), C_UNITSTATE::STUN);
    C_OBJECT_RUVIR_CRISTAL* c = crystal(0, {300, 90});
    c->setArrowBulletHit(0, 2002, true);
    EXPECT_NE(c->getUnitState(), C_UNITSTATE::STUN);
}

TEST_F(RuvirGroup, ACrystalBuffsWhatStandsWithin100AndItsSideIsItsElement) {
    hero(100);
    C_MON_RAID_RUVIR* boss = ruvir();
    // The distance is measured to the Ruvir's near edge: half its width is subtracted first, then
    // 90, which leaves it inside the reach of 100 although its centre is farther away.
    C_OBJECT_RUVIR_CRISTAL* c = crystal(0, {boss->getSprite()->getPositionX() - boss->getSprite()->getContentSize().width / 2 - 90, 90});
    // Stands on the crystal's other side with its centre 145 px away, so the 100 px reach misses
    // it.
    C_MON_RUVIR_MINI* far = minion(1, {c->getSprite()->getPositionX() - 120 - 25, 90}, 100);
    advance(2.5);
    EXPECT_TRUE(c->hasBuff(C_UNITSTATE::BUFF_ATK_UP)) << "itself";
    EXPECT_TRUE(boss->hasBuff(C_UNITSTATE::BUFF_ATK_UP)) << "the Ruvir 90 px off";
    EXPECT_TRUE(boss->hasBuff(C_UNITSTATE::BUFF_MAGIC_ATK_UP));
    EXPECT_FALSE(far->hasBuff(C_UNITSTATE::BUFF_ATK_UP)) << "a minion 120 px off";
    clearField();

    // Second half: the element. The 20 percent fire bonus turns the hit of 100 into 120 on side 1,
    // whose property matches, while side 0 takes the plain 100.
    FireHooks hooks;
    hooks.percent = 20;
    dm->setHooks(&hooks);
    TestHero* h = hero(100);
    h->setAttack(1000);
    struct Case {
        int side;
        double taken;
    } cases[] = {{1, 120}, {0, 100}};
    for (const Case& k : cases) {
        C_OBJECT_RUVIR_CRISTAL* x = crystal(k.side, {600, 90});
        EXPECT_EQ(x->getUnitProp(), k.side);
        const double hp = x->getHp();
        eng::queueRandom({0, 999, 999});
        x->setHit(100, h, 0);
        eng::clearQueuedRandom();
        EXPECT_NEAR(hp - x->getHp(), k.taken, 1e-6) << k.side;
    }
}

TEST_F(RuvirGroup, ASummoningStoneCallsAStageMonsterBesideItEveryInterval) {
    cacheStageType(1);
    hero(100);
    // Column 22 is the wait in seconds before the summon, which is why nothing may appear by 4.5
    // s.
    setRow("monster_list_dark", 1, {{22, "5"}, {24, "1"}, {25, "1"}}, 0);
    C_OBJECT_RUVIR_STONE* s = stone();
    ASSERT_TRUE(s->getIsSummoner());
    auto summons = [&] {
        std::vector<C_UNIT*> out;
        for (C_UNIT* u : units->getUnitList())
            if (u->getUnitType() == 70) out.push_back(u);
        return out;
    };
    advance(4.5);
    EXPECT_TRUE(summons().empty());
    // Advances one frame at a time, for at most 3 s, and stops on the frame of the summon, so the
    // position is read before the monster can walk off.
    for (int i = 0; i < 180 && summons().empty(); ++i) advance(1.0 / 60);
    ASSERT_EQ(summons().size(), 1u);
    const float dx = summons()[0]->getSprite()->getPositionX() - 512;
    // The monster appears to the stone's right, 60 px away give or take 4.5.
    EXPECT_GE(dx, 55.5f);
    EXPECT_LE(dx, 64.5f);
}

// One Ruvir is carried through the whole test, so the order matters: the stone must fall first,
// then side 0 takes the left hand, and side 1 takes the remaining one.
TEST_F(RuvirGroup, TheStoneReleasesTheRuvirAndEachCrystalCostsItTheHandOfItsSide) {
    hero(100);
    C_MON_RAID_RUVIR* boss = ruvir();
    C_OBJECT_RUVIR_STONE* s = stone();
    // Emptied before each kill, so that the card count covers that one death.
    goods->deleteAll();
    s->setTouchHit(1e9);
    ASSERT_TRUE(s->isDie());
    EXPECT_EQ(boss->getState(), C_MON_RAID_RUVIR::SEALED) << "released at its Dead step";
    auto cards = [&] {
        int n = 0;
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == "C_GOODS_06") ++n;
        return n;
    };
    EXPECT_EQ(cards(), 1) << "a battle card";
    // The stone's release waits for its death to play out, unlike a crystal, whose hand is lost at
    // the moment it dies.
    advance(2.1);
    EXPECT_EQ(boss->getState(), C_MON_RAID_RUVIR::BOTH_HANDS);
    EXPECT_EQ(pose(boss), "enter2");
    // Lets the entrance finish before the first crystal is broken.
    advance(3.1);
    struct Case {
        int side;
        int body;
    } cases[] = {{0, C_MON_RAID_RUVIR::LEFT_HAND_GONE}, {1, C_MON_RAID_RUVIR::NO_HANDS}};
    for (const Case& c : cases) {
        C_OBJECT_RUVIR_CRISTAL* x = crystal(c.side, {c.side ? 724.0f : 300.0f, 90});
        goods->deleteAll();
        x->setTouchHit(1e9);
        EXPECT_EQ(boss->getState(), c.body) << c.side;
        EXPECT_EQ(cards(), 1) << c.side;
        advance(2.1);
    }
}

TEST_F(RuvirGroup, TheRuvirsDeathTakesTheRestFirstAndAMinionPaysCoinsAndExperience) {
    hero(100);
    C_MON_RAID_RUVIR* boss = ruvir();
    C_OBJECT_RUVIR_STONE* s = stone();
    C_OBJECT_RUVIR_CRISTAL* c = crystal(0, {300, 90});
    C_MON_RUVIR_MINI* m = minion(1, {700, 90});
    // Set by hand to skip the stone and crystal stages. It also makes a wrongly removed hand
    // visible, as the state must not change.
    boss->setState(C_MON_RAID_RUVIR::NO_HANDS);
    goods->deleteAll();
    boss->setTouchHit(1e12);
    int cards = 0;
    for (C_GOODS* g : goods->getGoods())
        if (g && g->className() == "C_GOODS_06") ++cards;
    EXPECT_EQ(cards, 1) << "the stone's card drops, the crystal finds no living Ruvir";
    EXPECT_TRUE(s->isDie());
    EXPECT_TRUE(c->isDie());
    EXPECT_TRUE(m->isDie());
    EXPECT_EQ(boss->getState(), C_MON_RAID_RUVIR::NO_HANDS) << "a crystal dying after the Ruvir costs no hand";
    clearField();

    hero(100);
    // Both rolls are drawn while the minion is created, so they are queued before it. A roll of 99
    // gives the factor 1.0 and a roll of 2 gives three coins.
    eng::queueRandom({99, 2});  // the luck factor 1.0, three coins
    C_MON_RUVIR_MINI* k = minion(1, {500, 90});
    eng::clearQueuedRandom();
    ASSERT_DOUBLE_EQ(k->getGold(), 1000);
    ASSERT_DOUBLE_EQ(k->getCoinCount(), 3);
    goods->deleteAll();
    const double exp = dm->getInGameExp();
    k->setTouchHit(1e9);
    int coins = 0;
    // The 1000 gold is split over three coins and rounded down, hence 333 in each.
    for (C_GOODS* g : goods->getGoods())
        if (dynamic_cast<C_GOODS_01*>(g) && g->getValue() == 333) ++coins;
    EXPECT_EQ(coins, 3);
    EXPECT_DOUBLE_EQ(dm->getInGameExp() - exp, 40);
}

// At game speed 2 the slow motion is 0.4 x 2 = 0.8. In wave 3 the same death leaves the clock at
// 2.
TEST_F(RuvirGroup, TheLastMinionOfTheFourthWaveSlowsTheBattle) {
    hero(100);
    dm->setGameSpeed(2);
    struct Case {
        int wave;
        float during;
    } cases[] = {{4, 0.8f}, {3, 2.0f}};
    for (const Case& c : cases) {
        C_BATTLE_CLOCK::setTimeScale(2);
        dm->setInGameWaveNum(c.wave);
        C_MON_RUVIR_MINI* m = minion(1, {500, 90});
        m->setTouchHit(1e9);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.during) << c.wave;
        advance(3);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f) << c.wave;
        // The dead minion is removed so that the next one is again the last on the field.
        units->deleteDeadUnit();
    }
    // Speed and time scale are shared state and would carry over into later tests.
    dm->setGameSpeed(1);
    C_BATTLE_CLOCK::setTimeScale(1);
}

// The game speed of 2 and the normal speed of 1.5 differ on purpose: 0.4 x 1.5 gives 0.6, whereas
// a slow-down based on the game speed would give 0.8.
TEST_F(RuvirGroup, TheLastCrystalOfTheFourthWaveSlowsToTheNormalSpeed) {
    hero(100);
    dm->setGameSpeed(2);
    C_BATTLE_CLOCK::setNormalSpeed(1.5f);
    C_BATTLE_CLOCK::setTimeScale(1.5f);
    dm->setInGameWaveNum(4);
    C_OBJECT_RUVIR_CRISTAL* c = crystal(1, {724, 90});
    c->setTouchHit(1e9);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.6f) << "0.4 x the recorded normal speed";
    // Two seconds of battle time at 0.6 take about 3.3 s, so 4 s covers the whole step.
    advance(4);  // the Die step's 2 s at 0.6 x
    EXPECT_TRUE(c->isDead());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.5f);
    dm->setGameSpeed(1);
    C_BATTLE_CLOCK::resetNormalSpeed();
    C_BATTLE_CLOCK::setTimeScale(1);
}

}  // namespace
}  // namespace monster_test
