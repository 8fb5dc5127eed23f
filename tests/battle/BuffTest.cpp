/*
 * Applies timed buffs to units and checks the changed statistic, the icon shown for it and what is
 * left when it ends. A test sets a unit's base values, calls setBuff and then moves the battle
 * clock with advance, so expiry and fading come from the unit's own timers. Removal goes back to
 * the saved base values instead of undoing arithmetic, which several tests rely on. Icons hang on
 * a monster's HP bar or, for the player's hero, on the UI layer, so they have to be cleaned up
 * along with the unit.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/visuals/SpriteFrameCache.h"
#include "tests/battle/BattleFixture.h"
#include "tests/battle/ShippedFrames.h"

namespace battle_test {
namespace {
using S = C_UNITSTATE;

class Buffs : public BattleFixture {
protected:
    // The HP bar has to exist before a buff is set, as a monster's icons become its children. The
    // tests below count on these base values: defence 50, attack 100 to 200 and an attack interval
    // of 1.
    StandInUnit* monster() {
        StandInUnit* u = addMon(100);
        u->giveHpBar(layer);
        u->setStats(50, 100, 200, 1.0f);
        return u;
    }
};

// Every kind's icon (the buffs' and the debuffs') is a frame of the shared page the title loads.
TEST_F(Buffs, EveryKindsIconIsAFrameOfTheSharedPage) {
    eng::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/plist/thornwick_sample.plist");
    StandInUnit* u = monster();
    int icons = 0;
    for (int k = 0; k < S::BUFF_COUNT; ++k) {
        const size_t before = u->getBuffIcons().size();
        u->setBuff(static_cast<S::E_BUFF>(k), 1, 3);
        // Some kinds add no icon. They are skipped, because back() would otherwise return the icon
        // of an earlier kind.
        if (u->getBuffIcons().size() == before) continue;
        expectShippedFrame(u->getBuffIcons().back()->getFrameName(), "buff kind " + std::to_string(k));
        ++icons;
    }
    // Without this count the test would pass even if no kind made an icon.
    EXPECT_GT(icons, 30);
}

// The second call comes 1 s into the first buff. Defence stays at 60 rather than 70, and the check
// 2.4 s later falls at 3.4 s, after the first buff's end at 3 s, so the old timer must have been
// dropped with it.
TEST_F(Buffs, ARepeatedBuffReplacesTheRunningOne) {
    StandInUnit* u = monster();
    u->setBuff(S::BUFF_DEF_UP, 10, 3);
    advance(1.0);
    u->setBuff(S::BUFF_DEF_UP, 10, 3);
    EXPECT_FLOAT_EQ(u->getDef(), 60);
    ASSERT_EQ(u->getBuffIcons().size(), 1u);
    eng::Sprite* icon = u->getBuffIcons()[0];
    advance(2.4);  // 2.4 s after the second call: not yet fading
    EXPECT_EQ(icon->getOpacity(), 255);
    EXPECT_TRUE(u->hasBuff(S::BUFF_DEF_UP));
    advance(0.7);
    EXPECT_FALSE(u->hasBuff(S::BUFF_DEF_UP));
    EXPECT_FLOAT_EQ(u->getDef(), 50);
    EXPECT_TRUE(u->getBuffIcons().empty());
}

// Both changes count from the base while they run, 50 + 10 - 4 = 56. Ending either one puts back
// 50, not 60 or 46, although the other buff's icon stays.
TEST_F(Buffs, TwoKindsOnOneStatisticShareItsBase) {
    for (S::E_BUFF endsFirst : {S::BUFF_DEF_DOWN, S::BUFF_DEF_UP}) {
        StandInUnit* u = monster();
        u->setBuff(S::BUFF_DEF_UP, 10, 5);
        u->setBuff(S::BUFF_DEF_DOWN, 4, 5);
        EXPECT_FLOAT_EQ(u->getDef(), 56);
        u->removeBuff(endsFirst);
        EXPECT_FLOAT_EQ(u->getDef(), 50) << "either end restores the base";
        EXPECT_EQ(u->getBuffIcons().size(), 1u);
    }
}

// The value is a percentage of speed while the statistic is an interval, so it divides: 1 / 1.25 =
// 0.8 and 1 / 0.8 = 1.25. Both the buff and its removal work from the 1.0 given to setStats, not
// from the 0.5 set afterwards.
TEST_F(Buffs, AttackSpeedBuffsScaleThePlayersCreationInterval) {
    struct Case {
        S::E_BUFF kind;
        float v, interval;
    } cases[] = {{S::BUFF_ATTACK_SPEED_UP, 25, 0.8f}, {S::BUFF_ATTACK_SPEED_DOWN, 20, 1.25f}};
    for (const Case& c : cases) {
        StandInUnit* hero = addHero(100);
        hero->setPlayerHero(true);
        hero->setStats(0, 10, 20, 1.0f);
        hero->setAttackSpeed(0.5f);  // the current value does not matter
        hero->setBuff(c.kind, c.v, 10);
        EXPECT_FLOAT_EQ(hero->getAttackSpeed(), c.interval);
        ASSERT_EQ(hero->getBuffIcons().size(), 1u);
        EXPECT_EQ(hero->getBuffIcons()[0]->getParent(), ui) << "the player's icons sit on the UI layer";
        EXPECT_FLOAT_EQ(hero->getBuffIcons()[0]->getScale(), 0.65f);
        hero->removeBuff(c.kind);
        EXPECT_FLOAT_EQ(hero->getAttackSpeed(), 1.0f);
    }
}

TEST_F(Buffs, HealCapsAtMaxHp) {
    struct Case {
        double hp, expected;
    } cases[] = {{50, 80}, {90, 100}};
    for (const Case& c : cases) {
        StandInUnit* u = monster();
        u->setHpNow(c.hp);
        u->setBuff(S::BUFF_HEAL, 30, 2);
        EXPECT_DOUBLE_EQ(u->getHp(), c.expected);
    }
    StandInUnit* u = monster();
    u->setHpNow(95);
    u->setHpHeal(50);
    EXPECT_DOUBLE_EQ(u->getHp(), 100);
}

TEST_F(Buffs, AttackDownMultipliesAndRemovalRestoresTheSavedValues) {
    StandInUnit* u = monster();
    u->setBuff(S::BUFF_ATK_DOWN, 20, 5);
    EXPECT_DOUBLE_EQ(u->getAtkSmall(), 100 * static_cast<double>(1.0f - 20 * 0.01f));
    // The factor is a float near 0.8, so the large attack is only close to 160.
    EXPECT_NEAR(u->getAtkLarge(), 160, 1e-4);
    u->removeBuff(S::BUFF_ATK_DOWN);
    EXPECT_DOUBLE_EQ(u->getAtkSmall(), 100);
    EXPECT_DOUBLE_EQ(u->getAtkLarge(), 200);
}

TEST_F(Buffs, AMonstersIconSitsOnItsHpBarAndFadesHalfASecondBeforeTheEnd) {
    StandInUnit* u = monster();
    u->setBuff(S::BUFF_PEN_UP, 5, 3);
    ASSERT_EQ(u->getBuffIcons().size(), 1u);
    eng::Sprite* icon = u->getBuffIcons()[0];
    EXPECT_EQ(icon->getParent(), u->hpBar());
    EXPECT_EQ(icon->getPosition(), eng::Vec2(4, 7));
    EXPECT_FLOAT_EQ(icon->getScale(), 0.4f);
    EXPECT_EQ(icon->getFrameName(), "buff_08.png");
    u->setBuff(S::BUFF_DEF_DOWN, 1, 3);
    EXPECT_EQ(u->getBuffIcons()[1]->getFrameName(), "debuff_06.png");
    // Icons line up in the order they were added, 7 px apart: x 4, then 11.
    EXPECT_EQ(u->getBuffIcons()[1]->getPosition(), eng::Vec2(11, 7));
    // 2.6 s lies inside the last half second of a 3 s buff, so the icon is already fading while
    // the buff still holds.
    advance(2.6);
    EXPECT_LT(icon->getOpacity(), 255);
    EXPECT_TRUE(u->hasBuff(S::BUFF_PEN_UP));
    advance(0.5);
    EXPECT_FALSE(u->hasBuff(S::BUFF_PEN_UP));
}

TEST_F(Buffs, ADyingUnitIgnoresBuffsAndKeepsThoseItHas) {
    StandInUnit* u = monster();
    u->setBuff(S::BUFF_DEF_UP, 10, 1);
    u->kill();
    u->setBuff(S::BUFF_CRT_UP, 10, 1);
    EXPECT_FALSE(u->hasBuff(S::BUFF_CRT_UP));
    advance(1.5);
    EXPECT_TRUE(u->hasBuff(S::BUFF_DEF_UP)) << "the change is not undone while dying";
    EXPECT_FLOAT_EQ(u->getDef(), 60);
}

TEST_F(Buffs, TheTimedAttackBuffShowsTheHealPictureAndEnds) {
    StandInUnit* u = monster();
    // This overload takes a share and a duration: 1.0 adds the whole attack again, 100 x (1 + 1) =
    // 200, for 2 s.
    u->setBuff(1.0f, 2.0f);
    EXPECT_DOUBLE_EQ(u->getAtkSmall(), 200);
    ASSERT_NE(u->getHealBuffSprite(), nullptr);
    EXPECT_EQ(u->getHealBuffSprite()->getParent(), u->getSprite());
    advance(2.4);
    EXPECT_EQ(u->getHealBuffSprite(), nullptr);
    EXPECT_DOUBLE_EQ(u->getAtkSmall(), 100);
}

TEST_F(Buffs, RegenerationSkipsADyingUnit) {
    StandInUnit* u = monster();
    u->setHpNow(50);
    u->kill();
    u->setRevival(10);
    EXPECT_DOUBLE_EQ(u->getHp(), 50);
}

TEST_F(Buffs, IconsLeaveWithTheirUnit) {
    StandInUnit* hero = addHero(100);
    hero->setPlayerHero(true);
    hero->setBuff(S::BUFF_DEF_UP, 10, 3);
    ASSERT_EQ(ui->getChildrenCount(), 1u);
    units->deleteAll();
    // The icon is a child of the UI layer and not of the hero, so deleting the unit has to remove
    // it separately.
    EXPECT_EQ(ui->getChildrenCount(), 0u);
    advance(3.5);  // no timer calls back into the removed unit
}

}  // namespace
}  // namespace battle_test
