// The archer's arrows: aimed and straight shots, the seventh step's fan, the fourth jump attack's
// ring and strike, piercing, and the hawk eye.
#include <gtest/gtest.h>

#include "battle/effects/C_ARCHER_BULLET_01.h"
#include "battle/effects/C_BULLET.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

// Both helpers read the live projectile registry, so each test looks at its arrows in the very
// frame they appear and clears them before the next case.
class ArcherArrows : public HeroFixture {
protected:
    std::vector<C_BULLET*> arrows() const {
        // The registry may hold null slots, hence the check. The pointers are borrowed and come in
        // registry order, so ask again after frames have run.
        std::vector<C_BULLET*> out;
        for (C_BULLET* b : bullets->getBullets())
            if (b && b->getFactoryType() == 1001) out.push_back(b);
        return out;
    }
    // Runs until the step's arrows leave.
    void untilArrows(size_t n, int limit = 60) {
        // Stops at the first frame with at least n arrows, before they have flown far. It gives up
        // silently after limit frames, which is why the callers assert the count themselves.
        for (int i = 0; i < limit && arrows().size() < n; ++i) frame();
    }
};

TEST_F(ArcherArrows, AStepWithoutATargetShootsStraightAhead) {
    for (bool right : {true, false}) {
        Archer* a = archer(300);
        // The sign of the skeleton's x scale is the facing; the size only keeps the figure at its
        // drawn scale.
        a->getSkeleton()->setScaleX(right ? 0.07f : -0.07f);
        a->setAttack(nullptr);
        a->setAttackCount(1);
        untilArrows(1);
        ASSERT_EQ(arrows().size(), 1u);
        // Directions are in degrees: 0 is right, 180 left, and a positive angle points upward.
        EXPECT_FLOAT_EQ(arrows()[0]->getRadian(), right ? 0 : 180);
        EXPECT_FLOAT_EQ(arrows()[0]->getSpeed(), 800);
        EXPECT_FLOAT_EQ(arrows()[0]->getSprite()->getPositionX() > 300 ? 1 : -1, right ? 1 : -1);
        // An arrow left over here could end the next pass's untilArrows(1) at once and be measured
        // in place of the new one.
        bullets->deleteAll();
        seconds(1);
    }
}

TEST_F(ArcherArrows, GroundStepsAimOnlyAtTargetsAheadAndBelow140) {
    struct Case {
        float x, y;
        bool aimed;
    };
    // The archer stands at x 300. Heights 139 and 140 show that the upper bound is exclusive, 304
    // is ahead but too near to aim at, and 200 is behind.
    const Case cases[] = {{400, 120, true}, {400, 139, true}, {400, 140, false}, {304, 120, false}, {200, 120, false}};
    for (const Case& c : cases) {
        Archer* a = archer(300);
        Monster* m = monster(c.x, c.y, false, 40, 60);
        a->setAttack(m);
        a->setAttackCount(1);
        untilArrows(1);
        ASSERT_EQ(arrows().size(), 1u);
        // Aiming is told only by an angle other than 0; the angle itself is not compared.
        const float r = arrows()[0]->getRadian();
        if (c.aimed)
            EXPECT_NE(r, 0) << c.x << ", " << c.y;
        else
            EXPECT_FLOAT_EQ(r, 0) << c.x << ", " << c.y;
        bullets->deleteAll();
        seconds(1);
    }
}

TEST_F(ArcherArrows, JumpAttacksAimAtHighTargetsToo) {
    Archer* a = archer(300, 200);
    // At y 200 the target is over the 140 bound of the ground steps, so a nonzero angle here shows
    // that the bound does not apply in a jump.
    Monster* m = monster(450, 200);
    a->setTargetUnit(m);
    a->setJump();
    ASSERT_TRUE(a->setJumpAttack());
    untilArrows(1);
    ASSERT_EQ(arrows().size(), 1u);
    EXPECT_NE(arrows()[0]->getRadian(), 0);
}

TEST_F(ArcherArrows, TheSeventhStepShootsAFanOfFiveFullArrows) {
    Archer* a = archer(300);
    // Equal ends of the attack range leave nothing to chance, so the arrows' attack can be
    // compared exactly.
    a->m_dAtkSmall = a->m_dAtkLarge = 50;
    // The step counts from 0, so 6 makes the next attack the seventh.
    a->comboStep = 6;
    a->setAttack(nullptr);
    a->setAttackCount(1);
    untilArrows(5);
    ASSERT_EQ(arrows().size(), 5u);
    std::vector<float> directions;
    for (C_BULLET* b : arrows()) {
        directions.push_back(b->getRadian());
        EXPECT_FLOAT_EQ(b->getAtk(), 50);
        // A sprite turns the opposite way to the direction's sign, so an arrow flying at 6 is
        // drawn at -6.
        EXPECT_FLOAT_EQ(b->getSprite()->getRotation(), -b->getRadian());
    }
    // The comparison covers order too: the fan leaves from the lowest arrow to the highest, 3
    // degrees apart.
    EXPECT_EQ(directions, (std::vector<float>{-6, -3, 0, 3, 6}));
    EXPECT_GT(playing("sounds/archer_attack/ef_archer_attack_07.mp3"), 0);
}

TEST_F(ArcherArrows, TheFourthJumpAttackRingsThirtySixTenthsAndStrikesAround) {
    Archer* a = archer(300, 200);
    a->m_dAtkSmall = a->m_dAtkLarge = 100;
    Monster* near = monster(330, 120);
    a->setJump();
    // This also counts from 0, so 3 selects the fourth jump attack.
    a->jumpAttackStep = 3;
    ASSERT_TRUE(a->setJumpAttack());
    untilArrows(36);
    ASSERT_EQ(arrows().size(), 36u);
    // A tenth of the attack each: 100 / 10 = 10.
    for (C_BULLET* b : arrows()) EXPECT_FLOAT_EQ(b->getAtk(), 10);
    // 36 arrows share 360 degrees, so neighbours lie 10 apart, and the second one at -10 shows
    // that the ring is laid out downward from straight ahead.
    EXPECT_FLOAT_EQ(arrows()[1]->getRadian(), -10);
    EXPECT_FLOAT_EQ(arrows()[1]->getSprite()->getRotation(), 10);
    EXPECT_EQ(near->hits, 1) << "the 70-px strike";
    // The monster starts with 1e9 health. A loss of exactly 100 also shows that no ring arrow has
    // added its 10 yet.
    EXPECT_DOUBLE_EQ(1e9 - near->getHp(), 100) << "with the full damage";
}

TEST_F(ArcherArrows, AnArrowStrikesThreeMonstersOnceEachAndStops) {
    std::vector<Monster*> row;
    for (float x : {200.0f, 260.0f, 320.0f, 380.0f}) row.push_back(monster(x, 90, false, 20, 60));
    C_BULLET* arrow = bullets->createBullet(1001, 7, 0, 1001);
    arrow->getSprite()->setPosition(100, 110);
    layer->addChild(arrow->getSprite());
    arrow->setRadian(0);
    arrow->setSpeed(800);
    // At 800 px a second the arrow has time to pass the fourth monster at x 380, so that one's
    // zero means the arrow ended earlier, on the third.
    seconds(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(row[static_cast<size_t>(i)]->arrows, 1) << i;
        EXPECT_EQ(row[static_cast<size_t>(i)]->lastKind, 1001);
    }
    EXPECT_EQ(row[3]->arrows, 0);
}

TEST_F(ArcherArrows, TheCostumeChoosesTheLookAndTheStruckKindStaysTheArrows) {
    Monster* m = monster(200, 90, false, 20, 60);
    // The last argument picks the look, here 1003, while the struck kind checked below is still
    // 1001.
    C_BULLET* arrow = bullets->createBullet(1001, 7, 0, 1003);
    EXPECT_EQ(arrow->getSkeletonAnimation()->getCurrentAnimation(0), "Peng_archer_arrow");
    arrow->getSprite()->setPosition(150, 110);
    layer->addChild(arrow->getSprite());
    arrow->setSpeed(800);
    seconds(0.2);
    EXPECT_EQ(m->lastKind, 1001);
    C_BULLET* other = bullets->createBullet(1001, 7, 0, 1006);
    EXPECT_EQ(other->getSkeletonAnimation()->getCurrentAnimation(0), "pet_01_bullet");
}

TEST_F(ArcherArrows, TheHawkEyeBuffsEndTenSecondsAfterTheCast) {
    Archer* a = archer();
    a->setSkillAttack(layer, 14, 1.0f, 0);
    for (auto k : {C_UNITSTATE::BUFF_ATK_UP, C_UNITSTATE::BUFF_MAGIC_ATK_UP, C_UNITSTATE::BUFF_ATTACK_SPEED_UP,
                   C_UNITSTATE::BUFF_MOVE_SPEED_UP})
        EXPECT_TRUE(a->hasBuff(k)) << k;
    EXPECT_TRUE(a->getHawkEyeEffect()->isVisible());
    EXPECT_EQ(a->getSkeleton()->getColor(), eng::Color3B(180, 0, 255));
    seconds(2);
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::IDLE);
    EXPECT_EQ(a->getSkeleton()->getColor(), eng::Color3B(180, 0, 255)) << "Idle keeps the tint while the aura shows";
    // 9.8 s since the cast, just before the end; the next wait brings it to 10.1 s, just after it.
    seconds(7.8);
    EXPECT_TRUE(a->hasBuff(C_UNITSTATE::BUFF_ATK_UP));
    seconds(0.3);
    for (auto k : {C_UNITSTATE::BUFF_ATK_UP, C_UNITSTATE::BUFF_MAGIC_ATK_UP, C_UNITSTATE::BUFF_ATTACK_SPEED_UP,
                   C_UNITSTATE::BUFF_MOVE_SPEED_UP})
        EXPECT_FALSE(a->hasBuff(k)) << k;
    EXPECT_EQ(a->getSkeleton()->getColor(), eng::Color3B(255, 255, 255));
    // The aura is given until 10.7 s to disappear, a little longer than the buffs and the tint.
    seconds(0.6);
    EXPECT_FALSE(a->getHawkEyeEffect()->isVisible());
}

TEST_F(ArcherArrows, SkillTwelveKeepsTheArcherCastingForFourSeconds) {
    Archer* a = archer();
    a->setSkillAttack(layer, 12, 1.0f, 0);
    // 3.9 s and then 4.1 s bracket the end of the cast.
    seconds(3.9);
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::SKILL_ATTACK);
    seconds(0.2);
    EXPECT_EQ(a->getUnitState(), C_UNITSTATE::IDLE);
}

TEST_F(ArcherArrows, AHomingArrowWhosePreyIsRemovedHidesButFliesOnToTheNext) {
    Monster* prey = monster(400, 90);
    C_BULLET* arrow = bullets->createBullet(20032, 5, 0, 1001);
    arrow->getSprite()->setPosition(100, 180);
    layer->addChild(arrow->getSprite());
    arrow->setSpeed(800);
    // One frame with a single monster present, so the arrow can take no other prey; the next
    // monster is added only after this one is removed.
    frame();
    prey->makeDead();
    units->deleteDeadUnit();
    Monster* next = monster(130, 150);
    frame();
    EXPECT_FALSE(arrow->getSprite()->isVisible()) << "a removed prey counts as dying";
    seconds(0.2);
    EXPECT_GE(next->arrows, 1) << "it still strikes what it meets";
}

}  // namespace
}  // namespace battle_test
