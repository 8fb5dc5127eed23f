// The opponents' pets: invulnerable, lobbing one shot an attack at the hero side, the element
// bonus for that shot only.
#include <gtest/gtest.h>

#include "battle/effects/C_BULLET.h"
#include "tests/battle/copies/ArenaFixture.h"

using namespace battle_test;

namespace {
class ArenaPetTest : public ArenaFixture {};

// A hero-side target of an element.
struct Element : Monster {
    Element(eng::Node* layer, const Spec& s, int prop) : Monster(layer, s) { m_nProp = prop; }
};
}  // namespace

TEST_F(ArenaPetTest, NeverFoundNeverHitAndTheirElementFromTheTable) {
    auto* p = pet<C_MIRROR_PET>(0, 42);
    EXPECT_TRUE(p->isGod());
    EXPECT_EQ(p->m_nProp, dm->getXmlGameInt("pet", 1, 2));
    EXPECT_GE(p->m_nProp, 1);
    EXPECT_LE(p->m_nProp, 5);
    EXPECT_EQ(units->getMon(), nullptr);
    EXPECT_EQ(units->getMonCount(), 0);
    dm->resetTowerDamage();
}

TEST_F(ArenaPetTest, AFirePetDoublesOneShotAtATreeTargetEvenUnderAPowerPotion) {
    auto* p = pet<C_MIRROR_PET>(0, 42, 300, 260);
    ASSERT_EQ(p->m_nProp, 1);  // fire beats tree (2)
    StandInUnit::Spec s;
    s.type = 2;
    s.at = {200, 260};
    s.w = 130;
    s.h = 100;
    s.hp = 1e9;
    auto* tree = new Element(layer, s, 2);
    units->pushBattleUnit(tree);
    const double plain = p->m_dAtkSmall;
    ASSERT_TRUE(p->setAttack(tree));
    EXPECT_NEAR(p->getFireTime(), 0.33f, 1e-6);
    p->updateAttackState(0.34f);
    EXPECT_DOUBLE_EQ(p->getLastShot(), 2 * plain);
    EXPECT_DOUBLE_EQ(p->m_dAtkSmall, plain) << "the attack itself is not doubled";
    // The shot jumps to (target x, target y - 30) in 0.65 s.
    ASSERT_FALSE(bullets->getBullets().empty());
    C_BULLET* shot = bullets->getBullets().back();
    step(40);
    EXPECT_NEAR(shot->getSprite()->getPositionX(), 200, 1);
    // A neutral target next: the plain value; under a power potion the power, once.
    s.at = {220, 260};
    auto* neutral = new Element(layer, s, 0);
    units->pushBattleUnit(neutral);
    p->setIdle();
    ASSERT_TRUE(p->setAttack(neutral));
    p->updateAttackState(0.34f);
    EXPECT_DOUBLE_EQ(p->getLastShot(), plain);
    p->m_dAtkSmall = plain * 1.5;  // a power potion's value
    p->setIdle();
    ASSERT_TRUE(p->setAttack(tree));
    p->updateAttackState(0.34f);
    EXPECT_DOUBLE_EQ(p->getLastShot(), plain * 3);
    EXPECT_DOUBLE_EQ(p->m_dAtkSmall, plain * 1.5);
}
