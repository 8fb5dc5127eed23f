// The opponents' pets: invulnerable, lobbing one shot an attack at the hero side, the element
// bonus for that shot only.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/effects/C_BULLET.h"
#include "battle/units/copies/C_PVP_PET.h"
#include "tests/battle/copies/ArenaFixture.h"

using namespace battle_test;

namespace {
class ArenaPetTest : public ArenaFixture {};

// A hero-side target of an element.
struct Element : Monster {
    Element(eng::Node* layer, const Spec& s, int prop) : Monster(layer, s) { m_nProp = prop; }
};

// A hero-side unit short of HP and MP.
struct Wounded : Monster {
    Wounded(eng::Node* layer, const Spec& s) : Monster(layer, s) {
        m_dHp = 10;
        m_dMaxHp = 1e9;
        m_dMp = 5;
        m_dMaxMp = 1e9;
    }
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

// Every opponent pet drinks as the player's pet does: with the player's potion levels, potions 0 to
// 2 heal the hero side, 3 gives it 100 MP, 4 and 5 start the pet's speed and power timers.
TEST_F(ArenaPetTest, EveryPetsPotionWorksAsThePlayersPetsDoes) {
    struct Kind {
        const char* name;
        std::function<C_UNIT*()> make;
    };
    const Kind kinds[] = {{"ranked", [&] { return pet<C_PVP_PET>(0, 17); }},
                          {"mirror", [&] { return pet<C_MIRROR_PET>(0, 42); }},
                          {"endless", [&] { return pet<C_PVP_INFINITY_PET>(0, 52); }}};
    const double e[6] = {dm->getPotionEffectValue(0), dm->getPotionEffectValue(1), dm->getPotionEffectValue(2),
                         dm->getPotionEffectValue(3), dm->getPotionEffectValue(4), dm->getPotionEffectValue(5)};
    for (int k : {0, 1, 2, 4, 5}) ASSERT_GT(e[k], 0) << "potion " << k << " would change nothing";
    for (const Kind& k : kinds) {
        for (int potion = 0; potion < 6; ++potion) {
            SCOPED_TRACE(std::string(k.name) + " pet, potion " + std::to_string(potion));
            StandInUnit::Spec s;
            s.type = 2;
            s.at = {100, 260};
            auto* ally = new Wounded(layer, s);
            units->pushBattleUnit(ally);
            C_UNIT* p = k.make();
            const double atkSmall = p->getAtkSmall(), atkLarge = p->getAtkLarge();
            const int potions = playing("sounds/potion.mp3");
            p->setPotion(potion);
            EXPECT_DOUBLE_EQ(ally->getHp(), potion <= 2 ? 10 + e[potion] : 10);
            EXPECT_DOUBLE_EQ(ally->getMp(), potion == 3 ? 105 : 5);
            EXPECT_EQ(p->isSpeedUp(), potion == 4);
            EXPECT_EQ(p->isPowerUp(), potion == 5);
            if (potion == 4) {
                EXPECT_FLOAT_EQ(p->getAttackSpeed(), static_cast<float>(1 - e[4] * 0.005));
                EXPECT_FLOAT_EQ(p->getSpeedUpCoolTime(), static_cast<float>(dm->getXmlGameDouble("potion", 5, 8)));
            }
            if (potion == 5) {
                EXPECT_DOUBLE_EQ(p->getAtkSmall(), atkSmall * (1 + e[5] * 0.01));
                EXPECT_DOUBLE_EQ(p->getAtkLarge(), atkLarge * (1 + e[5] * 0.01));
                EXPECT_FLOAT_EQ(p->getPowerUpCoolTime(), static_cast<float>(dm->getXmlGameDouble("potion", 6, 8)));
            }
            EXPECT_EQ(playing("sounds/potion.mp3"), potions + 1);
            units->deleteAll();
        }
    }
}
