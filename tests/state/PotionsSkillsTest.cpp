// Potion levels, counts and weight; skill levels, active levels, quests and the table formulas.
#include "tests/state/StoreFixture.h"
#include "tests/support/TableOverrides.h"

using namespace state_test;

namespace {

// Checks potion and skill numbers in dm against formulas worked out again from the table cells.
// SetUp writes level 1 for the potions and for the learned and active skill levels of heroes 0 and
// 1, then loads them, so each test knows its starting point. Learned and active levels are
// separate values: upgrade cost follows the learned one, while effect, mana and option follow the
// active one. The PvP getters for mana and option take a level as an argument instead.
class PotionsSkillsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        for (int p = 0; p < 6; ++p) json()->setIntegerForKey(("potion_level_0" + std::to_string(p)).c_str(), 1, false);
        // Key names number heroes from 1, so character_02 is hero 1 in the calls below. The
        // learned level and the active level have separate keys.
        for (int s = 0; s < 18; ++s) {
            char a[64], b[64];
            std::snprintf(a, sizeof a, "character_02_skill_level_%02d", s);
            std::snprintf(b, sizeof b, "character_02_skill_now_level_%02d", s);
            json()->setIntegerForKey(a, 1, false);
            json()->setIntegerForKey(b, 1, false);
            std::snprintf(a, sizeof a, "character_01_skill_level_%02d", s);
            std::snprintf(b, sizeof b, "character_01_skill_now_level_%02d", s);
            json()->setIntegerForKey(a, 1, false);
            json()->setIntegerForKey(b, 1, false);
        }
        // Must follow the writes above, since dm takes the levels from the JSON when it loads.
        dm->initDataAll();
    }
    // Table rows start at 1, so potion p is in row p + 1; the same shift applies to skills.
    double potion(int p, int c) { return dm->getXmlGameDouble("potion", p + 1, c); }
    double skill(int hero, int s, int c) {
        return dm->getXmlGameDouble("character_0" + std::to_string(hero + 1) + "_skill", s + 1, c);
    }
    testing_support::TableOverrides tables;
};

TEST_F(PotionsSkillsTest, PotionFormulasAtLevelOneAndAbove) {
    EXPECT_DOUBLE_EQ(dm->getPotionUpgradeCost(0), potion(0, 6));
    EXPECT_DOUBLE_EQ(dm->getPotionEffectValue(0), potion(0, 3));
    // Potion 3 adds its per-level step even at level 1, while potion 0 returns just its base
    // there.
    EXPECT_DOUBLE_EQ(dm->getPotionEffectValue(3), potion(3, 3) + potion(3, 5));
    dm->upgradePotionLv(0, 2);
    // The factor is narrowed to float before it is squared, so that its rounding matches the value
    // under test; full double precision could fail the strict comparison.
    const double g = static_cast<float>(potion(0, 10));
    // Level 1 + 2 = 3 gives 3 * 2 * 0.5 = 3 steps and the factor to the power 2, one less than the
    // level. At level 1 the product is zero, which leaves the base checked above.
    EXPECT_DOUBLE_EQ(dm->getPotionEffectValue(0), potion(0, 5) * 3 * 2 * 0.5 * (g * g) + potion(0, 3));
    const double f = static_cast<float>(potion(0, 7));
    EXPECT_DOUBLE_EQ(dm->getPotionUpgradeCost(0), potion(0, 6) * (f * f));
    EXPECT_DOUBLE_EQ(dm->getPvpPotionEffectValue(4, 10), potion(4, 3) + potion(4, 5) * 10);
    json()->setIntegerForKey("potion_level_01", 196, false);
    dm->initDataAll();
    // 196 + 5 = 201 is refused as a whole; the level is not raised part of the way.
    dm->upgradePotionLv(1, 5);
    EXPECT_EQ(dm->getPotionLv(1), 196);
}

TEST_F(PotionsSkillsTest, CountsCarryWeightAndLoadFloorsNegatives) {
    dm->setPotionEa(0, 3);
    dm->setPotionEa(2, 2);
    EXPECT_DOUBLE_EQ(dm->getPotionTotalWeight(), 3 * dm->getPotionWeight(0) + 2 * dm->getPotionWeight(2));
    // setPotionEa adds to the count rather than replacing it: 2 - 5 = -3, and the count in memory
    // is not floored.
    dm->setPotionEa(2, -5);
    EXPECT_EQ(dm->getPotionEa(2), -3);
    // Writes the -3 out first, so the 0 after reload comes from loading a stored negative.
    flush();
    reload();
    EXPECT_EQ(dm->getPotionEa(2), 0);  // a stored negative loads as 0
    EXPECT_EQ(dm->getPotionEa(0), 3);
    dm->resetPotionEa();
    EXPECT_DOUBLE_EQ(dm->getPotionTotalWeight(), 0);
}

TEST_F(PotionsSkillsTest, ActiveLevelStaysBetweenOneAndTheLearnedLevel) {
    // Lowering at 1 and raising at the learned level, also 1, both leave the active level alone.
    dm->minSkillNowLv(0, 4, 1);
    EXPECT_EQ(dm->getSkillNowLv(0, 4), 1);
    dm->addSkillNowLv(0, 4, 1);
    EXPECT_EQ(dm->getSkillNowLv(0, 4), 1);
    // The learned level becomes 3, so the three raises go 1 to 2, 2 to 3, and then stop.
    dm->upgradeSkillLv(0, 4, 2);
    dm->addSkillNowLv(0, 4, 1);
    dm->addSkillNowLv(0, 4, 1);
    dm->addSkillNowLv(0, 4, 1);
    EXPECT_EQ(dm->getSkillNowLv(0, 4), 3);
    dm->minSkillNowLv(0, 4, 2);
    EXPECT_EQ(dm->getSkillNowLv(0, 4), 1);
}

TEST_F(PotionsSkillsTest, SkillLevelsCountTheHerosStoryQuest) {
    struct Case {
        int hero, quest;
    };
    for (const Case& c : std::vector<Case>{{0, 2}, {1, 17}}) {
        SCOPED_TRACE(c.hero);
        const int before = dm->getQuest_Story_Value(c.quest);
        dm->upgradeSkillLv(c.hero, 0, 5);  // level 6, above the quest's progress
        // Five levels gained in one call count as one step of the quest, not five.
        EXPECT_EQ(dm->getQuest_Story_Value(c.quest), before + 1);
        // Puts the progress at 50, far above the level of 7 that the next upgrade reaches.
        dm->setQuest_Story_Value_Max(c.quest, 50);
        dm->upgradeSkillLv(c.hero, 0, 1);  // below the progress: no count
        EXPECT_EQ(dm->getQuest_Story_Value(c.quest), 50);
    }
    json()->setIntegerForKey("character_02_skill_level_03", 196, false);
    dm->initDataAll();
    // 196 + 4 = 200 is refused as a whole, so the level stays at 196.
    dm->upgradeSkillLv(1, 3, 4);
    EXPECT_EQ(dm->getSkillLv(1, 3), 196);
}

TEST_F(PotionsSkillsTest, SkillFormulas) {
    // The shipped skills cost no mana: a cost and a factor of a fixture show the formula.
    ASSERT_TRUE(tables.setCell("character_02_skill", 6, 8, "12.5"));
    // 1.25 is exact in float, so the mana results can be compared with plain literals. Row 6
    // belongs to skill 5.
    ASSERT_TRUE(tables.setCell("character_02_skill", 6, 11, "1.25"));
    dm->upgradeSkillLv(1, 5, 2);  // learned 3
    dm->addSkillNowLv(1, 5, 1);   // active 2
    const float g = static_cast<float>(skill(1, 5, 15));
    const float m = static_cast<float>(skill(1, 5, 11));
    const float k = static_cast<float>(skill(1, 5, 13));
    // The growth factor is added, not multiplied in, and its power is one below the level: active
    // level 2 uses g once, and the next level, 3, uses it twice.
    EXPECT_DOUBLE_EQ(dm->getSkillEffectValue(1, 5), skill(1, 5, 5) + skill(1, 5, 9) * 2 + 1.0 * g);
    EXPECT_DOUBLE_EQ(dm->getSkillEffectNextValue(1, 5), skill(1, 5, 5) + skill(1, 5, 9) * 3 + 1.0 * g * g);
    EXPECT_DOUBLE_EQ(dm->getSkillNeedMp(1, 5), 12.5 * 1.25 * 2);
    EXPECT_DOUBLE_EQ(dm->getSkillNeedMp(1, 5), skill(1, 5, 8) * (1.0 * m) * 2);
    EXPECT_DOUBLE_EQ(dm->getSkillOptionValue(1, 5), skill(1, 5, 7) + skill(1, 5, 10) * 2);
    // Uses the learned level 3, not the active 2: the factor to the power 2, times 3.
    EXPECT_DOUBLE_EQ(dm->getSkillUpgradeCost(1, 5), skill(1, 5, 12) * (1.0 * k * k) * 3);
    EXPECT_DOUBLE_EQ(dm->getSkillCooltimeValue(1, 5), skill(1, 5, 6));
    EXPECT_DOUBLE_EQ(dm->getPvpSkillNeedMp(1, 5, 1), skill(1, 5, 8));
    // The level comes from the argument: 12.5 * 1.25 * 1.25 * 3 = 58.59375. At level 1 the factor
    // drops out and the table cost remains.
    EXPECT_DOUBLE_EQ(dm->getPvpSkillNeedMp(1, 5, 3), 12.5 * 1.25 * 1.25 * 3);
    EXPECT_DOUBLE_EQ(dm->getPvpSkillOptionValue(1, 5, 4), skill(1, 5, 7) + skill(1, 5, 10) * 4);
    // The effect follows the stored active level, here 2, and not the 9 passed in. Skill 3 below
    // is still at active level 1 and has no growth term.
    EXPECT_DOUBLE_EQ(dm->getPvpSkillEffectValue(1, 5, 9), dm->getSkillEffectValue(1, 5));
    EXPECT_DOUBLE_EQ(dm->getPvpSkillEffectValue(1, 3, 9), skill(1, 3, 5) + skill(1, 3, 9) * 1);
}

TEST_F(PotionsSkillsTest, EverySkillCostsNoMoreMpThanAHeroEverHas) {
    // A hero's MP has no source and stays as the store starts it, so a skill is held back by its
    // cooldown alone.
    for (int c = 0; c < 5; ++c) {
        for (int s = 0; s < 18; ++s) {
            // Level 1 is the bare table cost, 2 is the first to apply the factor, and 199 lets the
            // factor grow the furthest.
            for (int level : {1, 2, 50, 199}) {
                EXPECT_LE(dm->getPvpSkillNeedMp(c, s, level), dm->getMp(c)) << c << " " << s << " " << level;
            }
        }
        EXPECT_GT(dm->getSkillCooltimeValue(c, 0), 0) << c;
    }
}

TEST_F(PotionsSkillsTest, QuickBarKeysPerPresetAndMode) {
    // Preset 0 uses the plain key, preset 2 adds _q2, and the PvP bar has its own key without a
    // preset.
    dm->setSkillSelectBtn(1, 4, true, 0);
    dm->setSkillSelectBtn(1, 4, true, 2);
    dm->setSkillSelectBtnPvp(1, 6, true);
    dm->setSkillQuickSet(1, 2);
    EXPECT_TRUE(json()->getBoolForKey("character_02_skill_select_btn_04"));
    EXPECT_TRUE(json()->getBoolForKey("character_02_skill_select_btn_04_q2"));
    EXPECT_TRUE(json()->getBoolForKey("character_02_skill_select_btn_pvp_06"));
    // This key holds the hero index as it is, 1, unlike the button keys, which number the same
    // hero 02.
    EXPECT_EQ(json()->getIntegerForKey("character_1_quicknum"), 2);
    EXPECT_EQ(dm->getSkillQuickSet(1), 2);
    // Clears preset 2 alone; the same button in preset 0 must stay selected.
    dm->resetSkillSelectBtn(1, 2);
    EXPECT_FALSE(dm->getSkillSelectBtn(1, 4, 2));
    EXPECT_TRUE(dm->getSkillSelectBtn(1, 4, 0));
}

}  // namespace
