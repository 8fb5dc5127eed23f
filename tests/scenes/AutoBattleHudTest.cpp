// The automatic fights' controls and read-outs: the skill and potion bars and their automatic
// use, the timers of the boosts, the top bar, the ability panel's hints, the auto button, the
// swing gauge, the reward show and the result popup's bonus and retry.
#include <gtest/gtest.h>

#include "core/C_SETTINGS.h"
#include "core/C_TEXT_FORMAT.h"
#include "engine/device/Device.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "platform/AdMob.h"
#include "scenes/battle/C_AUTO_SKILL.h"
#include "state/C_DATA_MANAGER_HOOKS.h"
#include "scenes/battle/C_SKILL_SWEEP.h"
#include "battle/units/C_UNITMGR.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "scenes/raid/RAID_SCENE.h"
#include "scenes/raid/WORLDBOSS_SCENE.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "tests/support/TableOverrides.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// Plays the automatic fights and checks their controls and read-outs against the store and the
// hero's recorded potions and casts. A test prepares the store first (auto mode, quick bar,
// boosts, entries), since the fight takes these up as it is built, then enters a fight and moves
// time on in fixed steps. Handlers are called directly where a touch adds nothing, and nodes are
// tapped where the touch path matters. `fight` is the layer last entered. Loops over several cases
// pop the scene and step twice before entering the next, so fights do not pile up over the hub.
class AutoBattleHudTest : public AutoBattleTest {
protected:
    void SetUp() override {
        AutoBattleTest::SetUp();
        // With the mode off and no skill on the quick bar, nothing is drunk or cast by itself, so
        // a recorded potion or cast comes from the test's own action.
        dm->setAutoType(0);
        for (int s = 0; s < 18; ++s) dm->setSkillSelectBtn(dm->getCharacterType(), s, false, 0);
    }
    testing_support::TableOverrides tables;
    // Enters one of the automatic fights by its name in these tables: the week and guild bosses,
    // the kingdom's stage 2, the endless stage past its guide boxes, the first raid or the world boss.
    void enterNamed(const std::string& n) {
        // A name outside the list enters nothing and leaves `fight` as it was, so a new fight
        // needs its branch here before a test can name it.
        if (n == "week") enterWeek(0, 1);
        if (n == "guild") enterGuild();
        if (n == "kingdom") {
            dm->setSelectKnigdomStageNum(2);
            enter(KINGDOM_SCENE::scene());
        }
        if (n == "endless") {
            dm->setIsTutorialPop(true, 6);
            dm->setIsTutorialPop(true, 28);
            enter(BATTLE_SCENE::scene());
        }
        if (n == "raid" || n == "world boss") {
            // The raid and the world boss both use raid number 0, chosen before their scene is
            // built.
            dm->setRaidNum(0);
            enter(n == "raid" ? RAID_SCENE::scene() : WORLDBOSS_SCENE::scene());
        }
    }
    // Only adds to the bar. A test that needs an exact bar clears it first, and either way the
    // call comes before the fight is entered.
    void quickBar(std::initializer_list<int> skills) {
        for (int s : skills) dm->setSkillSelectBtn(dm->getCharacterType(), s, true, 0);
    }
    // Boxes the fight shows on its own layer, by text.
    int boxesSaying(const std::string& key) const {
        // Looks at the fight's direct children only. Boxes not yet gone are counted too, so a
        // second hint with the same text gives 2.
        int n = 0;
        for (eng::Node* c : fight->getChildren())
            if (c->getName() == "simple_popup" && showsText(c, dm->getTextData(key))) ++n;
        return n;
    }
    // The first match in child order, or null when no box has the text.
    eng::Node* boxSaying(const std::string& key) const {
        for (eng::Node* c : fight->getChildren())
            if (c->getName() == "simple_popup" && showsText(c, dm->getTextData(key))) return c;
        return nullptr;
    }
    // Changes the running fight's own counts and not the store's, so a fight must have been
    // entered.
    void emptyPotions() {
        for (int k = 0; k < C_POTION_BAR::kKinds; ++k) fight->potions().setCount(k, 0);
    }
    // To the boss's arrival with the hero set fighting.
    void toTheBoss() {
        // The fights start at 1.6 s, so 3 s leaves the hero fighting. A failed assertion here
        // returns from this helper only, and the test goes on.
        advance(3.0);
        ASSERT_NE(heroUnit(), nullptr);
    }
    // The result popup of a defeat.
    Custom_Pop* lose() {
        // Outcome 2 is a defeat. It may take up to 3 s to be noticed after the death, and the
        // popup follows within another 2.1 s. Returns null when there is no popup of this type.
        advance(3.0);
        heroUnit()->die();
        EXPECT_TRUE(until(2, 3.0));
        advance(2.1);
        return dynamic_cast<Custom_Pop*>(fight->getResultPopup());
    }
};

TEST_F(AutoBattleHudTest, TheAutoModeStartsThePotionsAndTheSkills) {
    struct Case {
        int mode;
        bool potions, skills;
    };
    // Mode 1 adds the potions and mode 2 adds the skills on top of them, so no mode gives skills
    // alone.
    for (const Case c : {Case{0, false, false}, Case{1, true, false}, Case{2, true, true}}) {
        dm->setAutoType(c.mode);
        enterWeek();
        // Only kind 2 is left in stock, so whether the hero drinks depends on the mode and not on
        // several kinds at once.
        emptyPotions();
        fight->potions().setCount(2, 5);
        // The looks fall at 1.65 s (just started), 1.85 s (potions), 4.45 s (2.85 s into the
        // fight, no skill yet) and 4.75 s (3.15 s in, the first skill).
        advance(1.65);
        ASSERT_TRUE(fight->isStarted());
        // Skills are picked only for an attacking hero, so the state is set by hand here and again
        // just before the skill tick.
        heroUnit()->setAttacking(true);
        advance(0.2);
        EXPECT_EQ(!heroUnit()->potions.empty(), c.potions) << c.mode;
        heroUnit()->casts.clear();
        advance(2.6);
        EXPECT_TRUE(heroUnit()->casts.empty()) << "no skill before 3 s, mode " << c.mode;
        heroUnit()->setAttacking(true);
        advance(0.3);
        EXPECT_EQ(!heroUnit()->casts.empty(), c.skills) << c.mode;
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleHudTest, TheQuickBarsFirstThreeSkillsFillTheSlots) {
    struct Case {
        std::initializer_list<int> bar;
        int slots[3];
        // Skill 3 is the heal. On the bar 1, 3, 5, 7 it lands in slot 1, while skill 7 finds no
        // slot. A bar with only skill 2 leaves the other slots at 0.
        int healSlot;  // -1: none
    };
    const Case cases[] = {{{1, 3, 5, 7}, {1, 3, 5}, 1}, {{2}, {2, 0, 0}, -1}};
    for (const Case& c : cases) {
        // `quickBar` only adds, so the previous case's skills must be taken off first.
        for (int s = 0; s < 18; ++s) dm->setSkillSelectBtn(dm->getCharacterType(), s, false, 0);
        quickBar(c.bar);
        enterWeek();
        for (int s = 0; s < 3; ++s) EXPECT_EQ(fight->getSkillId(s), c.slots[s]) << s;
        EXPECT_EQ(fight->hasHealSkill(), c.healSlot >= 0);
        // The slot is read only when there is a heal; otherwise -1 stands in for it.
        EXPECT_EQ(fight->hasHealSkill() ? fight->getHealSkillSlot() : -1, c.healSlot);
        for (int s = 0; s < 3; ++s) EXPECT_FALSE(fight->getSkillButton(s)->isVisible()) << "hidden before the fight";
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleHudTest, ACastDimsItsSlotUnderABlockerUntilTheSweepEnds) {
    enterWeek();
    toTheBoss();
    eng::Node* ui = fight->getUILayer();
    for (int slot = 0; slot < 3; ++slot) {
        // `slot + 1` gives each slot its own tag: one, two and three times the base.
        const int blocker = C_SKILL_SWEEP::kBlockerTag * (slot + 1);
        heroUnit()->casts.clear();
        fight->skillBtn(slot);
        EXPECT_EQ(heroUnit()->casts.size(), 1u) << slot;
        EXPECT_EQ(fight->getSkillButton(slot)->getOpacity(), 50) << slot;
        EXPECT_NE(ui->getChildByTag(blocker), nullptr) << slot;
        EXPECT_TRUE(fight->getSkillCoolLabel(slot)->isVisible());
        // The cooldown is the hero's own `coolTime`; 0.1 s more lets the sweep finish and remove
        // its blocker.
        advance(heroUnit()->coolTime + 0.1);
        EXPECT_EQ(fight->getSkillButton(slot)->getOpacity(), 255) << slot;
        EXPECT_EQ(ui->getChildByTag(blocker), nullptr) << slot;
        EXPECT_FALSE(fight->getSkillCoolLabel(slot)->isVisible()) << slot;
    }
    // The sweep on slot 0 has ended, so only the missing MP can refuse this press. A refused press
    // must not dim the slot either.
    heroUnit()->enoughMp = false;
    heroUnit()->casts.clear();
    fight->skillBtn(0);
    EXPECT_TRUE(heroUnit()->casts.empty()) << "short of MP";
    EXPECT_EQ(fight->getSkillButton(0)->getOpacity(), 255);
}

TEST_F(AutoBattleHudTest, APotionByHandCountsDownAndSaysSo) {
    // Kept to show at the end that neither the drink nor `setCount` reached the store.
    const int stored = dm->getPotionEa(0);
    enterWeek();
    toTheBoss();
    fight->potions().setCount(0, 3);
    // Tapped through the touch path, so the button's wiring is covered as well as its handler.
    tapNode(fight->potions().button(0));
    step(3);
    EXPECT_EQ(fight->potions().count(0), 2);
    EXPECT_EQ(fight->potions().countLabel(0)->getString(), "2");
    EXPECT_EQ(heroUnit()->potions, std::vector<int>{0});
    eng::Node* box = boxSaying("TEXT_MAIN_107");
    ASSERT_NE(box, nullptr);
    EXPECT_FLOAT_EQ(box->getPositionX(), 240);
    EXPECT_FLOAT_EQ(box->getPositionY(), 25);
    fight->potions().setCount(1, 0);
    // Pressing an empty kind tells the player and drinks nothing, so the hero's list keeps its
    // single entry.
    fight->onPotionRelease(1);
    EXPECT_EQ(boxesSaying("TEXT_MAIN_113"), 1);
    EXPECT_EQ(heroUnit()->potions.size(), 1u);
    eng::Director::getInstance()->popScene();
    step(2);
    EXPECT_EQ(dm->getPotionEa(0), stored) << "the fight's counts are its own";
}

TEST_F(AutoBattleHudTest, TheHpPotionWaitsForItsLimit) {
    struct Case {
        double hp;
        bool drinks;
    };
    // The two HP values are neighbours: with 2000 at most and a potion worth 300, the hero drinks
    // at 1300 and no longer at 1301, so the limit itself still counts as low.
    for (const Case c : {Case{1300, true}, Case{1301, false}}) {
        enterWeek();
        toTheBoss();
        emptyPotions();
        fight->potions().setCount(0, 2);
        // The effect is set by hand so that the limit does not move with the item tables.
        fight->potions().setEffect(0, 300);
        heroUnit()->setMaxHpNow(2000);
        heroUnit()->setHpNow(c.hp);
        heroUnit()->potions.clear();
        fight->autoPotion(0);
        EXPECT_EQ(heroUnit()->potions.size(), c.drinks ? 1u : 0u) << c.hp;
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleHudTest, WithTheHealReadyOnlyTheGuildDrinksAndOnlyShortOfItsMp) {
    struct Case {
        bool guild;
        double mp;
        bool drinks;
    };
    // With the heal ready, the week fight saves its potion even at 0 MP. The guild fight drinks at
    // 0 MP, as the heal cannot be paid for, and saves the potion when MP is plentiful.
    for (const Case c : {Case{false, 0, false}, Case{true, 0, true}, Case{true, 1e9, false}}) {
        quickBar({3});
        dm->setAutoType(2);
        const int hero = dm->getCharacterType();
        // Both the learned and the current level must be at least 1. They are raised only when
        // below that, since the store may already hold them.
        if (dm->getSkillLv(hero, 3) < 1) dm->upgradeSkillLv(hero, 3, 1);
        if (dm->getSkillNowLv(hero, 3) < 1) dm->addSkillNowLv(hero, 3, 1);
        // The shipped heal costs no MP: a fixture's cost shows the check.
        const std::string table = "character_0" + std::to_string(hero + 1) + "_skill";
        ASSERT_TRUE(tables.setCell(table, 4, 8, "30"));
        // Confirms that the changed cell is the one the cost is read from; at a cost of 0 the
        // guild cases would prove nothing.
        ASSERT_GT(dm->getSkillNeedMp(dm->getCharacterType(), 3), 0);
        c.guild ? enterGuild() : enterWeek();
        toTheBoss();
        ASSERT_TRUE(fight->hasHealSkill());
        emptyPotions();
        fight->potions().setCount(0, 2);
        heroUnit()->setMaxHpNow(2000);
        // 500 of 2000 HP is low, so when no potion is drunk the ready heal is the reason and not
        // the hero's health.
        heroUnit()->setHpNow(500);
        heroUnit()->setMpNow(c.mp);
        heroUnit()->potions.clear();
        fight->autoPotion(0);
        EXPECT_EQ(!heroUnit()->potions.empty(), c.drinks) << c.guild << " " << c.mp;
        // Using the heal starts its cooldown, and from then on all three cases drink.
        fight->skillBtn(fight->getHealSkillSlot());
        heroUnit()->potions.clear();
        fight->autoPotion(0);
        EXPECT_FALSE(heroUnit()->potions.empty()) << "the heal cooling, the potion goes";
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleHudTest, PacedSkillsWaitSixTicksAndNothingIsCastOutOfAFight) {
    enterWeek();
    toTheBoss();
    StageUnit* h = heroUnit();
    // Skills 4 and 10 are held back by `pace`; the plain ones used further down are not.
    const int ids[3] = {4, 10, 4};
    const bool ready[3] = {true, true, true};
    // `pick` carries the wait in `pace` from call to call. The cast on tick 1 sets it, ticks 2 to
    // 7 count it down, and tick 8 casts again.
    float pace = 0;
    h->setAttacking(true);
    std::vector<int> castTicks;
    for (int tick = 1; tick <= 8; ++tick)
        if (C_AUTO_SKILL::pick(h, ids, ready, pace, 1.0f, tick % 3) >= 0) castTicks.push_back(tick);
    EXPECT_EQ(castTicks, (std::vector<int>{1, 8}));
    // Out of a fight even ready, unpaced skills give -1, but the wait still runs down, here from 3
    // to 2.
    h->setAttacking(false);
    pace = 3;
    const int plain[3] = {1, 2, 5};
    EXPECT_EQ(C_AUTO_SKILL::pick(h, plain, ready, pace, 1.0f, 0), -1);
    EXPECT_FLOAT_EQ(pace, 2) << "the pace counts down all the same";
    h->setAttacking(true);
    // The result is a slot, not a skill: 2 stands for skill 5 in the last slot. It is cast
    // although `pace` is still above zero, as plain skills do not wait for it.
    const bool onlyLast[3] = {false, false, true};
    EXPECT_EQ(C_AUTO_SKILL::pick(h, plain, onlyLast, pace, 1.0f, 0), 2);
}

// A won fight drinks nothing and casts nothing while its hero poses and the result comes, in
// every automatic fight: the clear stops the automatic potions and skills with the checks, and
// the auto button pressed then (off, then potions) only keeps the mode.
TEST_F(AutoBattleHudTest, AClearStopsTheAutomaticPotionsAndSkills) {
    dm->setAutoType(2);
    const char* names[] = {"week", "guild", "kingdom", "endless", "raid", "world boss"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        enterNamed(name);
        // Enough HP potions for the whole fight (the automatic use ends once every count is
        // out); the hero stays whole until the clear.
        emptyPotions();
        fight->potions().setCount(0, 1000);
        advance(3.0);
        ASSERT_NE(heroUnit(), nullptr);
        // Every enemy is felled first, so the clear check finds nobody left to fight.
        for (C_UNIT* u : C_UNITMGR::getInstance()->getUnitList())
            if (u && C_UNITMGR::isEnemyType(u->getUnitType()) && unit(u)) unit(u)->bury();
        fight->checkClear(0);
        ASSERT_EQ(fight->getOutcome(), 1);
        // At 100 of 1000 HP with plenty in stock, automatic potions would be used at once if they
        // were still running.
        heroUnit()->setMaxHpNow(1000);
        heroUnit()->setHpNow(100);
        // Emptied after the clear, because potions and casts from the fight itself are allowed.
        heroUnit()->potions.clear();
        heroUnit()->casts.clear();
        // Two presses go from 2 to 0 and then to 1, the mode that would start potions in a running
        // fight.
        fight->onAutoButton();
        fight->onAutoButton();
        EXPECT_EQ(dm->getAutoType(), 1);
        // Past the first automatic skill tick (3 s after the start at 1.6 s).
        for (int i = 0; i < 20; ++i) {
            // Set again on each step, so a missing cast cannot be put down to a hero that stopped
            // attacking. Twenty steps bring the time to 5 s, past the skill tick at 4.6 s.
            heroUnit()->setAttacking(true);
            advance(0.1);
        }
        EXPECT_TRUE(heroUnit()->potions.empty());
        EXPECT_TRUE(heroUnit()->casts.empty());
        // The presses left mode 1 in the store, and the next fight must start with skills on as
        // well.
        dm->setAutoType(2);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleHudTest, AutoPotionStopsWhenEveryCountIsOut) {
    dm->setAutoType(1);
    enterWeek();
    emptyPotions();
    // One potion of one kind: drinking it brings all counts to zero, which is what ends the
    // automatic use.
    fight->potions().setCount(3, 1);
    advance(1.8);
    EXPECT_EQ(heroUnit()->potions, std::vector<int>{3});
    // Gives the automatic use one more look at the empty counts before the refill below.
    advance(0.1);
    // A refill does not bring the automatic use back within the same fight.
    fight->potions().setCount(3, 1);
    heroUnit()->potions.clear();
    advance(0.2);
    EXPECT_TRUE(heroUnit()->potions.empty()) << "stopped for good";
}

TEST_F(AutoBattleHudTest, ABoostCountsItsLastSecondThenGoesOff) {
    enterWeek();
    dm->setIsVip(false);
    fight->setVipTimeLeft(1);
    // The tick is called by hand to follow the last second. The first call turns the boost on with
    // 1 still left, the second reaches 0 with it still on, and the third turns it off.
    fight->update3(1);
    EXPECT_TRUE(dm->getIsVip());
    EXPECT_EQ(fight->getVipTimeLeft(), 1);
    EXPECT_TRUE(fight->getVipPotionButton()->isVisible());
    advance(0.7);
    EXPECT_EQ(boxesSaying("TEXT_MAIN_133"), 1);
    fight->update3(1);
    EXPECT_EQ(fight->getVipTimeLeft(), 0);
    EXPECT_TRUE(dm->getIsVip());
    fight->update3(1);
    EXPECT_FALSE(dm->getIsVip());
    EXPECT_FALSE(fight->getVipPotionButton()->isVisible());
    // A remaining time this large is not counted down: the tick drops it to 0 and the boost stays
    // off.
    fight->setExpTimeLeft(18000001);
    dm->setIsExp(false);
    fight->update3(1);
    EXPECT_EQ(fight->getExpTimeLeft(), 0);
    EXPECT_FALSE(dm->getIsExp());
}

TEST_F(AutoBattleHudTest, APastVipEndIsToldOnlyWhileTheBoostRuns) {
    for (const bool on : {true, false}) {
        enterWeek();
        // The end lies ten seconds in the past on the server's clock, so no time is left in either
        // case and only the notice differs.
        dm->setVipTime(dm->getServerTime() - 10);
        dm->setIsVip(on);
        fight->setVipTimeCheck();
        EXPECT_EQ(fight->getVipTimeLeft(), 0);
        advance(0.7);
        EXPECT_EQ(boxesSaying("TEXT_MAIN_132"), on ? 1 : 0) << on;
        // The flag is in the store and would carry over into the next fight.
        dm->setIsVip(false);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleHudTest, TheServerClockGainsASecondEachRealSecondAtAnyGameSpeed) {
    // At double speed, a clock tied to game time would gain 20 s over the ten seconds below.
    dm->setGameSpeed(2);
    enterWeek();
    advance(2.1);
    settle();  // the start's connection check answered: a late answer would set the clock back
    ASSERT_TRUE(fight->isStarted());
    // Read after the answer has settled, so the difference comes from the fight's ticking alone.
    const int before = dm->getServerTime();
    advance(10);
    EXPECT_EQ(dm->getServerTime() - before, 10);
    dm->setGameSpeed(1);
}

TEST_F(AutoBattleHudTest, TheTopBarNamesTheBossAndNarrowsALongGuildGold) {
    enterWeek(0, 1);
    EXPECT_TRUE(showsText(named(fight->getUILayer(), "boss_number_label"), "BOSS 01"));
    EXPECT_TRUE(showsText(named(fight->getUILayer(), "boss_title_label"), dm->getTextData("TEXT_POP_WEEK_1")));
    eng::Director::getInstance()->popScene();
    step(2);
    struct Case {
        double gold;
        bool narrowed;
    };
    // Out of the test mode the gold has the room up to the diamond icon.
    C_SETTINGS::init()->set("game_mode", "1");
    // The step lies between eight and nine digits: 99,999,999 keeps the font's own width and
    // 100,000,000 is drawn at 0.85.
    for (const Case c : {Case{99999999, false}, Case{100000000, true}}) {
        // `addGold` takes a change, so the current amount is subtracted to land on the exact
        // figure.
        dm->addGold(c.gold - dm->getGold(), false);
        enterGuild();
        const float scale = fight->getGoldLabel()->getScaleX();
        EXPECT_FLOAT_EQ(scale, c.narrowed ? 0.85f : dm->getFontScaleX()[2]) << c.gold;
        eng::Director::getInstance()->popScene();
        step(2);
    }
    // The test mode's plus stands 5 left of the diamond icon: a long gold keeps clear of it, and
    // of the gold icon.
    C_SETTINGS::init()->set("game_mode", "2");
    dm->addGold(999999999999 - dm->getGold(), false);
    enterGuild();
    eng::Node* bar = named(fight->getUILayer(), "top_bar");
    const eng::Rect gold = fight->getGoldLabel()->getWorldBoundingBox();
    EXPECT_LT(gold.getMaxX(), named(bar, "plus_button")->getWorldBoundingBox().getMinX());
    // 0.85 is the upper bound here, as a gold this long may be narrowed further to stay clear of
    // the plus.
    EXPECT_LE(fight->getGoldLabel()->getScaleX(), 0.85f);
    eng::Director::getInstance()->popScene();
    step(2);
}

TEST_F(AutoBattleHudTest, TheAutoButtonStepsOffPotionsSkillsOffAndAnOddModeIsInert) {
    enterWeek();
    const char* hints[3] = {"TEXT_MAIN_134", "TEXT_MAIN_135", "TEXT_MAIN_136"};
    // The modes after each press, starting from 0. The glow around the button is hidden only on
    // the return to 0.
    const int modes[3] = {1, 2, 0};
    for (int i = 0; i < 3; ++i) {
        tapNode(fight->getAutoButton());
        step(3);
        EXPECT_EQ(dm->getAutoType(), modes[i]) << i;
        EXPECT_EQ(boxesSaying(hints[i]), 1) << i;
        EXPECT_EQ(fight->getAutoEffect()->isVisible(), modes[i] != 0) << i;
    }
    EXPECT_EQ(fight->getAutoLabel()->getString(), dm->getTextData("TEXT_MAIN_167"));
    // Mode 3 is outside the cycle. The press keeps it as it is, and the single box counted below
    // is the one from the first press.
    dm->setAutoType(3);
    fight->onAutoButton();
    EXPECT_EQ(dm->getAutoType(), 3);
    EXPECT_EQ(boxesSaying("TEXT_MAIN_134"), 1) << "no new box";
    dm->setAutoType(0);
}

TEST_F(AutoBattleHudTest, AStatTouchSwapsItsRowAndEachTouchOpensAHintOnScreen) {
    enterWeek();
    const int weight = 1;
    C_Button* icon = fight->getStatIcon(weight);
    C_Button* caption = fight->getStatCaption(weight);
    ASSERT_TRUE(icon && caption);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_FALSE(caption->isVisible());
    EXPECT_TRUE(fight->getStatCaption(0)->isVisible()) << "power shows its caption";
    // `true` touches the icon and `false` the caption. The first touch swaps to the caption with
    // one hint, the repeat on the now hidden icon does nothing, and the caption's touch swaps back
    // with a second hint.
    fight->onStatTouch(weight, true);
    EXPECT_FALSE(icon->isVisible());
    EXPECT_TRUE(caption->isVisible());
    fight->onStatTouch(weight, true);
    EXPECT_EQ(boxesSaying("TEXT_MAIN_33"), 1) << "the hidden icon takes no touch";
    fight->onStatTouch(weight, false);
    EXPECT_TRUE(icon->isVisible());
    EXPECT_EQ(boxesSaying("TEXT_MAIN_33"), 2);
    eng::Node* box = boxSaying("TEXT_MAIN_33");
    EXPECT_FLOAT_EQ(box->getPositionX(), 240);
    // The hint for this low row is held at the lowest allowed height.
    EXPECT_FLOAT_EQ(box->getPositionY(), C_AUTO_BATTLE_SCENE::kHintLowestY);
    // Row 0 does not swap: its caption stays and only the hint opens.
    fight->onStatTouch(0, false);
    EXPECT_EQ(boxesSaying("TEXT_MAIN_292"), 1);
    EXPECT_TRUE(fight->getStatCaption(0)->isVisible());
}

TEST_F(AutoBattleHudTest, TwentySwingsFillTheGaugeAndLeavingResetsThePoint) {
    enterWeek();
    // The store's swing point goes from 0.5 on entry to 1.5 with a full gauge, and back to 1 when
    // the fight is left.
    EXPECT_FLOAT_EQ(dm->getSwingGagePoint(), 0.5f);
    fight->setSwingMode();
    // Index 18 is the nineteenth swing, still short of full, and index 19 the twentieth, which
    // fills the gauge. The five after it must not push it past 1.
    for (int i = 0; i < 25; ++i) {
        fight->signalSwing();
        step(1);
        if (i == 18) {
            EXPECT_LT(fight->getSwingGauge(), 1.0f);
        }
        if (i == 19) {
            EXPECT_FLOAT_EQ(fight->getSwingGauge(), 1.0f);
        }
    }
    step(1);
    EXPECT_FLOAT_EQ(fight->getSwingGauge(), 1.0f);
    EXPECT_FLOAT_EQ(dm->getSwingGagePoint(), 1.5f);
    advance(3.0);
    fight->gameOver(fight);
    EXPECT_FLOAT_EQ(dm->getSwingGagePoint(), 1.0f);
}

TEST_F(AutoBattleHudTest, TheRewardShowPaysOnceAtThreeSecondsAndClearsAtThreeAndAHalf) {
    enterWeek();
    toTheBoss();
    // Adds the difference, so the gold stands at exactly 120 before the show starts.
    dm->addInGameGold(120 - dm->getInGameGold());
    const double dia = dm->getDia();
    fight->getStageReward();
    // The looks fall at 2.9 s (nothing paid), 3.1 s (gold doubled and a diamond added, no victory
    // picture yet) and 3.6 s (picture shown, no second payment).
    advance(2.9);
    EXPECT_DOUBLE_EQ(dm->getInGameGold(), 120);
    advance(0.2);
    EXPECT_DOUBLE_EQ(dm->getInGameGold(), 240);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 1);
    EXPECT_EQ(named(fight->getUILayer(), "victory.png"), nullptr);
    advance(0.5);
    EXPECT_NE(named(fight->getUILayer(), "victory.png"), nullptr);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 1) << "paid once";
}

TEST_F(AutoBattleHudTest, TheBonusPaysByTicketOrAdAndWithoutEitherSaysSo) {
    platform::AdMob& ads = platform::AdMob::instance();
    // A day of gold ticket: 30 diamonds at once, and home.
    dm->setGoldticketPossibleTime(dm->getServerTime() + 86400 + 60);
    double dia = dm->getDia();
    enterWeek();
    report(lose(), C_AUTO_BATTLE_SCENE::kBonusTag);
    step(3);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 30);
    EXPECT_FALSE(onScreen());
    // No ticket, an ad ready: the ad is shown with the week's reward marked as the fight's.
    dm->setGoldticketPossibleTime(dm->getServerTime());
    ads.cache("rewarded");
    dia = dm->getDia();
    enterWeek();
    report(lose(), C_AUTO_BATTLE_SCENE::kBonusTag);
    step(3);
    EXPECT_EQ(dm->getAdmobRewardType(), 10);
    // The mark tells the reward handler that the type belongs to a fight's bonus. It is cleared
    // once the reward is paid.
    EXPECT_TRUE(dm->isFightAdReward());
    EXPECT_DOUBLE_EQ(dm->getDia(), dia) << "nothing before the view ends";
    // Reports the end of the view by hand. Until then the diamonds must not move.
    dm->reward("rewarded", "", 0);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 30);
    EXPECT_FALSE(dm->isFightAdReward());
    // No ad either: the box says so and the popup stays.
    ads.reset();
    enterWeek();
    Custom_Pop* box = lose();
    // Counted after the defeat, so only a box opened by the bonus press makes the difference.
    const size_t boxes = eng::Device::messageBoxes().size();
    report(box, C_AUTO_BATTLE_SCENE::kBonusTag);
    step(2);
    ASSERT_EQ(eng::Device::messageBoxes().size(), boxes + 1);
    EXPECT_EQ(eng::Device::messageBoxes().back().title, dm->getTextData("TEXT_MAIN_213"));
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(fight->getResultPopup(), box);
}

TEST_F(AutoBattleHudTest, TheGuildBonusIsItsBossMaterialAndAnUnmarkedElevenStaysTheExpFlag) {
    dm->setGoldticketPossibleTime(dm->getServerTime() + 86400 + 60);
    const double before = dm->getGroceryValue(19);
    enterGuild(1, 2);
    report(lose(), C_AUTO_BATTLE_SCENE::kBonusTag);
    step(3);
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(19), before + 30);
    const std::string told =
        C_TEXT_FORMAT::format(dm->getTextData("TEXT_POP_RAID_17"), {dm->getTextData("TEXT_GROCERY_19"), 30});
    // The fight has been left by now, so the message is looked for on the hub's layer.
    EXPECT_TRUE(showsText(dm->getMainSceneLayer(), told)) << told;
    // Type 11 without the fight's mark means the experience boost: the flag is set and the
    // material stays where the bonus left it.
    dm->setAdmobRewardType(11);
    dm->setIsAdExpReward(false);
    dm->reward("rewarded", "", 0);
    EXPECT_TRUE(dm->getIsAdExpReward());
    EXPECT_DOUBLE_EQ(dm->getGroceryValue(19), before + 30);
}

TEST_F(AutoBattleHudTest, ARetrySpendsAnEntryAndWithoutOneSaysSo) {
    struct Case {
        int entries;
        bool fresh;
    };
    for (const Case c : {Case{1, true}, Case{0, false}}) {
        dm->setBossWeekNum(2);
        // This setter subtracts what it is given. With 3 entries held and 1 wanted, 2 is passed
        // and 1 remains.
        dm->setBossWeekCount(2, dm->getBossWeekCount(2) - c.entries);
        ASSERT_EQ(dm->getBossWeekCount(2), c.entries);
        enterWeek();
        toTheBoss();
        fight->setPausePopup();
        // Kept for comparing addresses only, as a retry replaces this layer with a new one.
        C_AUTO_BATTLE_SCENE* old = fight;
        report(dynamic_cast<Custom_Pop*>(fight->getPausePopup()), C_AUTO_BATTLE_SCENE::kRetryTag);
        // Checked before any step, while the old layer is still there to be searched.
        EXPECT_EQ(boxesSaying("TEXT_POP_WEEK_53"), c.fresh ? 0 : 1);
        advance(1.5);
        // Both cases end at 0: the one entry was spent, or there was none and the count did not go
        // below zero.
        EXPECT_EQ(dm->getBossWeekCount(2), 0);
        eng::Node* now = runningLayer();
        EXPECT_EQ(now != old, c.fresh) << c.entries;
        EXPECT_NE(dynamic_cast<BOSS_WEEK_SCENE*>(now), nullptr);
        eng::Director::getInstance()->popScene();
        step(2);
        // The refused retry keeps its pause popup open, and it must not remain on the stack for
        // later tests.
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

// The store's hooks as they stand, with the combat power's inputs moved by a fixed amount.
class PowerShift : public C_DATA_MANAGER_HOOKS {
public:
    // Borrows the hooks it wraps and does not own them, so they must outlive this object.
    explicit PowerShift(C_DATA_MANAGER_HOOKS* base) : base_(base) {}
    void loadItemData(int hero) override { base_->loadItemData(hero); }
    void loadStoneData() override { base_->loadStoneData(); }
    void calcHeroStats(int hero) override { base_->calcHeroStats(hero); }
    double getEquipmentStatPoint(int kind) override { return base_->getEquipmentStatPoint(kind); }
    double getEquipmentBasicStatPoint(int kind) override { return base_->getEquipmentBasicStatPoint(kind); }
    double getEquipmentOptionStatPoint(int kind) override { return base_->getEquipmentOptionStatPoint(kind); }
    // Adds `shift` to the wrapped hooks' values on each call, so a changed shift counts from the
    // next read on.
    C_POWER_INPUT getPowerInput(int hero) override {
        C_POWER_INPUT in = base_->getPowerInput(hero);
        in.HP += shift.HP;
        in.MP += shift.MP;
        in.Weight += shift.Weight;
        in.ATK_Min += shift.ATK_Min;
        in.ATK_Max += shift.ATK_Max;
        in.MAGIC += shift.MAGIC;
        in.DIE += shift.DIE;
        in.DIE_DEF += shift.DIE_DEF;
        return in;
    }
    // Public so that a test can set it again between cases while the hooks stay installed.
    C_POWER_INPUT shift;

private:
    C_DATA_MANAGER_HOOKS* base_;
};

// The power row narrows only past ten million, in the boss fights and the kingdom alike. The power is set exactly: every input it
// multiplies is cancelled and the HP alone gives power x 300.
TEST_F(AutoBattleHudTest, AHugeAttackPowerNarrowsItsValueOnlyPastTenMillion) {
    // `hooks` lives on this test's stack, so the former hooks are kept and put back before it goes
    // out of scope.
    C_DATA_MANAGER_HOOKS* was = dm->getHooks();
    PowerShift hooks(was);
    dm->setHooks(&hooks);
    const int c = dm->getCharacterType();
    dm->setStateAll(c);
    struct Case {
        double power;
        float scale;
        const char* shown;
    };
    // Neighbouring values around the limit: ten million itself still gets the wider 0.9, and one
    // more gets 0.75.
    const Case cases[] = {{10000000, 0.9f, "10,000,000"}, {10000001, 0.75f, "10,000,001"}};
    for (bool kingdom : {false, true}) {
        for (const Case k : cases) {
            SCOPED_TRACE(kingdom ? "kingdom" : "week");
            // Cleared first, so `base` holds the inputs without the previous case's shift.
            hooks.shift = {};
            const C_POWER_INPUT base = hooks.getPowerInput(c);
            // The HP total must come to power x 300. For ten million that is 3,000,000,000, so a
            // hero with 500 HP and a base of 100 needs a shift of 2,999,999,400.
            hooks.shift.HP = k.power * 300 - dm->getHp(c) - base.HP;
            // From here on each shift cancels the hero's own value plus its base, so the sum is
            // zero and adds nothing to the power.
            hooks.shift.MP = -dm->getMp(c) - base.MP;
            hooks.shift.Weight = -dm->getWeight(c) - base.Weight;
            hooks.shift.ATK_Min = -dm->getATK_Min(c) - base.ATK_Min;
            hooks.shift.ATK_Max = -dm->getATK_Max(c) - base.ATK_Max;
            hooks.shift.MAGIC = -dm->getMAGIC(c) - base.MAGIC;
            hooks.shift.DIE = -dm->getDIE(c) - base.DIE;
            hooks.shift.DIE_DEF = -dm->getDIE_DEF(c) - base.DIE_DEF;
            if (kingdom) {
                dm->setSelectKnigdomStageNum(2);
                enter(KINGDOM_SCENE::scene());
            } else {
                enterWeek();
            }
            // Stops here if an input was missed, since the label checks below mean something only
            // at the exact power.
            ASSERT_DOUBLE_EQ(dm->getAttackPower(c), k.power);
            eng::Label* value = fight->getStatValue(0);
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->getString(), k.shown);
            EXPECT_FLOAT_EQ(value->getScaleX(), k.scale) << k.shown;
            eng::Director::getInstance()->popScene();
            step(2);
        }
    }
    dm->setHooks(was);
    // Works the hero's values out again under the restored hooks, so the shifted power does not
    // stay in the store.
    dm->setStateAll(c);
}

// A node's box in window points (the top bar and its icons stand unscaled).
eng::Rect worldBox(const eng::Node* n) {
    // The box is given in the parent's space. Only its origin is converted, so the node needs a
    // parent, and a scaled one would make the size wrong.
    const eng::Rect b = n->getBoundingBox();
    const eng::Vec2 at = n->getParent()->convertToWorldSpace(b.origin);
    return eng::Rect(at.x, at.y, b.size.width, b.size.height);
}
// The comparisons are strict, so boxes that only share an edge do not meet: 0 to 10 beside 10 to
// 20 fails on 10 < 10.
bool meet(const eng::Rect& a, const eng::Rect& b) {
    return a.getMinX() < b.getMaxX() && b.getMinX() < a.getMaxX() && a.getMinY() < b.getMaxY() &&
           b.getMinY() < a.getMaxY();
}

// The field a player sees runs from the gauges up to the top bar's foot: the hero, the boss and
// the pets stand and fly there (on the tables' line 260 they stood under the bar).
TEST_F(AutoBattleHudTest, TheFightersStandOnTheFieldUnderTheTopBar) {
    // Chosen before either fight is built, so all five pet slots are filled in both.
    for (int j = 0; j < 5; ++j) dm->setPetSelectBtn(j, true, false);
    for (const bool guild : {false, true}) {
        guild ? enterGuild() : enterWeek(0, 1);
        advance(4.0);
        const eng::Rect bar = worldBox(named(fight->getUILayer(), "top_bar"));
        const eng::Rect gauges = worldBox(named(fight->getUILayer(), "gauge_frame"));
        // The fighters' layer may be zoomed, so the sprite's position goes through its parent
        // before it is compared with the HUD.
        const auto groundOf = [](C_UNIT* u) {
            return u->getSprite()->getParent()->convertToWorldSpace(u->getSprite()->getPosition()).y;
        };
        ASSERT_NE(fight->getHero(), nullptr);
        ASSERT_NE(fight->getBossUnit(), nullptr) << "the boss is in at 4 s";
        for (C_UNIT* u : {fight->getHero(), fight->getBossUnit()}) {
            const float y = groundOf(u);
            EXPECT_GT(y, gauges.getMaxY() + 20) << guild << ": clear of the gauges with its health bar";
            EXPECT_LT(y, bar.getMinY() - 20) << guild << ": a figure's head under the bar";
        }
        for (int i = 0; i < 5; ++i) {
            ASSERT_NE(fight->getPet(i), nullptr) << i;
            EXPECT_LT(groundOf(fight->getPet(i)), bar.getMinY() - 10) << guild << " pet " << i;
            // A larger y is higher on the screen, so a flying pet's point lies above the hero's
            // ground.
            EXPECT_GT(groundOf(fight->getPet(i)), groundOf(fight->getHero())) << guild << " pet " << i << " flies";
        }
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

// Each automatic fight marks its field on the unit registry: the fighters' layer, the top bar's
// foot as its top and, as the lowest a health bar hangs, just over the skill cells (the wave
// monster's bar hung behind them).
TEST_F(AutoBattleHudTest, EachFightMarksItsFieldUnderTheTopBarAndOverTheSkillCells) {
    const char* names[] = {"week", "guild", "kingdom", "endless"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        enterNamed(name);
        // Read after entering, because each fight writes its own field into the shared registry.
        const C_BATTLE_FIELD& field = C_UNITMGR::getInstance()->getField();
        EXPECT_TRUE(field.holds(fight->getHero())) << "the hero's layer";
        EXPECT_FLOAT_EQ(field.top(), worldBox(named(fight->getUILayer(), "top_bar")).getMinY());
        for (int k = 0; k < 3; ++k) {
            // The bar floor must lie above the cell's top edge by less than 5. With a top edge at
            // 200 it falls between 200 and 205, for all three cells alike.
            const float cell = fight->getSkillBack(k)->getWorldBoundingBox().getMaxY();
            EXPECT_GT(field.barFloor(), cell) << k;
            EXPECT_LT(field.barFloor(), cell + 5) << k;
        }
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

// The enhance-roll and soul-stone counts hang under the bar, clear of the experience bar and its
// figures between them.
TEST_F(AutoBattleHudTest, TheTopBarsCountsLeaveTheExperienceFiguresBare) {
    enterWeek(0, 1);
    eng::Node* bar = named(fight->getUILayer(), "top_bar");
    eng::Node* exp = named(bar, "exp_label");
    ASSERT_NE(exp, nullptr);
    // Both icons are tested against the figures and against the bar itself, since the figures need
    // not cover the whole bar.
    for (const char* icon : {"enhance_roll_icon", "soul_stone_icon"}) {
        eng::Node* n = named(bar, icon);
        ASSERT_NE(n, nullptr) << icon;
        EXPECT_FALSE(meet(worldBox(n), worldBox(exp))) << icon;
        EXPECT_FALSE(meet(worldBox(n), worldBox(named(bar, "exp_bar")))) << icon;
    }
}

}  // namespace
}  // namespace scenes_test
