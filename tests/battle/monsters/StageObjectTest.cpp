/*
 * Checks two stage objects, a spawner of type 100 that fires a fan of shots and an aura of type
 * 110 that raises the defence of units near it. A test writes table cells first, then builds the
 * object from them, moves time on with step or advance, and reads the result from the object, the
 * shared bullet and goods lists, or the data manager. Because those lists outlive a single object,
 * loops that build several objects empty them between rounds. The other tests cover hits, death,
 * and the item, experience and diamonds a death pays.
 */
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "battle/effects/C_GOODS.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Random.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM_MGR.h"
#include "tests/battle/monsters/MonsterFixture.h"

namespace monster_test {
namespace {

class StageObject : public MonsterFixture {
protected:
    // Keeps the order of the bullet list, which the fan test relies on when it matches shot i with
    // angle i. Null entries in the list are skipped.
    std::vector<C_BULLET*> shots() const {
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : bullets->getBullets())
            if (b && b->getFactoryType() == 103) out.push_back(b);
        return out;
    }
};

TEST_F(StageObject, BothObjectsReadRowOneAndShowThemselvesWithAShake) {
    auto* shake = eng::Layer::create();
    scene->addChild(shake);
    skills->setShakeLayer(shake);
    hero(900, 90);
    C_OBJECT_UNIT* spawner = spawningObject(5, {300, 190});
    C_OBJECT_10_UNIT* aura = auraObject(5, {600, 90});
    for (C_STAGE_ENEMY* o : {static_cast<C_STAGE_ENEMY*>(spawner), static_cast<C_STAGE_ENEMY*>(aura)}) {
        EXPECT_EQ(o->getUnitNum(), 1);
        EXPECT_FALSE(o->getIsSummoner());
        EXPECT_FALSE(o->getIsBomber());
        EXPECT_FALSE(o->getSkeleton()->isVisible());
        EXPECT_EQ(o->getHitReaction(), 1);
        EXPECT_FLOAT_EQ(o->getRange(), 250);
    }
    EXPECT_TRUE(spawner->getIsRanged());
    EXPECT_FALSE(aura->getIsRanged());
    EXPECT_EQ(spawner->getSprite()->getContentSize(), eng::Size(30, 100));
    EXPECT_EQ(aura->getSprite()->getContentSize(), eng::Size(40, 100));
    EXPECT_EQ(spawner->getUnitType(), 100);
    EXPECT_EQ(aura->getUnitType(), 110);
    step(1);
    EXPECT_TRUE(spawner->getSkeleton()->isVisible());
    EXPECT_EQ(aura->getSkeleton()->getCurrentAnimation(0), "start");
    advance(0.25);
    EXPECT_GT(shake->getNumberOfRunningActions(), 0u);
}

TEST_F(StageObject, TheSpawnerFiresItsFanWhileTheHeroIsWithin250) {
    struct Case {
        // The object stands at x 300, so a hero at 500 is 200 away and inside its range of 250,
        // while one at 700 is 400 away and draws no shot.
        float heroX;
        size_t fired;
    } cases[] = {{500, 4}, {700, 0}};
    for (const Case& c : cases) {
        hero(c.heroX, 90);
        C_OBJECT_UNIT* o = spawningObject(5, {300, 190});
        // The Idle time is read from the object itself, so the wait can stop 0.05 s short of it,
        // find no shots, and then cross it.
        const float idle = o->getStateDuration(C_UNITSTATE::IDLE);
        advance(idle - 0.05);
        EXPECT_TRUE(shots().empty()) << "never before its first Idle time";
        advance(0.05 + 0.6);
        const std::vector<C_BULLET*> fan = shots();
        ASSERT_EQ(fan.size(), c.fired) << c.heroX;
        const float angles[] = {-180, -120, -60, 0};
        for (size_t i = 0; i < fan.size(); ++i) {
            EXPECT_FLOAT_EQ(fan[i]->getRadian(), angles[i]);
            EXPECT_FLOAT_EQ(fan[i]->getSpeed(), 200);
            // The sprite turns by 60 degrees a shot from 0: shot 0 has angle -180 and rotation 0,
            // shot 3 has angle 0 and rotation -180.
            EXPECT_FLOAT_EQ(fan[i]->getSprite()->getRotation(), -60.0f * i);
            EXPECT_FLOAT_EQ(fan[i]->getAtk(), static_cast<float>(o->getAtkSmall())) << "the attack minimum";
        }
        clearField();
        // shots() reads the shared bullet list, so the four shots of the first case would
        // otherwise be counted in the second, which expects none.
        bullets->deleteAll();
    }
}

TEST_F(StageObject, TheAuraRaisesItsNeighboursDefenceEverySecond) {
    hero(900, 90);
    setRow("monster_stat", 5, {{12, "7"}, {13, "3"}});
    C_OBJECT_10_UNIT* aura = auraObject(5, {600, 90});
    // Ranged monsters wait out their 2 s Idle where they stand.
    C_MON_TEST* near = waveMonster(3, 5, {650, 90});
    // 200 px from the aura, against 50 px for the near one, so its defence must stay at the row's
    // 7 while the near one reads 57.
    C_MON_TEST* far = waveMonster(3, 5, {800, 90});
    advance(1.2);
    EXPECT_FLOAT_EQ(near->getDef(), 7 + 50);
    EXPECT_FLOAT_EQ(near->getDefMagic(), 3 + 50);
    EXPECT_FLOAT_EQ(far->getDef(), 7);
    EXPECT_FLOAT_EQ(aura->getDef(), 7 + 50) << "its own defence: its row's, raised";
    EXPECT_FLOAT_EQ(aura->getDefMagic(), 3 + 50);
    clearField();
    // With the hero gone the aura stops; five seconds after its last pulse the bases come back.
    aura = auraObject(5, {600, 90});
    aura->setTargetUnit(nullptr);
    units->setBuffCollisionMonRange(C_UNITSTATE::BUFF_DEF_UP, 50, 5, aura->getSprite(), 100);
    EXPECT_FLOAT_EQ(aura->getDef(), 57);
    advance(5.2);
    EXPECT_FLOAT_EQ(aura->getDef(), 7) << "back to its table value, not 0";
}

TEST_F(StageObject, AnObjectDropsAnItemOneTimeInTwo) {
    dm->initInventoryMax();
    hero(900, 90);
    int items = 0, tries = 0;
    for (int i = 0; i < 300; ++i) {
        C_ITEM_MGR::getInstance()->removeInGameDataAll();
        C_OBJECT_UNIT* o = spawningObject(5, {300, 190});
        // Emptied just before the death, so an item dropped in an earlier round is not counted
        // again.
        goods->deleteAll();
        o->setDie();
        ++tries;
        for (C_GOODS* g : goods->getGoods())
            if (g && g->className() == "C_GOODS_02") ++items;
    }
    // With 300 deaths the tolerance accepts 129 to 171 items.
    EXPECT_NEAR(items / static_cast<double>(tries), 0.5, 0.07);
}

TEST_F(StageObject, ARaisedSpawnerFallsToTheGroundAndPaysEvenInTheTutorial) {
    dm->setTutorialBattlePosition();
    dm->initInGameExp();
    hero(900, 90);
    C_OBJECT_UNIT* o = spawningObject(5, {300, 190});
    o->getSkeleton()->setScaleX(0.2f);
    o->setDie();
    EXPECT_GT(dm->getInGameExp(), 0);
    EXPECT_DOUBLE_EQ(dm->getInGameExp(), dm->getXmlGameDouble("monster_stat", 5, 15));
    advance(0.75);
    // From (300, 190) the fall ends 100 px lower and 15 px to the right.
    EXPECT_EQ(o->getSprite()->getPosition(), eng::Vec2(315, 90));
}

TEST_F(StageObject, HitsOfAnObject) {
    hero(900, 90);
    setRow("monster_stat", 5, {{11, "1000"}, {13, "20"}});
    C_OBJECT_UNIT* o = spawningObject(5, {300, 190});
    const double hp = o->getHp();
    // The row's magic defence of 20 turns the 100 into 80.
    o->setSkillHit(100, 0, 1, 0, nullptr);
    EXPECT_DOUBLE_EQ(hp - o->getHp(), 80) << "magic defence alone, and no knock-back";
    EXPECT_EQ(o->getSprite()->getPosition(), eng::Vec2(300, 190));
    EXPECT_TRUE(o->setSkillBulletHit(10, 0));
    advance(0.5);
    EXPECT_FALSE(o->setSkillBulletHit(10, 0)) << "a second projectile within a second does nothing";
    o->setTouchHit(-5);
    // The refused second projectile adds nothing, and the negative touch hit still costs 1, which
    // makes 91 in total.
    EXPECT_DOUBLE_EQ(hp - o->getHp(), 80 + 10 + 1);
}

// A boss object's diamonds land up to 3.6 s after it fell, when the registry may long have freed
// it: each flight pays its own diamond.
TEST_F(StageObject, ABossObjectsDiamondsLandAfterTheObjectIsGone) {
    hero(900, 90);
    setRow("monster_stat", 5, {{22, "3"}, {23, "3"}, {24, "1000"}});
    auto* o = dynamic_cast<C_OBJECT_UNIT*>(units->createMon(layer, {300, 190}, {900, 190}, 1, 5, 0, 100, 1,
                                                            eng::Rect(0, 0, 80, 60), 1.0f, 1.0f, false, 0, 0));
    ASSERT_TRUE(o && o->getIsBoss());
    const double before = dm->getDia();
    o->setDie();
    // Frees the object while its diamonds are still in flight, so o must not be used from here on.
    // The 4 s that follow outlast the longest flight.
    clearField();
    advance(4);
    EXPECT_DOUBLE_EQ(dm->getDia(), before + 3);
}

}  // namespace
}  // namespace monster_test
