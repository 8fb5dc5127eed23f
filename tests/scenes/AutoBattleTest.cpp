// The automatic fights (week boss, guild boss): the frame's hero and pets, the start at 1.6 s,
// the boss at 2.9 s, the hero's own fighting, the clear and defeat checks and the exit flags.
#include <gtest/gtest.h>

#include <string>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Sprite.h"
#include "items/C_ITEM.h"
#include "items/C_ITEM_MGR.h"
#include "scenes/battle/BOSS_GUILD_SCENE.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "scenes/raid/RAID_SCENE.h"
#include "scenes/raid/WORLDBOSS_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// With no pet selected, all five slots asked for must give null. The selection is then set while
// no fight is on screen and a second fight is entered, which fills slots 0 to 2 in order of pet
// number: 2, 5, 9.
TEST_F(AutoBattleTest, ThreePetsStandInTheirSlotsAndNoneSelectedMakesNone) {
    enterWeek();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(fight->getPet(i), nullptr) << i;
    eng::Director::getInstance()->popScene();
    step(2);
    // The selection has to be in the store before the next fight is entered, because the slots are
    // checked right after entering, with no time run in between.
    for (int j : {2, 5, 9}) dm->setPetSelectBtn(j, true, false);
    enterWeek();
    // Each row's rise over the ground line at a twelfth, under the top bar.
    const struct { int number; float x, y; } pets[] = {
        {2, -100, 260 + (330 - 260) / 12.0f}, {5, -70, 260 + (360 - 260) / 12.0f}, {9, -40, 260 + (340 - 260) / 12.0f}};
    // Worked out, the heights are 260 + 70/12 = 265.83, 260 + 100/12 = 268.33 and 260 + 80/12 =
    // 266.67, and the pets stand 30 apart from x = -100 to -40.
    for (int i = 0; i < 3; ++i) {
        StageUnit* p = unit(fight->getPet(i));
        ASSERT_NE(p, nullptr) << i;
        EXPECT_EQ(p->number, pets[i].number);
        EXPECT_FLOAT_EQ(p->position.x, pets[i].x);
        EXPECT_FLOAT_EQ(p->position.y, pets[i].y);
        EXPECT_EQ(p->getUnitType(), 4);
    }
    EXPECT_EQ(fight->getPet(3), nullptr);
    ASSERT_NE(heroUnit(), nullptr);
    EXPECT_FLOAT_EQ(heroUnit()->position.x, -70);
    EXPECT_FLOAT_EQ(heroUnit()->position.y, 260);
}

// The store holds -3 for the costume, yet the hero must exist and carry number 0, so a bad value
// from the store may not leave the fight without a hero.
TEST_F(AutoBattleTest, ANegativeCostumeStillMakesTheHero) {
    dm->setCostumeSelectedNum(0, -3);
    enterWeek();
    ASSERT_NE(heroUnit(), nullptr);
    EXPECT_EQ(heroUnit()->number, 0);
}

TEST_F(AutoBattleTest, TheFightStartsAt1_6SecondsAndTheBossComesAt2_9) {
    enterWeek(2, 3);
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(1.5);
    EXPECT_FALSE(fight->isStarted());
    advance(0.2);
    EXPECT_TRUE(fight->isStarted());
    EXPECT_TRUE(fight->isDriving());
    advance(1.0);
    EXPECT_EQ(fight->getBossUnit(), nullptr);
    EXPECT_TRUE(dm->getBackKeyLock());
    advance(0.3);
    ASSERT_NE(bossUnit(), nullptr);
    // The number joins the two choices made on entry: boss 2 at difficulty 3 gives 2 * 10 + 3 =
    // 23.
    EXPECT_EQ(bossUnit()->number, 23);
    EXPECT_EQ(bossUnit()->getUnitType(), 26);
    EXPECT_FLOAT_EQ(bossUnit()->box.size.width, 250);
    EXPECT_TRUE(fight->isFightRunning());
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(AutoBattleTest, AFightLeftBeforeTheBossComesGivesTheHubItsBackKey) {
    dm->setIsTutorialPop(true, 26);  // the boss list's guide box, which holds the key itself, was seen
    enterWeek(2, 3);
    // One second is before the 1.6 s start, so the lock is still held by the entrance and leaving
    // has to release it; the boss that would normally do so never comes.
    advance(1.0);
    ASSERT_TRUE(dm->getBackKeyLock());
    fight->leaveForHome();
    step(2);
    EXPECT_FALSE(dm->getBackKeyLock());
}

// A fight that leaves before it ever showed, by each road a scene leaves by, gives the hub its
// back key: the key opens the hub's leave box afterwards.
TEST_F(AutoBattleTest, AFightThatLeavesUnseenLeavesTheBackKeyFree) {
    expectUnseenLeavingFreesTheBackKey({
        {"week boss",
         [this] {
             dm->setBossWeekNum(2);
             dm->setBossWeekDifficulty(2, 3);
             return BOSS_WEEK_SCENE::scene();
         }},
        {"guild boss",
         [this] {
             dm->setBossGuildNum(1);
             return BOSS_GUILD_SCENE::scene();
         }},
        {"kingdom battle",
         [this] {
             dm->setSelectKnigdomStageNum(2);
             return KINGDOM_SCENE::scene();
         }},
        {"raid",
         [this] {
             dm->setRaidNum(0);
             return RAID_SCENE::scene();
         }},
        {"world boss",
         [this] {
             dm->setRaidNum(0);
             return WORLDBOSS_SCENE::scene();
         }},
    });
}

// A fight entering before the one it follows has left (a fade from one to the next) keeps the key
// the leaving fight gives up until its own boss comes in.
TEST_F(AutoBattleTest, AFightThatFollowsAnotherHoldsTheBackKeyUntilItsBoss) {
    enterWeek(2, 3);
    ASSERT_TRUE(dm->getBackKeyLock());
    // The second scene is built while the first is still running and holding the lock, so the
    // first one's exit comes after the second one's creation. That order is what could wrongly
    // free the key.
    eng::Scene* next = BOSS_WEEK_SCENE::scene();
    auto* second = dynamic_cast<C_AUTO_BATTLE_SCENE*>(next->getChildren().front());
    eng::Director::getInstance()->replaceSceneWithFade(next, 1.0f);
    // The fade lasts 1 s, so after 1.5 s it is over and the first fight is gone, while the second
    // is still short of its boss at 2.9 s.
    advance(1.5);
    ASSERT_FALSE(eng::Director::getInstance()->isTransitionRunning());
    // The fixture's pointer still names the fight that was replaced; it must be moved to the
    // second before onScreen() or any boss query is used.
    fight = second;
    ASSERT_TRUE(onScreen());
    EXPECT_TRUE(dm->getBackKeyLock()) << "the first fight left, the second waits for its boss";
    advance(3.0);
    ASSERT_NE(fight->getBossUnit(), nullptr);
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(AutoBattleTest, TheGuildBossIsKind27WithASquareBox) {
    dm->setBossGuildNum(1);
    // The setter is given the difference between the wanted difficulty 2 and the current one: from
    // 0 it gets 2, from 1 it gets 1. Boss 1 at difficulty 2 is then expected as number 12.
    dm->setBossGuildDifficulty(1, 2 - dm->getBossGuildDifficulty(1));
    enter(BOSS_GUILD_SCENE::scene());
    advance(3.0);
    ASSERT_NE(bossUnit(), nullptr);
    EXPECT_EQ(bossUnit()->number, 12);
    EXPECT_EQ(bossUnit()->getUnitType(), 27);
    EXPECT_FLOAT_EQ(bossUnit()->box.size.width, 120);
}

TEST_F(AutoBattleTest, TheHeroAttacksInReachAndClosesInOtherwise) {
    enterWeek();
    advance(3.0);
    StageUnit* h = heroUnit();
    StageUnit* b = bossUnit();
    ASSERT_TRUE(h && b);
    // The reach ends between 95 and 105, and a gap of 0, hero and boss on the same spot, is also
    // no attack: there is a lower bound as well as an upper one.
    const struct { float gap; bool attacks; } cases[] = {{95, true}, {105, false}, {0, false}};
    for (const auto& c : cases) {
        // Running actions are stopped on both sprites first, so that a move already under way does
        // not shift the positions set next.
        b->getSprite()->stopAllActions();
        h->getSprite()->stopAllActions();
        h->setX(200);
        b->setX(200 + c.gap);
        const int before = h->attacks;
        // The driver is called by hand with no time passing, so exactly one decision is made and
        // the count rises by 1 or stays.
        fight->driveHero(0);
        EXPECT_EQ(h->attacks - before, c.attacks ? 1 : 0) << c.gap;
    }
}

// A hero left standing idle (the command channel's `fight idle`): the scene drives it no more,
// with the boss in its reach; a driven one strikes it.
TEST_F(AutoBattleTest, AHeroLeftIdleStandsWithTheBossInReach) {
    for (bool idle : {false, true}) {
        dm->setAutoType(2);
        enterWeek();
        advance(3.0);
        StageUnit* h = heroUnit();
        StageUnit* b = bossUnit();
        ASSERT_TRUE(h && b);
        if (idle) fight->standIdle();
        EXPECT_EQ(fight->isDriving(), !idle);
        b->getSprite()->stopAllActions();
        h->getSprite()->stopAllActions();
        h->setX(200);
        // A gap of 50 is well inside the reach, so only the idle order can explain a hero that
        // does not strike in the next 5 s.
        b->setX(250);
        const int attacks = h->attacks;
        advance(5.0);
        EXPECT_EQ(h->attacks > attacks, !idle) << (idle ? "idle" : "driven");
        EXPECT_EQ(fight->getOutcome(), 0) << "the fight goes on";
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(AutoBattleTest, TheBossFallingIsAClearAndTheDriverStops) {
    enterWeek();
    advance(3.0);
    ASSERT_NE(bossUnit(), nullptr);
    bossUnit()->die();
    advance(1.1);
    EXPECT_EQ(fight->getOutcome(), 1);
    EXPECT_FALSE(fight->isDriving());
    EXPECT_FALSE(fight->isFightRunning());
}

// When both sides are down at the same check, the defeat wins: outcome 2, not the 1 of a clear.
// Both deaths are set before any time passes, so neither can be judged alone.
TEST_F(AutoBattleTest, TheHeroDyingAsTheBossFallsIsADefeat) {
    enterWeek();
    advance(3.0);
    ASSERT_TRUE(bossUnit() && heroUnit());
    bossUnit()->die();
    heroUnit()->die();
    heroUnit()->bury();
    advance(1.1);
    EXPECT_EQ(fight->getOutcome(), 2);
    EXPECT_FALSE(fight->isDriving());
}

TEST_F(AutoBattleTest, LeavingRaisesTheThreeBattleFlags) {
    enterWeek();
    // The flags are lowered after entering, so finding them raised at the end can only come from
    // the exit.
    dm->setIsBattle(false);
    dm->setIsBattle1(false);
    dm->setIsBattle2(false);
    eng::Director::getInstance()->popScene();
    step(2);
    EXPECT_TRUE(dm->getIsBattle());
    EXPECT_TRUE(dm->getIsBattle1());
    EXPECT_TRUE(dm->getIsBattle2());
}

TEST_F(AutoBattleTest, TheBackKeyWaitsForTheBossThenPausesAndResumes) {
    enterWeek();
    advance(2.5);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(fight->isPaused()) << "locked until the boss comes";
    // This brings the fight to just past 3 s, after the boss's entrance has unlocked the key, and
    // the same key press now pauses.
    advance(0.6);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    ASSERT_TRUE(fight->isPaused());
    Custom_Pop* box = topPopup();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_OK);
    EXPECT_EQ(box->getTag(), C_AUTO_BATTLE_SCENE::kPausePopupTag);
    // The pause must reach the scheduler too, or the fight's timed steps would go on behind the
    // popup; resuming has to undo both.
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isTargetPaused(fight));
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(fight->isPaused());
    EXPECT_EQ(fight->getPausePopup(), nullptr);
    EXPECT_FALSE(eng::Director::getInstance()->getScheduler()->isTargetPaused(fight));
}

TEST_F(AutoBattleTest, TheStoresPauseRequestOpensThePopupWithinASecond) {
    enterWeek();
    advance(3.0);
    dm->setIsPause(3, true);
    advance(1.0);
    EXPECT_TRUE(fight->isPaused());
    // The request is taken back once served; left raised, it would ask for the pause again after a
    // resume.
    EXPECT_FALSE(dm->getIsPause(3));
    EXPECT_NE(fight->getPausePopup(), nullptr);
}

TEST_F(AutoBattleTest, ThePausePopupsTagsResumeLeaveOrDoNothing) {
    struct Case {
        int tag;
        bool paused, left;
    };
    // Tag 0 leaves the fight paused, tag 2 resumes it and tag 1 leaves it.
    for (const Case c : {Case{0, true, false}, Case{2, false, false}, Case{1, false, true}}) {
        enterWeek();
        advance(3.0);
        fight->setPausePopup();
        report(dynamic_cast<Custom_Pop*>(fight->getPausePopup()), c.tag);
        step(2);
        // Only the address is compared here. After a leave the fight may be gone, so it is asked
        // about its pause only in the branch where it is still the running scene's first child.
        const bool left = eng::Director::getInstance()->getRunningScene()->getChildren().front() != fight;
        EXPECT_EQ(left, c.left) << c.tag;
        if (!left) {
            EXPECT_EQ(fight->isPaused(), c.paused) << c.tag;
            eng::Director::getInstance()->popScene();
            step(2);
        }
        // Tag 0 leaves its popup open, so the manager is emptied before the next case.
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(AutoBattleTest, AClearShowsTheResultPopupFourSecondsAfterTheCheckAndHomeLeaves) {
    enterWeek();
    advance(3.0);
    bossUnit()->die();
    ASSERT_TRUE(until(1, 1.5));
    // 3.8 s and then 4.2 s after the clear bracket the four-second wait before the popup.
    advance(3.8);
    EXPECT_EQ(fight->getResultPopup(), nullptr);
    advance(0.4);
    Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getResultPopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_BATTLE);
    EXPECT_NE(tagged(box, C_AUTO_BATTLE_SCENE::kHomeTag), nullptr);
    EXPECT_NE(tagged(box, C_AUTO_BATTLE_SCENE::kBonusTag), nullptr);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
    report(box, C_AUTO_BATTLE_SCENE::kHomeTag);
    step(2);
    EXPECT_FALSE(onScreen());
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
}

TEST_F(AutoBattleTest, ADefeatShowsItsPopupAndAPracticeOnlyOneButton) {
    struct Case {
        bool guild, training;
        bool bonus;
    };
    // The bonus button is missing only for a guild fight in training; a lost week fight and a real
    // guild fight both offer it.
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{true, true, false}}) {
        if (c.guild) {
            dm->setBossGuildNum(0);
            dm->setIsGuildTraining(c.training);
            enter(BOSS_GUILD_SCENE::scene());
        } else {
            enterWeek();
        }
        advance(3.0);
        heroUnit()->die();
        ASSERT_TRUE(until(2, 3.0)) << c.guild << c.training;
        // A defeat's popup is up after 2.1 s, sooner than the four seconds of a clear.
        advance(2.1);
        Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getResultPopup());
        ASSERT_NE(box, nullptr) << c.guild << c.training;
        EXPECT_NE(tagged(box, C_AUTO_BATTLE_SCENE::kHomeTag), nullptr);
        EXPECT_EQ(tagged(box, C_AUTO_BATTLE_SCENE::kBonusTag) != nullptr, c.bonus) << c.guild << c.training;
        report(box, C_AUTO_BATTLE_SCENE::kHomeTag);
        step(3);
        EXPECT_FALSE(onScreen());
        C_POPUP_MGR::getInstance()->deleteAll();
        step(1);
    }
}

// Auto-sell at level 10 over a fight's drops of levels 5, 10 and 20: the two at or below the level
// are paid in gold, the third is kept and written with the file on the way home.
TEST_F(AutoBattleTest, AutoSellPaysTheDropsUpToItsLevelAndTheRestReachTheFile) {
    dm->setIsItemAutoSell(true, false);
    dm->setItemAutoSellLevel(10);
    enterWeek();
    advance(3.0);
    C_ITEM_MGR* items = C_ITEM_MGR::getInstance();
    double price = 0;
    for (int level : {5, 10, 20}) {
        // The drops are made once the fight is running, so that they belong to this fight's items
        // and are settled on its way out.
        C_ITEM* drop = items->createItemInfinity(0, 0, 1, level, false);
        ASSERT_NE(drop, nullptr) << level;
        drop->nLv = level;  // the drop tables pick a level near the asked one: pinned
        // The level itself counts as sold: the prices of 5 and 10 are summed, 20 is left out.
        if (level <= 10) price += drop->fPrice;
    }
    // With a price of zero the gold checks below would pass even if nothing were sold.
    ASSERT_GT(price, 0);
    auto records = [this] {
        int n = 0;
        // rfind with start 0 matches only at the beginning of the name, so this counts the saved
        // records whose key starts with the item prefix.
        for (const std::string& k : saveFile().getMemberNames()) n += k.rfind("cha_01_item_", 0) == 0 ? 1 : 0;
        return n;
    };
    // Counted after the drops exist but before the fight ends, so the later rise of one is the
    // level 20 drop being written.
    const int before = records();
    const double gold = dm->getGold();
    bossUnit()->die();
    ASSERT_TRUE(until(1, 1.5));
    advance(4.2);
    Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getResultPopup());
    ASSERT_NE(box, nullptr);
    report(box, C_AUTO_BATTLE_SCENE::kHomeTag);
    step(2);
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + price);
    // Sold or kept, no drop may stay in the fight's own list, where the next fight would find it.
    EXPECT_EQ(items->getInGameItemCountMax(), 0);
    EXPECT_EQ(records(), before + 1) << "the kept drop is in the file";
    EXPECT_DOUBLE_EQ(saveFile()["gold"].asDouble(), gold + price);
}

}  // namespace
}  // namespace scenes_test
