#include <gtest/gtest.h>

#include "tests/battle/BattleFixture.h"

namespace battle_test {
namespace {

class HitTests : public BattleFixture {};

// The squared distance is held against r1 * r2, not against the sum of the radii. With centres 3
// apart that is 9 < 2 * 5, a hit, and then 9 < 1 * 5, a miss, although radii of 1 and 5 would
// overlap by the usual rule.
TEST_F(HitTests, CircleTestsCompareStrictlyAndTheCircleTestUsesTheProductOfRadii) {
    EXPECT_TRUE(units->CircleIntersectsCircle({0, 0}, 2, {3, 0}, 5));
    EXPECT_FALSE(units->CircleIntersectsCircle({0, 0}, 1, {3, 0}, 5));
    EXPECT_FALSE(units->CircleIntersectsRect({0, 0}, 10, eng::Rect(10, -5, 5, 10))) << "exactly on the radius";
    EXPECT_TRUE(units->CircleIntersectsRect({0, 0}, 10.01f, eng::Rect(10, -5, 5, 10)));
    // The rectangle runs from (15, 5) back to (10, -5), so (12, 0) lies inside it once the
    // negative sizes are normalised.
    EXPECT_TRUE(units->CircleIntersectsRect({12, 0}, 0.1f, eng::Rect(15, 5, -5, -10))) << "negative sizes";
}

// The two boxes differ by 0.1 px: left edges at 160 and 159.9 against a reach that ends at 160.
// Turning the hero moves the reach centre to x = 70, so it ends at 100 and the call returns false
// for want of a target.
TEST_F(HitTests, APointExactlyOnTheReachRadiusIsNotHit) {
    StandInUnit* hero = addHero(100);
    hero->setAttackArea(30);
    // Reach centre (130, 120), radius 30: a box whose left edge is at 160 is exactly 30 away.
    StandInUnit::Spec s;
    s.at = {180, 120};
    StandInUnit* edge = addUnit(s);
    s.at = {179.9f, 120};
    StandInUnit* inside = addUnit(s);
    EXPECT_TRUE(units->groupAttackCollisionMon(hero, 5, 0));
    EXPECT_EQ(edge->hits, 0);
    EXPECT_EQ(inside->hits, 1);
    hero->getSkeleton()->setScaleX(-1);  // facing left: the reach is on the other side
    EXPECT_FALSE(units->groupAttackCollisionMon(hero, 5, 0));
}

// The limit is on the squared distance to the monster's centre: 19.9 px gives 396.01, under 400,
// while 20 px gives exactly 400 and misses. It is round, not the monster's box: 20 px sideways
// still touches the 40 px wide body.
TEST_F(HitTests, MonsterBulletTestIsLinearInTheSpriteWidth) {
    StandInUnit* mon = addMon(100, 100);  // 40 wide, 60 high: centre (100, 130), limit 400
    eng::Sprite* shot = spriteAt({119.9f, 130});
    EXPECT_EQ(units->checkMonBullet(shot), mon);
    shot->setPosition(120, 130);
    EXPECT_EQ(units->checkMonBullet(shot), nullptr);
    shot->setPosition(100, 149.9f);
    EXPECT_EQ(units->checkMonBullet(shot), mon);
    EXPECT_EQ(units->checkArrowBullet(shot), mon) << "arrows use twice the factor";
}

TEST_F(HitTests, DashHidesTheHeroFromRoundShotsOnly) {
    StandInUnit* hero = addHero(100);
    eng::Sprite* shot = spriteAt({100, 120});
    ASSERT_EQ(units->checkHeroBullet(shot, 10), hero);
    ASSERT_TRUE(hero->setDash());
    EXPECT_EQ(units->checkHeroBullet(shot, 10), nullptr);
    EXPECT_EQ(units->checkHeroBulletRect(shot), hero);
    EXPECT_EQ(units->checkHeroGoods(static_cast<eng::Sprite*>(shot)), hero);
}

// The last two checks cover two exclusions at once: the killed hero and the type 4 unit stand at
// the same point as the shot, so a null result means neither was accepted.
TEST_F(HitTests, InvulnerableHeroesTakeShotsButPetsAndTheDyingDoNot) {
    StandInUnit::Spec s;
    s.type = 0;
    s.god = true;
    StandInUnit* god = addUnit(s);
    eng::Sprite* shot = spriteAt(s.at);
    EXPECT_EQ(units->checkHeroBullet(shot, 10), god);
    god->kill();
    s.type = 4;
    addUnit(s);
    EXPECT_EQ(units->checkHeroBullet(shot, 10), nullptr);
    EXPECT_EQ(units->checkHeroBulletRect(shot), nullptr);
}

TEST_F(HitTests, MonsterMeleeStrikesBySignOfTheSkeletonScale) {
    StandInUnit* hero = addHero(100);
    StandInUnit::Spec s;
    s.at = {150, 120};
    s.faceRight = true;  // positive scale: the blow lands to the left (centre x - r/2)
    StandInUnit* mon = addUnit(s);
    // The blow's centre is 150 - 40 / 2 = 130, only 10 px from the hero's box and well within the
    // radius of 40. After the flip it is 50 px away, so the count stays at 1.
    units->groupAttackCollisionHero(mon, 7, 0, 40);  // centre (130, 120): the hero box ends at 120
    EXPECT_EQ(hero->hits, 1);
    mon->getSkeleton()->setScaleX(-1);  // centre (170, 120): 50 px from the hero box
    units->groupAttackCollisionHero(mon, 7, 0, 40);
    EXPECT_EQ(hero->hits, 1);
}

// The expected draws are taken first with the same seed, one per listed unit, then the seed is set
// again so that the strike consumes the identical sequence. Range and count must match the
// strike's own, or the comparison goes out of step.
TEST_F(HitTests, PoisonRollsAreDrawnForEveryUnitInListOrder) {
    // Every listed unit takes one draw before any test, so the draws each monster gets depend
    // on where the others stand in the list.
    for (bool farUnitNewest : {false, true}) {
        units->deleteAll();
        StandInUnit* a = addMon(130);
        StandInUnit* b = addMon(135);
        StandInUnit* hero = addHero(100);
        hero->setAttackArea(30);
        if (farUnitNewest) addHero(5000, 120, 3);
        eng::seedRandomInt(11);
        std::vector<int> draws;
        for (size_t i = 0; i < units->getUnitList().size(); ++i) draws.push_back(eng::randomInt(1, 100));
        eng::seedRandomInt(11);
        units->groupPoisonAttackCollisionMon(hero, 3, 50);
        // New units go to the front. Without the far unit the hero has draw 0, b draw 1 and a draw
        // 2; with it, each moves one draw later.
        const size_t offset = farUnitNewest ? 1 : 0;  // list: [far], hero, b, a
        EXPECT_EQ(b->poisoned, draws[offset + 1] <= 50) << farUnitNewest;
        EXPECT_EQ(a->poisoned, draws[offset + 2] <= 50) << farUnitNewest;
    }
    // Draws run from 1 to 100 and poison on draw <= chance, so 0 can never succeed and 100 cannot
    // fail.
    for (float chance : {0.0f, 100.0f}) {
        units->deleteAll();
        StandInUnit* hero = addHero(100);
        hero->setAttackArea(30);
        StandInUnit* m = addMon(130);
        units->groupPoisonAttackCollisionMon(hero, 3, chance);
        EXPECT_EQ(m->poisoned, chance >= 100) << chance;
    }
}

TEST_F(HitTests, SkillStrikesTakeUnitsWhosePointIsInsideTheArea) {
    StandInUnit* inside = addMon(100, 100);
    StandInUnit* outside = addMon(200, 100);
    StandInUnit::Spec boss;
    boss.at = {110, 100};
    boss.boss = true;
    boss.hp = 1000;
    StandInUnit* big = addUnit(boss);
    eng::Sprite* area = spriteAt({100, 100}, 60, 60);
    units->skillAtkCollisionMon(area, 12, 3, 1.0f, 0);
    EXPECT_EQ(inside->hits, 1);
    EXPECT_EQ(outside->hits, 0);
    units->skillPercentAtkCollisionMon(area, 12, 3, 1.0f, 0);
    // Damage adds up over both strikes: 12 from the plain one, then 100 from the percent one, a
    // tenth of the boss's 1000 HP.
    EXPECT_DOUBLE_EQ(big->damage, 12 + 100);
    StandInUnit* hero = addHero(100, 100);
    units->skillAtkCollisionHero(area, 9, 1, 1.0f, 36);
    EXPECT_EQ(hero->lastFlag, 36);
}

// The screen position is the unit's x plus the layer's x, so 1500 - 1400 = 100 counts as in view.
// The arrow sits 8 px inside the edge and rises 1 px for every 10 px the monster is beyond it: 520
// px away gives 100 + 52 = 152.
TEST_F(HitTests, EdgeArrowsShowOnTheMonstersSide) {
    const float W = eng::Director::getInstance()->getWinSize().width;
    struct Case {
        float x, layerX;
        bool visible;
        eng::Vec2 at;
        float rotation;
    } cases[] = {
        {10, 0, true, {8, 100}, 180},            // within the first 20 px of the screen
        {-300, 0, true, {8, 130}, 180},          // 300 px beyond the left edge: 30 px higher
        {W + 20, 0, false, {}, 0},               // exactly 20 px beyond the right edge
        {W + 520, 0, true, {W - 8, 152}, 0},     // 520 px beyond: 52 px higher
        {1500, -1400, false, {}, 0},             // scrolled into view
    };
    for (const Case& c : cases) {
        units->deleteAll();
        layer->setPositionX(c.layerX);
        StandInUnit* m = addMon(c.x);
        eng::Sprite* arrow = spriteAt({0, 0});
        // Starts from the opposite state, so the check passes only if checkArrow really sets the
        // visibility.
        arrow->setVisible(!c.visible);
        m->giveArrow(arrow);
        units->checkArrow();
        EXPECT_EQ(arrow->isVisible(), c.visible) << c.x;
        if (c.visible) {
            EXPECT_EQ(arrow->getPosition(), c.at) << c.x;
            EXPECT_FLOAT_EQ(arrow->getRotation(), c.rotation);
        }
    }
}

}  // namespace
}  // namespace battle_test
