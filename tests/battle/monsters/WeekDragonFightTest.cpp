// The Rock Dragon's week looks, boss bar, attacks, skills and death, against the shipped tables.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_BULLETMGR.h"
#include "battle/effects/C_GOODS.h"
#include "battle/effects/C_GOODS_01.h"
#include "battle/effects/C_GOODS_02.h"
#include "battle/effects/C_GOODS_03.h"
#include "battle/effects/C_GOODS_07.h"
#include "battle/effects/C_GOODS_MGR.h"
#include "battle/effects/C_MON_SKILL.h"
#include "battle/effects/C_MON_SKILLMGR.h"
#include "battle/monsters/C_MON_WEEK_DRAGON.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_SPINE_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

// Each case puts a hero on the field, has the unit factory make a dragon of type 401, then drives
// it with direct hits, state calls and advances of the clock and reads back its state. The week,
// map, stage and table row sit in shared managers, so they are set before the dragon is made.
// Bullets, goods and strikes are read from their managers' lists, which are emptied first where a
// count matters. The random seed is locked, which makes the remaining draws repeat from run to
// run.
class WeekDragonFight : public MonsterFixture {
protected:
    void SetUp() override {
        MonsterFixture::SetUp();
        // The manager is one object shared by the whole test process, so what an earlier test
        // loaded is dropped before the week dungeon's skeletons are loaded again.
        C_SPINE_MGR::getInstance()->deleteAll_WeekDungeon();
        C_SPINE_MGR::getInstance()->loadSpineDataByWeekDungeon();
        eng::lockRandomSeed(11);
    }
    void TearDown() override {
        // The lock is global. It is released here so that it does not carry over into the tests
        // that follow.
        eng::unlockRandomSeed();
        MonsterFixture::TearDown();
    }
    // The third number, 3, is the row that the cases rewrite in "monster_list_weekdungeon". The
    // cast gives null if the factory makes any other class.
    C_MON_WEEK_DRAGON* dragon(int level = 12, int bossFlag = 1) {
        return dynamic_cast<C_MON_WEEK_DRAGON*>(units->createMon(layer, {830, 90}, {830, 90}, 3, level, 0, 401,
                                                                  bossFlag, eng::Rect(0, 0, 240, 120), 1.5f, 1.5f,
                                                                  false, 0, 0));
    }
    std::vector<C_BULLET*> bulletsOf(int type) {
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : bullets->getBullets())
            if (b->getFactoryType() == type) out.push_back(b);
        return out;
    }
};

TEST_F(WeekDragonFight, TheWeekChoosesSkinStageTableAndEntrance) {
    hero(300);
    struct Case {
        int week, stageType;
        const char* body;
        // The table's suffix is the week plus one, so week 2 reads _03 and week 4 reads _05. The
        // entrance follows the stage type instead: of these three, 7 has its own and 13 and 1
        // share one.
        const char* table;
        const char* entrance;
    } cases[] = {{2, 7, "Redbody", "thorn_wick_stage_weekdungeon_03", "game_start_07"},
                 {0, 13, "Greenbody", "thorn_wick_stage_weekdungeon_01", "game_start_01"},
                 {4, 1, "Darkbody", "thorn_wick_stage_weekdungeon_05", "game_start_01"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        dm->setBossWeekNum(c.week);
        dm->setSelectStageType(c.stageType);
        C_MON_WEEK_DRAGON* d = dragon();
        // stageTable() is static and takes no week, so its answer follows the week last set in the
        // data manager.
        EXPECT_EQ(C_MON_WEEK_DRAGON::stageTable(), c.table);
        EXPECT_EQ(d->getSkeleton()->getAttachment("body"), c.body);
        EXPECT_EQ(d->getSkeleton()->getAttachment("body7"), c.body);
        EXPECT_EQ(d->getSpawnEffect()->getCurrentAnimation(0), c.entrance);
        // Column 41 holds the gold, in the row picked by the week's difficulty. The dragon is made
        // with boss flag 1, so equality shows that the flag does not scale the gold.
        const double gold = dm->getXmlGameDouble(c.table, dm->getBossWeekDifficulty(c.week), 41);
        EXPECT_DOUBLE_EQ(d->getGold(), gold) << "the boss flag leaves the gold";
        EXPECT_DOUBLE_EQ(d->getCoinCount(), 50);
        clearField();
        hero(300);
    }
}

TEST_F(WeekDragonFight, TheSkillLastsFourSecondsOnTheMapFiveBossStages) {
    hero(300);
    struct Case {
        int map, stage;
        // Both conditions have to hold for the long cast. Stage 20 gives 4 s on map 5 but 2 s on
        // map 4, and map 5 gives only 2 s at stage 15.
        float skill;
    } cases[] = {{5, 20, 4}, {5, 10, 4}, {5, 15, 2}, {4, 20, 2}};
    for (const Case& c : cases) {
        dm->setSelectMapNum(c.map);
        dm->setSelectStageNum(c.stage);
        EXPECT_FLOAT_EQ(dragon()->getStateDuration(C_UNITSTATE::SKILL_ATTACK), c.skill) << c.map << "/" << c.stage;
    }
}

// The bar is a stack in which each segment covers a fifth of the HP, and segment 1 is the topmost,
// bar index 4. A bar's percentage is the HP left inside its own fifth: at 95 % that is (95 - 80) /
// 20 = 75 %.
TEST_F(WeekDragonFight, TheBossBarCutsItsSegmentsAndTrails) {
    hero(300);
    C_MON_WEEK_DRAGON* d = dragon();
    const double max = d->getMaxHp();
    ASSERT_GT(max, 0);
    d->setTouchHit(max * 0.05);  // 100 % to 95 %: three quarters of the top fifth left
    EXPECT_EQ(d->getHpBarSegment(), 1);
    advance(0.02);
    EXPECT_NEAR(d->getBossBar(4)->getPercentage(), 75, 1e-3) << "the bar jumps at once";
    // The trail shrinks from 1 to 0.75 over 0.2 s, so after 0.02 s it must still be well above its
    // goal. A trail that jumped along with the bar would fail here.
    EXPECT_GT(d->getBossTrail(4)->getScaleX(), 0.8f);
    advance(0.25);
    EXPECT_NEAR(d->getBossTrail(4)->getScaleX(), 0.75, 1e-3) << "its trail follows in 0.2 s";
    d->setTouchHit(max * 0.10);  // to 85 %
    advance(0.25);
    EXPECT_NEAR(d->getBossBar(4)->getPercentage(), 25, 1e-3);
    // This hit crosses two segment borders. The bars then empty one after another, a quarter
    // second apart, and the last one ends at (45 - 40) / 20 = 25 %.
    d->setTouchHit(max * 0.40);  // 85 % to 45 %
    EXPECT_EQ(d->getHpBarSegment(), 3);
    advance(0.1);
    EXPECT_FALSE(d->getBossBar(4)->isVisible()) << "segment 1 empties first";
    EXPECT_TRUE(d->getBossBar(3)->isVisible());
    advance(0.2);
    EXPECT_FALSE(d->getBossBar(3)->isVisible()) << "segment 2 a quarter second later";
    EXPECT_FLOAT_EQ(d->getBossBar(2)->getPercentage(), 100) << "segment 3 waits for half a second";
    advance(0.5);
    EXPECT_NEAR(d->getBossBar(2)->getPercentage(), 25, 1e-3);
    EXPECT_NEAR(d->getBossTrail(2)->getScaleX(), 0.25, 1e-3);
    // Negative poison adds HP: 45 % plus 45 % is 90 %, back inside the top fifth. The logical
    // segment returns to 1 while the shown one stays at 3, so a bar once hidden is not drawn
    // again.
    d->setPoisonHit(-max * 0.45);  // a heal back into segment 1 redraws nothing
    EXPECT_EQ(d->getHpBarSegment(), 1);
    EXPECT_EQ(d->getHpBarShownSegment(), 3) << "the shown segment never moves back up";
    advance(0.3);
    EXPECT_FALSE(d->getBossBar(4)->isVisible());
}

TEST_F(WeekDragonFight, ABasicAttackFiresTheWeeksBulletsAtItsHalfWay) {
    hero(300);
    struct Case {
        int week, kind, count;
        float speed;
    } cases[] = {{0, 401, 1, 300}, {1, 402, 3, 200}, {2, 403, 8, 120}, {3, 404, 1, 100}, {4, 405, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        dm->setBossWeekNum(c.week);
        C_MON_WEEK_DRAGON* d = dragon();
        d->setIdle();
        bullets->deleteAll();
        d->setTarget(m_hero);
        ASSERT_EQ(d->getUnitState(), C_UNITSTATE::ATTACK);
        EXPECT_FLOAT_EQ(d->getStateDuration(C_UNITSTATE::ATTACK), d->getAttackSpeed() * 0.75f);
        // The attack lasts 0.75 of the attack speed and fires at half of that. The two advances
        // stop 0.02 s before and 0.02 s after that moment.
        advance(d->getAttackSpeed() * 0.75f * 0.5f - 0.02f);
        EXPECT_TRUE(bullets->getBullets().empty());
        advance(0.04f);
        const std::vector<C_BULLET*> shot = bullets->getBullets();
        ASSERT_EQ(static_cast<int>(shot.size()), c.count);
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(shot[i]->getFactoryType(), c.kind);
            if (c.week == 2) {
                // Week 2 fires a fan: the angles run 170, 177 and so on up to 219, and each bullet
                // is 5 slower than the one before, from 120 down to 85.
                EXPECT_FLOAT_EQ(shot[i]->getRadian(), 170 + 7.0f * i);
                EXPECT_FLOAT_EQ(shot[i]->getSpeed(), 120 - 5.0f * i);
            } else {
                EXPECT_FLOAT_EQ(shot[i]->getSpeed(), c.speed);
            }
        }
        if (c.week == 1) {
            // The bullet at index 2 is the middle one, and the first two lie 10 to either side of
            // it. The order in the list is part of what is checked.
            EXPECT_NEAR(shot[0]->getRadian() - shot[2]->getRadian(), 10, 1e-3);
            EXPECT_NEAR(shot[1]->getRadian() - shot[2]->getRadian(), -10, 1e-3);
        }
        clearField();
        bullets->deleteAll();
        hero(300);
    }
}

TEST_F(WeekDragonFight, TheParryWindowAndANoHeroHitMoment) {
    hero(300);
    setRow("monster_list_weekdungeon", 3, {{31, "1"}, {32, "0.5"}}, 40);
    C_MON_WEEK_DRAGON* d = dragon();
    d->setIdle();
    d->setTarget(m_hero);
    const float t = d->getAttackTime(0);
    ASSERT_FLOAT_EQ(t, 0.75f) << "attack speed 1";
    // The window is open from 0.3 to 0.7 of the attack, here 0.225 s to 0.525 s. The samples fall
    // at 0.175 s, 0.275 s and 0.575 s.
    advance(0.3f * t - 0.05f);
    EXPECT_FALSE(d->isParring());
    advance(0.1f);
    EXPECT_TRUE(d->isParring());
    advance(0.4f * t);
    EXPECT_FALSE(d->isParring());
    advance(t);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE);
    // The first attack's bullets must go, or the empty list checked below would say nothing about
    // the second attack.
    bullets->deleteAll();
    d->setTarget(m_hero);
    // The target vanishes after the attack has begun. At the hit moment, 0.375 s in, the dragon
    // finds nobody, fires nothing and leaves the attack at once instead of playing it out to 0.75
    // s.
    d->setTargetUnit(nullptr);
    advance(0.5f * t + 0.02f);
    EXPECT_TRUE(bullets->getBullets().empty());
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE) << "straight to Idle";
}

TEST_F(WeekDragonFight, TheFirstSkillComesAtTheFirstIdleExpiryAfterTheTimer) {
    hero(300);
    setRow("monster_list_weekdungeon", 3, {{22, "5"}, {31, "1"}, {32, "0.5"}}, 40);
    C_MON_WEEK_DRAGON* d = dragon();
    EXPECT_FLOAT_EQ(d->getSkillTimer(), 5);
    advance(0.5);
    d->setSkillAttack();  // the entrance roar
    // This brings the clock to 5.4 s. The timer of 5 s has run out by then, but the dragon starts
    // the skill only when an Idle ends. The timer also ran during the 2 s roar; had it stood
    // still, the skill could not come before 7 s.
    advance(2.0 + 2.9);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::IDLE);
    advance(0.2);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::SKILL_ATTACK) << "about 5.5 s in";
    EXPECT_GE(d->getSkillTimer(), 0.9f);
    EXPECT_LE(d->getSkillTimer(), 5.9f);
}

// setSkillPattern() picks the skill that the next setSkillAttack() casts, so it has to come first.
// Each part goes back to Idle and clears the manager it counts from.
TEST_F(WeekDragonFight, TheThreeSkills) {
    hero(300);
    C_MON_WEEK_DRAGON* d = dragon();
    // Rock drop: 3..5 shells from y 340, one every 0.1 s.
    d->setIdle();
    d->setSkillPattern(0);
    bullets->deleteAll();
    ASSERT_TRUE(d->setSkillAttack(layer, 1, 0));
    const std::vector<C_BULLET*> shells = bulletsOf(410);
    ASSERT_GE(shells.size(), 3u);
    ASSERT_LE(shells.size(), 5u);
    for (C_BULLET* s : shells) {
        EXPECT_FLOAT_EQ(s->getSprite()->getPositionY(), 340);
        const int x = static_cast<int>(s->getSprite()->getPositionX());
        // The shells fall on columns 30 px apart that start at x 230. The twentieth column, 230 +
        // 19 * 30, is the 800 allowed below.
        EXPECT_EQ((x - 230) % 30, 0);
        EXPECT_LE(x, 800);
    }
    // This outlasts the 2 s cast, so the next skill starts from a finished one.
    advance(2.1);
    bullets->deleteAll();
    // Ground strikes: twelve, x - 80 .. x - 740, 0.2 s apart.
    d->setIdle();
    d->setSkillPattern(1);
    ASSERT_TRUE(d->setSkillAttack(layer, 1, 0));
    const std::vector<C_MON_SKILL*> strikes = monSkills->getSkills();
    ASSERT_EQ(strikes.size(), 12u);
    EXPECT_EQ(strikes.front()->getMonsterId(), 400);
    EXPECT_EQ(d->getSkeleton()->getCurrentAnimation(0), "skill_attack_01");
    advance(2.1);
    monSkills->deleteAll();
    // Volley: three kind-401 bullets at 1.0, 1.25 and 1.5 s, whatever the week.
    dm->setBossWeekNum(2);
    d->setIdle();
    d->setSkillPattern(2);
    bullets->deleteAll();
    ASSERT_TRUE(d->setSkillAttack(layer, 1, 0));
    // The samples at 0.98 s, 1.02 s and 1.52 s stand just before the first shot, just after it and
    // just after the third. Week 2's own kind is 403, so finding 401 shows that the volley ignores
    // the week.
    advance(0.98);
    EXPECT_TRUE(bullets->getBullets().empty());
    advance(0.04);
    EXPECT_EQ(bulletsOf(401).size(), 1u);
    advance(0.5);
    EXPECT_EQ(bulletsOf(401).size(), 3u);
    EXPECT_FLOAT_EQ(bulletsOf(401).front()->getSpeed(), 400);
    EXPECT_EQ(d->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
}

TEST_F(WeekDragonFight, DeathRainsCoinsDropsTheWeeksRewardsAndSlowsTheBattle) {
    hero(300);
    dm->setBossWeekNum(2);
    // A normal speed other than 1 shows, at the end, that the clock goes back to the set speed and
    // not to a fixed 1.
    C_BATTLE_CLOCK::setNormalSpeed(2);
    C_MON_WEEK_DRAGON* d = dragon();
    const std::string table = C_MON_WEEK_DRAGON::stageTable();
    const int row = dm->getBossWeekDifficulty(2);
    // The rewards are added to running totals, so the totals are noted before the blow and only
    // the differences are compared.
    const double exp = dm->getInGameExp();
    const double material = dm->getInGameGrocery(15);
    const double rolls = dm->getInGameEnhanceRoll();
    const int kills = dm->getDeadMonEa();
    goods->deleteAll();
    // A touch has no miss roll and takes its full amount, so one point more than the HP is sure to
    // kill.
    d->setTouchHit(d->getHp() + 1);
    ASSERT_TRUE(d->isDie());
    // The gold is split over 50 coins and the fraction is cut off: 1020 gold would make coins of
    // 20.
    const int each = static_cast<int>(d->getGold() / 50);
    int coins = 0, boxes = 0, stones = 0;
    for (C_GOODS* g : goods->getGoods()) {
        if (dynamic_cast<C_GOODS_01*>(g) && g->getValue() == each) ++coins;
        if (dynamic_cast<C_GOODS_02*>(g)) ++boxes;
        if (dynamic_cast<C_GOODS_03*>(g) || dynamic_cast<C_GOODS_07*>(g)) ++stones;
    }
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(boxes, 0) << "this store's bag holds nothing";
    EXPECT_EQ(stones, 2);
    EXPECT_FALSE(dm->getIsEquipmentFarming());
    EXPECT_DOUBLE_EQ(dm->getInGameExp() - exp, dm->getXmlGameDouble(table, row, 40));
    EXPECT_DOUBLE_EQ(dm->getInGameGrocery(15) - material, dm->getXmlGameInt(table, row, 44));
    EXPECT_DOUBLE_EQ(dm->getInGameEnhanceRoll() - rolls, dm->getXmlGameInt(table, row, 42));
    EXPECT_TRUE(dm->getIsGroceryFarming());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 0.8f);
    // The refused second call matters because a death pays rewards. The kill count below must also
    // rise by one only.
    EXPECT_FALSE(d->setDie()) << "a second death does nothing";
    advance(5.1);
    EXPECT_TRUE(d->isDead());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 2.0f);
    EXPECT_EQ(dm->getDeadMonEa(), kills + 1);
}

// A stage row whose cells lie past the integers' range: the shell's minion stands at the largest
// level, each coin's share of the gold, the stones and the week's material come out held at the
// largest (or smallest) whole number, never a cast past the range (the sanitizer build stops on one).
TEST_F(WeekDragonFight, StageCellsPastTheIntegersRangeSaturate) {
    hero(300);
    dm->setBossWeekNum(2);
    const std::string table = C_MON_WEEK_DRAGON::stageTable();
    const int row = dm->getBossWeekDifficulty(2);
    // Column 15 is the level of the shell's minion, 41 the gold, 42 and 43 the two kinds of stones
    // and 44 the material. Even 5e9, the smallest of them, is more than twice the largest int.
    setRow(table, row, {{15, "1e12"}, {41, "1e300"}, {42, "1e12"}, {43, "-1e12"}, {44, "5e9"}});
    C_MON_WEEK_DRAGON* d = dragon();
    // A minion of that level reads rows no table has (held at their last): only its level is
    // looked at here.
    C_XML_MGR::getInstance()->setStrictLookups(false);
    {
        C_BULLET* shell = bullets->createBullet(410, 2000, 0, 0);
        ASSERT_NE(shell, nullptr);
        // A shell hatches its minion when it dies, and that is when the level cell is put to use.
        shell->setDie();
        int minions = 0;
        for (C_UNIT* u : units->getUnitList())
            if (u && u->getUnitType() == 402) {
                ++minions;
                EXPECT_EQ(u->getLevel(), INT_MAX);
            }
        EXPECT_EQ(minions, 1);
    }
    const double material = dm->getInGameGrocery(15), rolls = dm->getInGameEnhanceRoll(),
                 mana = dm->getInGameManaStone();
    goods->deleteAll();
    d->setTouchHit(d->getHp() + 1);
    ASSERT_TRUE(d->isDie());
    int coins = 0;
    for (C_GOODS* g : goods->getGoods())
        if (dynamic_cast<C_GOODS_01*>(g)) {
            ++coins;
            // The gold is still far too large after the split: 1e300 / 50 is 2e298, so each coin
            // is held at the limit.
            EXPECT_EQ(g->getValue(), INT_MAX);
        }
    EXPECT_EQ(coins, 50);
    EXPECT_DOUBLE_EQ(dm->getInGameEnhanceRoll() - rolls, INT_MAX);
    EXPECT_DOUBLE_EQ(dm->getInGameManaStone() - mana, INT_MIN);
    EXPECT_DOUBLE_EQ(dm->getInGameGrocery(15) - material, INT_MAX);
}

TEST_F(WeekDragonFight, WithRoomInTheBagTheDeathDropsAnItemBox) {
    hero(300);
    // This makes the difference from the death test above, where a bag without room yields no box
    // and leaves the equipment flag unset.
    dm->initInventoryMax();
    C_MON_WEEK_DRAGON* d = dragon();
    goods->deleteAll();
    d->setTouchHit(d->getHp() + 1);
    int boxes = 0;
    for (C_GOODS* g : goods->getGoods())
        if (dynamic_cast<C_GOODS_02*>(g)) ++boxes;
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(dm->getIsEquipmentFarming());
}

TEST_F(WeekDragonFight, ARuneOfExperienceRaisesTheDeathsExperience) {
    hero(300);
    equipRune(25, 10);
    C_MON_WEEK_DRAGON* d = dragon();
    const double exp = dm->getInGameExp();
    d->setTouchHit(d->getHp() + 1);
    // The rune's 10 is a percentage on top of the stage's column 40: a cell of 200 would pay 220.
    EXPECT_NEAR(dm->getInGameExp() - exp, C_MON_WEEK_DRAGON::stageCell(40) * 1.1, 1e-6);
}

}  // namespace
}  // namespace monster_test
