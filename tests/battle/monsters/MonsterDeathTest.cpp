/*
 * Kills monsters with setDie and checks what follows: coins, items, materials, experience, the
 * slowed clock, revival and the burst. Some effects, such as the pickups, are there as soon as
 * setDie returns, while others wait until the death time has run out, so the tests look both
 * before and after advance. The goods list, the battle clock and the data manager are shared
 * between cases, which is why loops empty or reset them before the next kill.
 */
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_GOODS.h"
#include "engine/core/Random.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class MonsterDeath : public MonsterFixture {
protected:
    // Counts the pickups of one class. The list can hold null entries, so its size alone is not a
    // count of what lies on the field.
    int pickups(const char* kind) const {
        int n = 0;
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == kind) ++n;
        return n;
    }
    int pickups() const {
        int n = 0;
        for (C_GOODS* g : goods->getGoods()) n += g != nullptr;
        return n;
    }
};

TEST_F(MonsterDeath, TheTutorialPaysNothingButTheVampireStillDrinks) {
    dm->initInventoryMax();
    // The endless stage stores the tutorial's position 1 but is no tutorial.
    struct Case {
        // The position -1 is only a marker in this table. It selects the call that sets the
        // tutorial and is never stored as a position.
        const char* tutorial;
        int position;
        bool paid;
    } cases[] = {{"a stage", 2, true}, {"the endless stage", 1, true}, {"the tutorial battle", -1, false}};
    for (const Case& c : cases) {
        if (c.position < 0)
            dm->setTutorialBattlePosition();
        else
            dm->setNowPosition(c.position);
        // Experience is set back for each case, so a value above zero can only come from this
        // kill.
        dm->initInGameExp();
        TestHero* h = hero(330);
        h->setVampire(10);
        h->setHpNow(500);
        C_MON_TEST* m = waveMonster(2, 5, {300, 90});
        goods->deleteAll();
        m->setDie();
        EXPECT_TRUE(m->isDie());
        EXPECT_EQ(pickups() > 0, c.paid) << c.tutorial;
        EXPECT_EQ(dm->getInGameExp() > 0, c.paid) << c.tutorial;
        // The hero starts at 500 and gains 10 percent of a maximum of 1000, which makes 600 in all
        // three cases.
        EXPECT_DOUBLE_EQ(h->getHp(), 600) << "a tenth of the hero's max HP, tutorial or not";
        clearField();
    }
}

TEST_F(MonsterDeath, CoinsSplitTheGoldAndKeepTheRemainder) {
    hero(330);
    setRow("monster_stat", 5, {{20, "100"}});
    // The number of coins is random, so the loop tries fixed seeds until a monster carries three.
    // It returns after that one check, and the failure at the end is reached only if no seed gave
    // three.
    for (unsigned seed = 1; seed < 40; ++seed) {
        eng::lockRandomSeed(seedNo(seed));
        C_MON_TEST* m = waveMonster(2, 5, {300, 90});
        if (m->getCoinCount() != 3) continue;
        goods->deleteAll();
        m->setDie();
        ASSERT_EQ(pickups("C_GOODS_01"), 3);
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == "C_GOODS_01") {
                // The share is cut to a whole number, so a monster with 100 gold drops three coins
                // of 33.
                EXPECT_EQ(g->getValue(), static_cast<int>(m->getGold() / 3));
            }
        return;
    }
    FAIL() << "no three-coin monster in the seeds tried";
}

// The slowdown needs both wave 4 and no other monster left; wave 3 or a second monster keeps the
// normal speed. It multiplies the chosen game speed by 0.4, so speed 2 falls to 0.8 and not to
// 0.4.
TEST_F(MonsterDeath, TheLastKillOfTheLastWaveSlowsTheGameUntilItsDeadStep) {
    struct Case {
        float gameSpeed;
        int wave;
        bool alone;
        float during;
    } cases[] = {{1, 4, true, 0.4f}, {2, 4, true, 0.8f}, {1, 3, true, 1}, {1, 4, false, 1}};
    for (const Case& c : cases) {
        dm->setGameSpeed(c.gameSpeed);
        C_BATTLE_CLOCK::setTimeScale(c.gameSpeed);
        dm->setInGameWaveNum(c.wave);
        hero(330);
        C_MON_TEST* m = waveMonster(2, 5, {300, 90});
        if (!c.alone) waveMonster(2, 5, {600, 90});
        m->setDie();
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.during) << c.gameSpeed << " wave " << c.wave;
        // Dividing by the time scale turns battle time into the time to pass in. At 0.4, 1.9 s of
        // battle takes 4.75 s. The two advances thus bracket a death of about 2 s at any speed.
        advance(1.9 / C_BATTLE_CLOCK::getTimeScale());
        EXPECT_FALSE(m->isDead());
        advance(0.3 / C_BATTLE_CLOCK::getTimeScale());
        EXPECT_TRUE(m->isDead());
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.gameSpeed) << "the Dead step puts the game speed back";
        clearField();
    }
}

TEST_F(MonsterDeath, AFullBagSkipsEveryItemEvenTheGameModesExtraOne) {
    hero(330);
    ASSERT_EQ(dm->getGameMode(), 2);
    ASSERT_EQ(dm->getInventoryMax(dm->getCharacterType()), 0) << "this store's bag holds nothing";
    waveMonster(2, 5, {300, 90})->setDie();
    EXPECT_EQ(pickups("C_GOODS_02"), 0);
    EXPECT_FALSE(dm->getIsEquipmentFarming());
    // The same kill is repeated once the bag has room, so the bag is the only thing that differs.
    // More than one item is allowed because ordinary drops may add to the certain one.
    dm->initInventoryMax();
    waveMonster(2, 5, {300, 90})->setDie();
    EXPECT_GE(pickups("C_GOODS_02"), 1) << "game mode 2 drops one item without a roll";
    EXPECT_TRUE(dm->getIsEquipmentFarming());
}

TEST_F(MonsterDeath, MaterialsComeFromTheStagesListByTheirChance) {
    struct Case {
        const char* what;
        std::map<int, std::string> cells;
        bool drops;
    } cases[] = {{"no material listed", {}, false},
                 {"only a number past the chance table", {{30, "25"}}, false},
                 {"the commonest material", {{30, "1"}}, true}};
    for (const Case& c : cases) {
        selectStage(1, 3, c.cells);
        hero(330);
        goods->deleteAll();
        // The drop is rolled for each kill, so a single kill would show little. Forty kills make
        // it very unlikely that the commonest material never appears.
        for (int i = 0; i < 40; ++i) waveMonster(2, 5, {300, 90})->setDie();
        EXPECT_EQ(pickups("C_GOODS_05") > 0, c.drops) << c.what;
        clearField();
    }
}

TEST_F(MonsterDeath, IdsThirtySevenToFortyTwoReviveOnceAndDropTwice) {
    selectStage(4, 1);
    cacheStageType(4);
    hero(330);
    C_MON_TEST* m = waveMonster(37, 5, {300, 90});
    // The counter is read before the first death because only the increase matters. It must stay
    // unchanged through the revival and rise by one when the second death is complete.
    const int kills = dm->getDeadMonEa();
    m->setDie();
    const int firstLoot = pickups("C_GOODS_01");
    EXPECT_GT(firstLoot, 0);
    EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::DIE), 1.0f);
    // The first death lasts 1 s, so 1.1 s is enough for the monster to rise with half its HP. Its
    // revival is then used up, and the next setDie is final.
    advance(1.1);
    EXPECT_FALSE(m->isDie()) << "it rose again";
    EXPECT_DOUBLE_EQ(m->getHp(), m->getMaxHp() * 0.5);
    EXPECT_FALSE(m->isReviveOnce());
    EXPECT_EQ(dm->getDeadMonEa(), kills) << "the first death only revives";
    EXPECT_FLOAT_EQ(m->getStateDuration(C_UNITSTATE::IDLE), 2.0f) << "it rises for 2 s";
    m->setDie();
    EXPECT_GT(pickups("C_GOODS_01"), firstLoot);
    advance(1.1);
    EXPECT_TRUE(m->isDead());
    EXPECT_EQ(dm->getDeadMonEa(), kills + 1);
}

TEST_F(MonsterDeath, BurstingIdsLeaveTheirBlastWhenDead) {
    selectStage(5, 1);
    cacheStageType(5);
    hero(330);
    C_MON_TEST* m = waveMonster(50, 5, {300, 90});
    m->setDie();
    // Id 50 has no revival, so 2.1 s takes it past its death, and the blast is looked for only
    // then.
    advance(2.1);
    ASSERT_TRUE(m->isDead());
    int blasts = 0;
    for (C_BULLET* b : bullets->getBullets())
        if (b && b->getFactoryType() == 666) {
            ++blasts;
            EXPECT_EQ(b->getBulletType(), 50);
        }
    EXPECT_EQ(blasts, 1);
}

}  // namespace
}  // namespace monster_test
