// Battle cards and potions on the heroes: what each pick adds or sets, the cool-time cuts, the
// battery-saving option and the floor under the attack interval.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/visuals/ParticleSystem.h"
#include "tests/battle/HeroFixture.h"

namespace battle_test {
namespace {

// Picks cards and potions on a fixture-built warrior and reads the stats, effects and log lines
// they leave behind. SetUp puts all the cards used here at level 1, so a pick has a level to look
// up. A test that needs a known effect value calls cardValues first, which puts its own table in
// place of the loaded one; the others run on the loaded data. ready() must come before any use of
// w, which is null until then.
class HeroCards : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        for (int i = 0; i < 15; ++i) dm->setCard_Common_Level(i, 1);
        for (int i = 0; i < 10; ++i) dm->setCard_Rare_Level(i, 1), dm->setCard_Epic_Level(i, 1);
        for (int i = 0; i < 5; ++i) dm->setCard_Legend_Level(i, 1);
    }
    // One grade's table with every card's effect value `v` at every level.
    void cardValues(const char* table, int cards, double v) {
        // Twenty rows go to each card, so 15 cards give rows 1 to 300. The effect value is the
        // ninth cell, column 8 counted from 0.
        std::string text = "<t>";
        for (int r = 1; r <= cards * 20; ++r) {
            char row[160];
            std::snprintf(row, sizeof row,
                          "<r><c>%d</c><c>c</c><c>0</c><c>1</c><c>2</c><c>0</c><c>0</c><c>0</c><c>%g</c></r>", r, v);
            text += row;
        }
        text += "</t>";
        C_XML_MGR* xml = C_XML_MGR::getInstance();
        // A failed ASSERT leaves just this helper: the failure is recorded, but the calling test
        // runs on with the old table. It also needs the helper to return void.
        ASSERT_TRUE(xml->loadDocument(xml->getXmlGameDataFileName(table), text.data(), text.size()));
    }
    Warrior* w = nullptr;
    Warrior* ready() {
        w = warrior();
        // With a maximum of 1000 one percent is 10 HP, which keeps the heal and cost sums below in
        // whole numbers.
        w->m_dHp = w->m_dMaxHp = 1000;
        return w;
    }
    static int particlesOn(eng::Node* n) {
        int k = 0;
        // Looks at direct children; an effect nested deeper is not counted.
        for (eng::Node* c : n->getChildren()) k += dynamic_cast<eng::ParticleSystem*>(c) != nullptr;
        return k;
    }
    static int skeletonsOn(eng::Node* n) {
        int k = 0;
        for (eng::Node* c : n->getChildren()) k += dynamic_cast<eng::SkeletonNode*>(c) != nullptr;
        return k;
    }
};

TEST_F(HeroCards, FlatBonusesReplaceAndPercentBonusesAdd) {
    cardValues("card_common", 15, 12);
    ready();
    w->m_fDef = w->m_fDefBase = 30;
    w->m_dAtkSmall = w->m_dAtkSmallBase = 100;
    w->m_dAtkLarge = w->m_dAtkLargeBase = 200;
    // Two rounds make the two kinds of bonus differ. Flat defence starts again from the base: 30 +
    // 12 = 42, where stacking would give 54. Percentages add up on the base: 100 x (1 + 0.12 +
    // 0.12) = 124, where compounding would give 125.44.
    for (int pick = 0; pick < 2; ++pick) {
        w->setCard(0, 3);
        w->setCard(0, 1);
    }
    EXPECT_FLOAT_EQ(w->m_fDef, 42) << "base + v, not base + 2v";
    EXPECT_DOUBLE_EQ(w->m_dAtkSmall, 124);
    EXPECT_DOUBLE_EQ(w->m_dAtkLarge, 248);
    EXPECT_TRUE(w->getIsUseCard());
}

TEST_F(HeroCards, BothCoolTimeCardsTakeTenSecondsToEight) {
    struct Case {
        int rarity, index;
        const char* table;
        int cards;
        double v;
    };
    // The two tables hold different units. The epic card's 2 is taken off as seconds, 10 - 2 = 8,
    // while the common card's 20 is a percentage, 10 x 0.8 = 8. Just the epic pick may raise the
    // reset flag, and each round builds a new warrior.
    for (const Case c : {Case{2, 9, "card_epic", 10, 2}, Case{0, 14, "card_common", 15, 20}}) {
        cardValues(c.table, c.cards, c.v);
        ready();
        w->m_fSkillCoolTime[4] = 10;
        w->setCard(c.rarity, c.index);
        EXPECT_FLOAT_EQ(w->m_fSkillCoolTime[4], 8) << c.table;
        EXPECT_EQ(w->getIsCard_Epic_CoolTimeReset(), c.rarity == 2);
    }
}

TEST_F(HeroCards, TheLegendaryBonusReplacesTheRareBonusPercents) {
    cardValues("card_rare", 10, 15);
    cardValues("card_legendary", 5, 40);
    ready();
    // Two picks of a rare card add up, 15 + 15 = 30. The legendary card then sets 40 for all three
    // rewards; adding would have given 70.
    for (int card : {7, 8, 9}) w->setCard(1, card), w->setCard(1, card);
    EXPECT_FLOAT_EQ(dm->getDestGoldPercent(), 30);
    w->setCard(3, 0);
    EXPECT_FLOAT_EQ(dm->getDestExpPercent(), 40);
    EXPECT_FLOAT_EQ(dm->getDestGoldPercent(), 40);
    EXPECT_FLOAT_EQ(dm->getDestGroceryPercent(), 40);
}

TEST_F(HeroCards, TheBloodCardsLeaveOneHpRatherThanKill) {
    cardValues("card_epic", 10, 20);
    ready();
    w->m_dHp = 100;  // with the pick's 15 % heal first: 25 %, below the 30 % it costs
    w->setCard(2, 0);
    // This also pins the order. Healing first gives 100 + 150 - 300, below zero, so 1 HP is left;
    // paying first would stop at 1 and the heal would then lift it to 151.
    EXPECT_DOUBLE_EQ(w->m_dHp, 1);
    w->m_dHp = 400;
    w->setCard(2, 0);
    // 400 + 150 healed - 300 paid = 250, so the floor plays no part here.
    EXPECT_DOUBLE_EQ(w->m_dHp, 250);
}

TEST_F(HeroCards, EveryPickHealsItsRarityShareFirst) {
    // With an effect value of 0 the HP can move just by the pick's own heal: 5 % of 1000 for a
    // common card, 500 to 550.
    cardValues("card_common", 15, 0);
    ready();
    w->m_dHp = 500;
    w->setCard(0, 5);
    EXPECT_DOUBLE_EQ(w->m_dHp, 550);
    w->setCard(7, 0);  // no such rarity: only the card-used flag
    EXPECT_DOUBLE_EQ(w->m_dHp, 550);
}

TEST_F(HeroCards, TheSummonCardBringsTheElementalBesideTheHero) {
    ready();
    const size_t before = units->getUnitList().size();
    w->setCard(3, 2);
    ASSERT_EQ(units->getUnitList().size(), before + 1);
    // The summoned unit is expected at the front of the list, ahead of the hero that was there
    // before it.
    C_UNIT* e = units->getUnitList().front();
    EXPECT_EQ(e->getUnitType(), 10);
    EXPECT_TRUE(e->isGod());
    // The warrior stands at (100, 120), so the elemental appears 60 to its left and 15 lower.
    EXPECT_FLOAT_EQ(e->getSprite()->getPositionX(), 100 - 60);
    EXPECT_FLOAT_EQ(e->getSprite()->getPositionY(), 105);
}

TEST_F(HeroCards, TheAttackIntervalNeverReachesZero) {
    cardValues("card_rare", 10, 120);  // beyond the shipped range: more than the whole interval
    ready();
    // Clears earlier messages so the count below covers this pick alone; the floor must be
    // reported once.
    eng::LogCapture::instance().clear();
    w->setCard(1, 1);
    EXPECT_FLOAT_EQ(w->getAttackSpeed(), C_PLAYER_HERO::kMinAttackInterval);
    int lines = 0;
    for (const auto& l : eng::LogCapture::instance().lines()) lines += l.find("floored") != std::string::npos;
    EXPECT_EQ(lines, 1);
    w->setAttack(nullptr);
    // The interval also governs how the attack animation is played, so at the floor the skeleton's
    // time scale must still be above 0.
    EXPECT_GT(w->getSkeleton()->getTimeScale(), 0) << "the step still plays";
}

TEST_F(HeroCards, ThePowerPotionTwiceStaysOneAndAHalfTimesTheBase) {
    ready();
    // Current and base values are set together because the potion works from the base: 100 x 1.5 =
    // 150 after either use, where multiplying the current value twice would give 225.
    w->m_dAtkSmall = w->m_dAtkSmallBase = 100;
    w->m_dAtkLarge = w->m_dAtkLargeBase = 180;
    w->setPotion(1);
    w->setPotion(1);
    EXPECT_DOUBLE_EQ(w->m_dAtkSmall, 150);
    EXPECT_DOUBLE_EQ(w->m_dAtkLarge, 270);
    EXPECT_GT(playing("sounds/potion.mp3"), 0);
}

TEST_F(HeroCards, TimedPotionsKeepTheirUpFlagsAndShowTheirTimes) {
    ready();
    w->m_fAcc = w->m_fAccBase = 50;
    w->setPotion(2);
    EXPECT_TRUE(w->isAccUp());
    // The time shown comes from the potion table: potion 2 is row 3, since rows start at 1, and
    // column 8 holds the duration.
    EXPECT_FLOAT_EQ(w->getAccUpCoolTime(), dm->getXmlGameDouble("potion", 3, 8));
    // The potion adds 100 on top of its table value, so a base of 50 gives 150 plus that value.
    EXPECT_NEAR(w->m_fAcc, 150 + dm->getPotionEffectValue(2), 1e-3);
    w->setPotion(4);
    // Half a percent of the interval goes for each point of value + 100; a value of 0 would
    // already halve it to 0.5.
    EXPECT_NEAR(w->getAttackSpeed(), 1 - (dm->getPotionEffectValue(4) + 100) * 0.005, 1e-6);
    seconds(40);
    EXPECT_TRUE(w->isAccUp()) << "the hero never counts them down";
}

TEST_F(HeroCards, BatterySavingHidesPotionEffectsButNotCardEffects) {
    ready();
    dm->setIsBatterySaving(true);
    // Counted with the option already on and the hero complete, so effects it carries from the
    // start do not matter; the checks compare differences.
    const int particles = particlesOn(w->getSprite()), skeletons = skeletonsOn(w->getSprite());
    w->setPotion(0);
    EXPECT_EQ(particlesOn(w->getSprite()), particles);
    EXPECT_EQ(skeletonsOn(w->getSprite()), skeletons);
    w->setCard(1, 3);
    EXPECT_EQ(particlesOn(w->getSprite()), particles + 1);
    EXPECT_EQ(skeletonsOn(w->getSprite()), skeletons + 1);
    dm->setIsBatterySaving(false);
    w->setPotion(0);
    // Plus 2 is the card's particle system and this potion's; the first potion, used while saving,
    // added none.
    EXPECT_EQ(particlesOn(w->getSprite()), particles + 2);
}

}  // namespace
}  // namespace battle_test
