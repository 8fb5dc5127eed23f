/*
 * Checks what a monster is given when it is built: its gold and coin count, the effect of an
 * enlarged size, its dash permission, its first appearance and its special flags by id. Global
 * settings such as the booster, the rune, the stage position and the HP bar option are set before
 * waveMonster is called, and the finished monster is then read through its getters. Only the tests
 * of its appearance and of the empty skeleton let time pass.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class MonsterCreation : public MonsterFixture {};

// With the booster and the rune the row's 100 gold becomes 220 before luck. Luck from 0.901 to
// 1.100 then gives 198.22 to 242, which the outer limits enclose.
TEST_F(MonsterCreation, GoldCarriesItsLuckTheBoosterAndTheRunesInOneToThreeCoins) {
    setRow("monster_stat", 5, {{20, "100"}});
    dm->setIsGoldBooster(true, false);
    equipRune(23, 10);
    hero(100);
    double lo = 1e9, hi = 0;
    std::set<int> coins;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        // A fixed seed for each round makes the samples repeatable, so the checks on the extremes
        // cannot pass on one run and fail on the next.
        eng::lockRandomSeed(seedNo(seed));
        C_MON_TEST* m = waveMonster(2, 5, {300, 90});
        ASSERT_NE(m, nullptr);
        lo = std::min(lo, m->getGold());
        hi = std::max(hi, m->getGold());
        coins.insert(static_cast<int>(m->getCoinCount()));
    }
    EXPECT_GE(lo, 198.2 - 1e-6);
    EXPECT_LE(hi, 242.0 + 1e-6);
    // The outer limits alone would also pass if luck hardly varied. These two checks demand
    // samples near both ends, below about 0.918 and above about 1.082 of the 220.
    EXPECT_LT(lo, 202) << "the luck reaches down to 0.901";
    EXPECT_GT(hi, 238) << "and up to 1.100";
    EXPECT_EQ(coins, (std::set<int>{1, 2, 3}));
}

// Compares monsters of four sizes with one built without a size argument. Sizes 0 and 1 both mean
// normal. Above that, HP and attack rise by a fixed 1.5, while the body, walking speed and attack
// area follow the size. Range gets a further 1.2, so size 1.25 reaches 1.5 times as far and size 2
// reaches 2.4 times.
TEST_F(MonsterCreation, AnEnlargedMonsterGrowsByItsScaleButFightsAtOneAndAHalf) {
    hero(100);
    C_MON_TEST* base = waveMonster(3, 10, {300, 90});
    const double hp = base->getMaxHp(), atk = base->getAtkSmall(), atkMax = base->getAtkLarge();
    const float range = base->getRange(), area = base->getAttackArea(), walk = base->getWalkSpeed();
    const float width = base->getSprite()->getContentSize().width, scale = base->getSkeletonScale();
    struct Case {
        float size;
        double power;  // HP and attack factor
        float grow;    // hit box, speeds, skeleton and attack area
        float range;   // range factor
    } cases[] = {{0, 1, 1, 1}, {1, 1, 1, 1}, {1.25f, 1.5, 1.25f, 1.25f * 1.2f}, {2, 1.5, 2, 2 * 1.2f}};
    for (const Case& c : cases) {
        C_MON_TEST* m = waveMonster(3, 10, {300, 90}, c.size);
        EXPECT_DOUBLE_EQ(m->getMaxHp(), hp * c.power) << c.size;
        EXPECT_DOUBLE_EQ(m->getBaseHp(), hp * c.power) << c.size;
        EXPECT_DOUBLE_EQ(m->getAtkSmall(), atk * c.power) << c.size;
        EXPECT_DOUBLE_EQ(m->getAtkLarge(), atkMax * c.power) << c.size;
        EXPECT_FLOAT_EQ(m->getRange(), range * c.range) << c.size;
        EXPECT_FLOAT_EQ(m->getAttackArea(), area * c.grow) << c.size;
        EXPECT_FLOAT_EQ(m->getWalkSpeed(), walk * c.grow) << c.size;
        EXPECT_FLOAT_EQ(m->getSprite()->getContentSize().width, width * c.grow) << c.size;
        EXPECT_FLOAT_EQ(m->getSkeletonScale(), scale * c.grow) << c.size;
    }
}

// Being able to dash takes both the row's flag and a battle that is not the tutorial. A new
// monster is built after each change of position, so the test does not depend on whether the
// answer is fixed at creation or worked out on each call.
TEST_F(MonsterCreation, NoMonsterDashesInTheFirstRunTutorial) {
    hero(100);
    ASSERT_EQ(dm->getXmlGameInt("monster_list_dark", 6, 27), 1) << "id 6 is a dasher";
    EXPECT_TRUE(waveMonster(6, 1, {300, 90})->isDashable());
    dm->setNowPosition(1);
    EXPECT_TRUE(waveMonster(6, 1, {300, 90})->isDashable()) << "the endless stage's position 1 is no tutorial";
    dm->setTutorialBattlePosition();
    C_MON_TEST* m = waveMonster(6, 1, {300, 90});
    EXPECT_FALSE(m->isDashable());
    EXPECT_TRUE(m->getIsDash()) << "the row's flag itself stays";
}

TEST_F(MonsterCreation, ABuiltMonsterStandsHiddenOnTheLayerAndAppearsAtItsFirstIdle) {
    // The bar option must be on for the last two checks to mean anything, because they expect the
    // bar and its background to show after the first step.
    dm->setIsHpBarView(true);
    hero(100);
    C_MON_TEST* m = waveMonster(2, 3, {300, 90});
    EXPECT_EQ(m->getUnitType(), 70);
    EXPECT_EQ(m->getSprite()->getParent(), layer);
    EXPECT_EQ(m->getSprite()->getLocalZOrder(), INT_MIN + 100);
    // The anchor at the bottom centre makes the sprite's position the point where the monster
    // stands, so a taller hit box grows upwards from the ground.
    EXPECT_EQ(m->getSprite()->getAnchorPoint(), eng::Vec2(0.5f, 0));
    EXPECT_EQ(m->getTargetUnit(), m_hero);
    EXPECT_EQ(m->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_FALSE(m->getSkeleton()->isVisible());
    EXPECT_FALSE(m->getHpBar()->isVisible());
    ASSERT_NE(m->getArrowSprite(), nullptr);
    EXPECT_EQ(m->getArrowSprite()->getParent(), ui);
    // The state is already IDLE straight after building, yet the skeleton and the bar stay hidden
    // until one step has run.
    step(1);
    EXPECT_TRUE(m->getSkeleton()->isVisible());
    EXPECT_TRUE(m->getHpBar()->isVisible());
    EXPECT_TRUE(m->getHpBarBackground()->isVisible());
}

TEST_F(MonsterCreation, AnIdWithoutCachedSkeletonDataStillFightsOnAnEmptySkeleton) {
    hero(100);
    // Clearing the log first ensures that the message found below comes from this build and not
    // from an earlier one.
    eng::LogCapture::instance().clear();
    C_MON_TEST* m = waveMonster(30, 3, {300, 90});  // stage type 3 is not cached
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(eng::LogCapture::instance().contains("monster 30: no skeleton data cached"));
    EXPECT_FALSE(m->getSkeleton()->hasSkeleton());
    // Idling, taking a hit and dying all run on the empty skeleton. The final 2.5 s outlast the
    // death, so the monster must reach its dead state without an animation to lead it there.
    advance(3);
    m->setHit(10, m_hero, 0);
    m->setDie();
    advance(2.5);
    EXPECT_TRUE(m->isDead());
}

// The ids sit at the edges of their ranges: 37 and 42 revive but 43 does not, and 109 and 116 can
// enrage but 117 cannot.
TEST_F(MonsterCreation, IdFlagsRevivalBurstEnrageAndShield) {
    hero(100);
    struct Case {
        int id;
        bool revive, shield, enrage;
    } cases[] = {{37, true, false, false}, {42, true, false, false}, {43, false, false, false},
                 {87, false, true, false}, {90, false, true, false}, {109, false, false, true},
                 {116, false, false, true}, {117, false, false, false}};
    for (const Case& c : cases) {
        // Twelve ids share a stage type, so 42 needs type 4 and 109 needs type 10. The integer
        // division drops the remainder.
        cacheStageType((c.id - 1) / 12 + 1);
        C_MON_TEST* m = waveMonster(c.id, 3, {300, 90});
        EXPECT_EQ(m->isReviveOnce(), c.revive) << c.id;
        EXPECT_EQ(m->getShieldEffect() != nullptr, c.shield) << c.id;
        EXPECT_EQ(m->isEnrageReady(), c.enrage) << c.id;
    }
}

}  // namespace
}  // namespace monster_test
