// The hero tower's opponent: a "tower_hero" row, its tower damage, its purse and its doubles.
#include <gtest/gtest.h>

#include "battle/units/copies/C_ARENA_COPY.h"
#include "battle/units/copies/C_MON_TOWER_HERO.h"
#include "tests/battle/copies/ArenaFixture.h"

using namespace battle_test;

namespace {
class TowerHeroTest : public ArenaFixture {};
}  // namespace

TEST_F(TowerHeroTest, BuiltFromItsRowChoosingWithoutTheSharedGate) {
    auto* t = fighter<C_MON_TOWER_HERO>(380, true, 62);
    // Expected values are read from the table's row 1, not written here, so a change of balance in
    // the table doesn't break the test: column 16 is the HP, 11 the first skill and 4 the level.
    EXPECT_DOUBLE_EQ(t->getMaxHp(), dm->getXmlGameDouble("tower_hero", 1, 16));
    EXPECT_EQ(t->getSlotSkill(0), dm->getXmlGameInt("tower_hero", 1, 11));
    EXPECT_EQ(t->getSlotLevel(0), dm->getXmlGameInt("tower_hero", 1, 4));
    // The bounds are widened by 1e-5 because the time is a float, and rounding may put it just
    // past 2.1 or 7.0.
    EXPECT_GE(t->getSkillChoiceTime(), 2.1f - 1e-5f);
    EXPECT_LE(t->getSkillChoiceTime(), 7.0f + 1e-5f);
    EXPECT_FALSE(t->traits().sharedGate);
    EXPECT_LT(t->getSkeleton()->getScaleX(), 0);
    EXPECT_EQ(t->getNameText(), "Lv." + std::to_string(dm->getXmlGameInt("tower_hero", 1, 4)) + " " +
                                    dm->getTextData("TEXT_POP_COMPETITION_24"));
    // Equal or crossed bounds give the lower bound, without a draw by zero.
    EXPECT_EQ(C_MON_TOWER_HERO::draw(3, 3), 3);
    EXPECT_EQ(C_MON_TOWER_HERO::draw(4, 2), 4);
}

TEST_F(TowerHeroTest, AHitAboveTheHpLeftRecordsWhatWasLeft) {
    auto* t = fighter<C_MON_TOWER_HERO>(380, true, 62);
    t->m_dHp = 300;
    t->m_fDefMagic = 0;
    dm->resetTowerDamage();
    t->setSkillHit(100, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(dm->getTowerDamage(), 100);
    // 200 HP are left after the first hit, so this one adds 200 and not 1000: the total ends at
    // 300, not 1100.
    t->setSkillHit(1000, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(dm->getTowerDamage(), 300);
    EXPECT_TRUE(t->isDie());
    // A skill the magic defence turns negative takes 1, never lowering the total.
    auto* u = fighter<C_MON_TOWER_HERO>(380, true, 62);
    // Magic defence 500 gives a share of 1 - 5 = -4, so 100 would become -400. The total isn't
    // reset between the two units, so the 1 taken here brings it from 300 to 301.
    u->m_fDefMagic = 500;
    u->setSkillHit(100, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(dm->getTowerDamage(), 301);
}

// A blow past defence 37 and a skill past magic defence 37 keep 63 % formed in double precision
// (a single-precision share would keep 629.99999523 of 1000); an arena fighter's skill hit too.
TEST_F(TowerHeroTest, BlowsAndSkillsKeepTheirShareInDoublePrecision) {
    auto* hero = pvpHero();
    hero->m_fAcc = 200;
    hero->m_fPen = 3.5f;
    hero->m_fCrt = 0;
    hero->m_fDie = 0;
    auto* t = fighter<C_MON_TOWER_HERO>(380, true, 62);
    // 40.5 less the hero's penetration of 3.5 is exactly 37, and both fit a float without
    // rounding, so any error in the 630 would come from the share itself.
    t->m_fDef = 40.5f;
    t->m_fDefMagic = 37;
    t->m_dHp = 1e6;
    dm->resetTowerDamage();
    t->setHit(1000, hero, 0);
    EXPECT_DOUBLE_EQ(dm->getTowerDamage(), 630);
    t->setSkillHit(1000, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(dm->getTowerDamage(), 1260);
    hero->m_fDefMagic = 37;
    const double hp = hero->m_dHp = 1e4;
    hero->setSkillHit(1000, 3, 0, 0, nullptr);
    EXPECT_DOUBLE_EQ(hp - hero->m_dHp, 630);
}

TEST_F(TowerHeroTest, TheCoinsPayThePurseAfterTheUnitIsGone) {
    for (bool booster : {false, true}) {
        dm->setIsGoldBooster(booster, false);
        // Made after the booster is set, and its purse and coin count are read while it still
        // exists; the payout must equal that purse with the booster on or off.
        auto* t = fighter<C_MON_TOWER_HERO>(380, true, 62);
        const double purse = t->getDropGold();
        EXPECT_GE(t->getDropCoinCount(), 5);
        EXPECT_LE(t->getDropCoinCount(), 10);
        const double before = dm->getGold();
        ASSERT_TRUE(t->setDie());
        t->updateDieState(1.1f);
        t->update1(0);
        // The unit must not be used after this call. The death is run to its end first, and the
        // five seconds that follow give the coins time to land without it.
        units->deleteDeadUnit();
        seconds(5);
        EXPECT_NEAR(dm->getGold() - before, purse, 1e-6) << booster;
        units->deleteAll();
    }
}

TEST_F(TowerHeroTest, ItsDeathEndsItsDoublesAndLeavesTheTimeScale) {
    auto* t = fighter<C_MON_TOWER_HERO>(380, true, 62);
    auto* copy = fighter<C_MON_TOWER_HERO_COPY>(360, true, 63);
    EXPECT_DOUBLE_EQ(copy->getMaxHp(), dm->getXmlGameDouble("tower_hero", 1, 16));
    // A value other than 1 shows that neither death touches the clock, unlike the double in
    // HeroCopyTest, whose death state sets the normal speed again.
    C_BATTLE_CLOCK::setTimeScale(0.8f);
    ASSERT_TRUE(t->setDie());
    EXPECT_TRUE(copy->isDie());
    t->updateDieState(1.1f);
    copy->updateDieState(1.1f);
    EXPECT_FLOAT_EQ(timeScale(), 0.8f);
}
