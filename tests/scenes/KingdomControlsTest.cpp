// The kingdom battle's own use of the automatic fights' controls: the skill bar's pictures and
// heal slot, the automatic potions and skills by its rules, an empty potion's toast, the ground
// that scrolls only under a running hero, and the auto-sell when no drop is low enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/AutoBattleFixture.h"

namespace scenes_test {
namespace {

class KingdomControlsTest : public AutoBattleTest {
protected:
    void SetUp() override {
        AutoBattleTest::SetUp();
        dm->setAutoType(0);
        clearQuickBar();
    }
    void TearDown() override {
        dm->setAutoType(0);
        dm->setIsItemAutoSell(false, false);
        AutoBattleTest::TearDown();
    }
    void clearQuickBar() {
        for (int s = 0; s < 18; ++s) dm->setSkillSelectBtn(dm->getCharacterType(), s, false, 0);
    }
    void quickBar(std::initializer_list<int> skills) {
        for (int s : skills) dm->setSkillSelectBtn(dm->getCharacterType(), s, true, 0);
    }
    KINGDOM_SCENE* enterKingdom(int stage = 2) {
        dm->setSelectKnigdomStageNum(stage);
        enter(KINGDOM_SCENE::scene());
        kingdom = dynamic_cast<KINGDOM_SCENE*>(fight);
        return kingdom;
    }
    // Past the entrance and into the first wave: the hero fights.
    void toTheFight() {
        advance(3.0);
        ASSERT_TRUE(kingdom->isStarted());
        ASSERT_NE(heroUnit(), nullptr);
    }
    void leave() {
        eng::Director::getInstance()->popScene();
        step(2);
    }
    void emptyPotions() {
        for (int k = 0; k < C_POTION_BAR::kKinds; ++k) kingdom->potions().setCount(k, 0);
    }
    // Toasts on the battle's own layer, and those among them saying `text`.
    int toasts(const std::string& text = "") const {
        int n = 0;
        for (eng::Node* c : kingdom->getChildren())
            if (c->getName() == "simple_popup" && (text.empty() || showsText(c, text))) ++n;
        return n;
    }

    KINGDOM_SCENE* kingdom = nullptr;
};

TEST_F(KingdomControlsTest, TheSkillBarShowsTheChosenSkillsAndFindsTheHeal) {
    const struct {
        std::initializer_list<int> bar;
        const char* frames[3];
        int healSlot;  // -1: none chosen
    } cases[] = {{{1, 3, 7}, {"skill_002.png", "skill_004.png", "skill_008.png"}, 1},
                 {{3, 5, 7, 9}, {"skill_004.png", "skill_006.png", "skill_008.png"}, 0},
                 {{5}, {"skill_006.png", "skill_001.png", "skill_001.png"}, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames[0]);
        clearQuickBar();
        quickBar(c.bar);
        enterKingdom();
        for (int s = 0; s < 3; ++s) {
            ASSERT_NE(kingdom->getSkillBack(s), nullptr);
            EXPECT_EQ(kingdom->getSkillBack(s)->getFrameName(), c.frames[s]) << s;
        }
        EXPECT_EQ(kingdom->hasHealSkill() ? kingdom->getHealSkillSlot() : -1, c.healSlot);
        leave();
    }
}

// The HP potion goes below 0.8 x max HP less its effect; with the heal ready it is left to the
// heal whatever the MP (the kingdom does not look at it), and drunk again once the heal cools.
TEST_F(KingdomControlsTest, TheHpPotionWaitsForItsLimitAndForTheHeal) {
    const int hero = dm->getCharacterType();
    if (dm->getSkillLv(hero, C_AUTO_SKILL::kHealSkill) < 1) dm->upgradeSkillLv(hero, C_AUTO_SKILL::kHealSkill, 1);
    if (dm->getSkillNowLv(hero, C_AUTO_SKILL::kHealSkill) < 1) dm->addSkillNowLv(hero, C_AUTO_SKILL::kHealSkill, 1);
    const struct {
        bool heal;
        double effect, hp, mp;
        bool drinks;
    } cases[] = {{false, 300, 1300, 0, true},    {false, 300, 1301, 0, false}, {false, 1601, 1, 0, false},
                 {false, 1600, 0.5, 0, false},   {true, 300, 500, 0, false},   {true, 300, 500, 1e9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "heal " << c.heal << " effect " << c.effect << " hp " << c.hp);
        clearQuickBar();
        if (c.heal) quickBar({C_AUTO_SKILL::kHealSkill});
        dm->setAutoType(c.heal ? 2 : 1);
        enterKingdom();
        toTheFight();
        ASSERT_EQ(kingdom->hasHealSkill(), c.heal);
        emptyPotions();
        kingdom->potions().setCount(0, 2);
        kingdom->potions().setEffect(0, c.effect);
        heroUnit()->setMaxHpNow(2000);
        heroUnit()->setHpNow(c.hp);
        heroUnit()->setMpNow(c.mp);
        heroUnit()->potions.clear();
        kingdom->autoPotion(0);
        EXPECT_EQ(heroUnit()->potions.size(), c.drinks ? 1u : 0u);
        if (c.heal) {
            kingdom->skillBtn(kingdom->getHealSkillSlot());
            heroUnit()->potions.clear();
            kingdom->autoPotion(0);
            EXPECT_EQ(heroUnit()->potions, std::vector<int>{0}) << "the heal cooling, the potion goes";
        }
        leave();
    }
}

TEST_F(KingdomControlsTest, ThePacedSkillIsCastAtMostEverySixSecondsAndOnlyInAFight) {
    quickBar({4});
    dm->setAutoType(2);
    enterKingdom();
    advance(1.7);
    ASSERT_TRUE(kingdom->isStarted());
    StageUnit* h = heroUnit();
    h->coolTime = 0.5f;  // ready again long before the pace allows
    // The two empty slots hold skill 0, which is not paced: only the casts of 4 are timed.
    std::vector<double> at;
    double t = 0;
    for (; t < 30.0; t += 0.1) {
        h->setAttacking(true);
        h->setHpNow(h->getMaxHp());
        const size_t before = h->casts.size();
        advance(0.1);
        for (size_t i = before; i < h->casts.size(); ++i)
            if (h->casts[i] == 4) at.push_back(t);
    }
    ASSERT_GE(at.size(), 2u);
    for (size_t i = 1; i < at.size(); ++i) EXPECT_GE(at[i] - at[i - 1], 5.95) << i;

    // Walking between waves the automatic skills cast nothing.
    h->casts.clear();
    for (int k = 0; k < 80; ++k) {
        h->setAttacking(false);
        advance(0.1);
    }
    EXPECT_TRUE(h->casts.empty());
}

TEST_F(KingdomControlsTest, AnEmptyPotionSaysSoAndDrinksNothing) {
    enterKingdom();
    toTheFight();
    emptyPotions();
    heroUnit()->potions.clear();
    for (int k : {0, 3}) kingdom->onPotionRelease(k);
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_113")), 2);
    EXPECT_TRUE(heroUnit()->potions.empty());
    EXPECT_EQ(kingdom->getPotionCount(0), 0);
}

// The background and the far layer move only while the hero runs, by its own state or the
// store's run flag, and go on from where they stood.
TEST_F(KingdomControlsTest, TheGroundScrollsOnlyWhileTheHeroRuns) {
    enterKingdom();
    advance(2.0);  // the frame step runs from 0.3 s after the start
    ASSERT_TRUE(kingdom->isStarted());
    // Only the test moves the hero.
    kingdom->unschedule(&C_AUTO_BATTLE_SCENE::driveHero);
    StageUnit* h = heroUnit();
    const struct {
        bool unitRuns, storeRuns, moves;
    } cases[] = {{false, false, false}, {true, false, true}, {false, false, false}, {false, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unitRuns << c.storeRuns);
        // The frame step looks at the hero after the frame's actions: one frame to take hold.
        h->setRunning(c.unitRuns);
        dm->setHeroIsRun(c.storeRuns);
        step(1);
        const float near0 = kingdom->getBgLayer()->getPositionX();
        const float far0 = kingdom->getFarLayer()->getPositionX();
        for (int f = 0; f < 30; ++f) {
            h->setRunning(c.unitRuns);
            dm->setHeroIsRun(c.storeRuns);
            step(1);
        }
        if (c.moves) {
            EXPECT_LT(kingdom->getBgLayer()->getPositionX(), near0);
            EXPECT_LT(kingdom->getFarLayer()->getPositionX(), far0);
        } else {
            EXPECT_FLOAT_EQ(kingdom->getBgLayer()->getPositionX(), near0);
            EXPECT_FLOAT_EQ(kingdom->getFarLayer()->getPositionX(), far0);
        }
    }
    dm->setHeroIsRun(false);
}

// Auto-sell at level 10 over drops of levels 20 and 30: nothing is paid or toasted and both drops
// reach the inventory file.
TEST_F(KingdomControlsTest, AutoSellWithNothingLowEnoughMovesTheDropsAndSaysNothing) {
    dm->setIsItemAutoSell(true, false);
    dm->setItemAutoSellLevel(10);
    enterKingdom();
    toTheFight();
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    for (int level : {20, 30}) {
        C_ITEM* drop = items->createItemInfinity(0, 0, 1, level, false);
        ASSERT_NE(drop, nullptr) << level;
        drop->nLv = level;  // the drop tables pick a level near the asked one: pinned
    }
    auto records = [this] {
        int n = 0;
        for (const std::string& k : saveFile().getMemberNames()) n += k.rfind("cha_01_item_", 0) == 0 ? 1 : 0;
        return n;
    };
    const int before = records();
    const double gold = dm->getGold();
    const int shown = toasts();
    kingdom->gameOver(kingdom);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    EXPECT_EQ(toasts(), shown);
    EXPECT_EQ(items->getInGameItemCountMax(), 0);
    EXPECT_EQ(records(), before + 2);
    leave();
}

}  // namespace
}  // namespace scenes_test
