// The endless stage: its ten waves and their levels by stage, the boss or the elite, the clear
// that starts the stage afresh, the defeat popup and its roads, the pause popup's tags, the
// freeze, the game speed and the boost clock, the background by stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/visuals/Texture.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "net/C_SERVER_NOTICES.h"
#include "scenes/SceneMakers.h"
#include "scenes/battle/BATTLE_SCENE.h"
#include "scenes/battle/C_FIELD_CAMERA.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/EndlessFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// The levels a stage's ten waves draw keep near the stage number, and the spread widens as the
// stage rises. Each case plays a whole stage and holds every wave's level to inclusive bounds.
TEST_F(EndlessStageTest, WaveLevelsFollowTheStageAndStayWithinTheTable) {
    struct Case {
        int stage;
        int low, high;
    };
    // Stage 9 expects no spread, stage 10 two levels either way (8 to 12) and stage 100 four (96
    // to 104). Stage 3500 would reach 3504 by the same rule, but the table ends at 3500, so its
    // upper bound is cut there.
    for (const Case c : {Case{9, 9, 9}, Case{10, 8, 12}, Case{100, 96, 104}, Case{250, 246, 254}, Case{3500, 3496, 3500}}) {
        enterEndless(c.stage);
        const std::vector<int> levels = playWaves();
        // Asserted before the loop, because an empty list would let the bounds below pass without
        // a single check.
        ASSERT_EQ(levels.size(), 10u) << c.stage;
        for (int l : levels) {
            EXPECT_GE(l, c.low) << c.stage;
            EXPECT_LE(l, c.high) << c.stage;
        }
        // Still 10 here: the count moves to 11 with the run that brings the boss, after the tenth
        // monster falls.
        EXPECT_EQ(fight->getWaveNum(), 10) << c.stage;
        // Each case has to start over the hub again, so the run is popped and the frames after it
        // let the change of scene take place.
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessStageTest, TheEleventhRunBringsTheBossOrTheEliteThreeQuartersOfASecondLater) {
    struct Case {
        int stage;
        // A number of 0 means that the boss's number is not checked. The level bounds are checked
        // in every case, so 0 and 0 demand a level of exactly 0.
        int kind, number, lowLevel, highLevel;
    };
    // Stages that divide by 100 bring kind 18, numbered by the hundreds: 100 gives 1 and 3500
    // gives 35. The others bring kind 10 at the stage's level or up to four above, so 250 gives
    // 250 to 254, while 3499 is held to 3500 by the table's end.
    for (const Case c : {Case{100, 18, 1, 0, 0}, Case{3500, 18, 35, 0, 0}, Case{250, 10, 0, 250, 254},
                         Case{3499, 10, 0, 3499, 3500}}) {
        enterEndless(c.stage);
        ASSERT_EQ(playWaves().size(), 10u) << c.stage;
        // The tenth monster falls: the next run finds the field empty and schedules the boss.
        advance(0.2);
        // The count and the boss are checked apart: the eleventh run counts itself at once, while
        // the field stays without a boss until its delay has passed.
        EXPECT_EQ(fight->getWaveNum(), 11) << c.stage;
        EXPECT_EQ(fight->getBossUnit(), nullptr) << c.stage;
        advance(0.75);
        StageUnit* boss = bossUnit();
        ASSERT_NE(boss, nullptr) << c.stage;
        EXPECT_EQ(boss->getUnitType(), c.kind) << c.stage;
        if (c.number) {
            EXPECT_EQ(boss->number, c.number) << c.stage;
        }
        EXPECT_GE(boss->level, c.lowLevel) << c.stage;
        EXPECT_LE(boss->level, c.highLevel) << c.stage;
        // Both kinds get the same wide box, twice the width of the 60 given to the monster made
        // below.
        EXPECT_FLOAT_EQ(boss->box.size.width, 120);
        // The driver has stopped: a monster the boss calls in starts no further wave.
        C_UNITMGR::init()->createMon(fight->getUnitLayer(), eng::Vec2(300, 260), eng::Vec2(300, 260), 1, 1, 0, 14, 0,
                                     eng::Rect(0, 0, 60, 60), 3.5f, 3.5f, false, 0, 0);
        advance(0.5);
        EXPECT_EQ(fight->getWaveNum(), 11) << c.stage;
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessStageTest, AClearPlaysItsBannerAndTheNextStageStarts) {
    enterEndless(37);
    // Kept for comparing addresses. Once the next stage has replaced this scene the pointer must
    // not be followed.
    C_AUTO_BATTLE_SCENE* first = fight;
    ASSERT_EQ(playWaves().size(), 10u);
    advance(1.0);
    ASSERT_NE(bossUnit(), nullptr);
    bossUnit()->die();
    // Outcome 1 is the clear; the defeat test waits for 2 in the same way.
    ASSERT_TRUE(until(1, 1.5));
    EXPECT_FALSE(fight->isFightRunning());
    // At this point the banner is up but the old run still stands. The further 2.6 s below carry
    // the test past the start of the next stage.
    advance(1.6);
    EXPECT_NE(named(fight->getUILayer(), "stage_clear.png"), nullptr);
    EXPECT_EQ(fight->getResultPopup(), nullptr) << "the endless stage shows no clear popup";
    EXPECT_EQ(runningEndless(), first);
    advance(2.6);
    step(2);
    BATTLE_SCENE* next = runningEndless();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    // The stage number is kept in the store and not in the scene, so the step from 37 to 38
    // outlives the run that was cleared.
    EXPECT_EQ(dm->getStageInfinityNum(), 38);
    // The two are the hub and the new run. Had the next stage been pushed instead of put in the
    // old one's place, there would be three, and one more after each clear.
    EXPECT_EQ(stack().size(), 2u) << "the fresh run stands in place of the old one over the hub";
    // The checks below go through this pointer, which would otherwise still name the replaced
    // scene.
    fight = next;
    // Both runs share one unit manager, so the hero is looked for after the old scene has gone,
    // when a late cleanup would already have emptied the new field.
    advance(2.0);
    EXPECT_TRUE(fight->isStarted());
    EXPECT_NE(fight->getHero(), nullptr) << "the old run's teardown left the new run's units";
}

TEST_F(EndlessStageTest, ADefeatShowsRetryAndHomeAndBothLeadOut) {
    struct Case {
        int tag;
        // True where the answer must lead to a new run, false where it must lead back to the hub.
        bool fresh;
    };
    for (const Case c : {Case{C_AUTO_BATTLE_SCENE::kRetryTag, true}, Case{BATTLE_SCENE::kEndlessHomeTag, false}}) {
        enterEndless(5);
        C_AUTO_BATTLE_SCENE* first = fight;
        advance(3.3);
        // The hero is felled with a wave under way, so the defeat comes from a fight that has
        // truly begun.
        ASSERT_NE(waveMonster(), nullptr) << c.tag;
        heroUnit()->die();
        ASSERT_TRUE(until(2, 3.0)) << c.tag;
        // The popup is due about 2 s after the defeat: absent after 1.9 s, present after 2.1 s.
        advance(1.9);
        EXPECT_EQ(fight->getResultPopup(), nullptr) << c.tag;
        advance(0.2);
        Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getResultPopup());
        ASSERT_NE(box, nullptr) << c.tag;
        EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_BATTLE);
        EXPECT_NE(tagged(box, C_AUTO_BATTLE_SCENE::kRetryTag), nullptr);
        EXPECT_NE(tagged(box, BATTLE_SCENE::kEndlessHomeTag), nullptr);
        EXPECT_EQ(tagged(box, C_AUTO_BATTLE_SCENE::kBonusTag - 3), nullptr) << "no home of the boss scenes' kind";
        // The answer may free the popup and its scene, so neither box nor first is followed from
        // here on.
        report(box, c.tag);
        step(3);
        // Long enough to outlast the restart's 4 s fade, so that the scene found below is the one
        // that stays.
        advance(4.5);
        step(2);
        BATTLE_SCENE* now = runningEndless();
        EXPECT_EQ(now != nullptr && now != first, c.fresh) << c.tag;
        // The time scale belongs to the clock and not to the scene. Unless the way home sets it
        // back to 1, the hub would go on at the fight's speed.
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.fresh ? dm->getGameSpeed() : 1.0f) << c.tag;
        if (now) {
            eng::Director::getInstance()->popScene();
            step(2);
        }
        EXPECT_EQ(stack().size(), 1u) << c.tag;
        // The popup manager outlives the scenes, so what is left in it is dropped before the next
        // case.
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(EndlessStageTest, TheBackKeyPausesAtOnceAndThePopupsTagsRestartLeaveOrResume) {
    struct Case {
        int tag;
        // Here left means that the first run no longer plays, and fresh that a new one plays
        // instead. Home is left without fresh, a restart is both, and paused counts only where the
        // first run stays.
        bool paused, left, fresh;
    };
    // Tags 2 and 21 resume the fight, 1 goes home and 0 restarts. Tag 55 stands for an answer with
    // no road of its own: the popup closes, yet the fight stays paused.
    for (const Case c : {Case{2, false, false, false}, Case{21, false, false, false}, Case{1, false, true, false},
                         Case{0, false, true, true}, Case{55, true, false, false}}) {
        enterEndless(3);
        C_AUTO_BATTLE_SCENE* first = fight;
        // The key comes this early on purpose, to show that a pause needs no waiting for the fight
        // to get going.
        advance(0.3);
        eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
        step(2);
        ASSERT_TRUE(fight->isPaused()) << "no lock in the endless stage";
        Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getPausePopup());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTag(), C_AUTO_BATTLE_SCENE::kPausePopupTag);
        // Restart and leave free this scene: it is looked at only while it still stands.
        eng::WeakHandle<C_AUTO_BATTLE_SCENE> shown(fight);
        report(box, c.tag);
        step(2);
        if (C_AUTO_BATTLE_SCENE* still = shown.get()) {
            EXPECT_EQ(still->getPausePopup(), nullptr) << "every answer closes the popup";
        }
        advance(4.5);
        step(2);
        BATTLE_SCENE* now = runningEndless();
        // Going home leaves no endless run, so now is null, which also differs from first. The
        // next check tells that apart from a restart.
        EXPECT_EQ(now != first, c.left) << c.tag;
        EXPECT_EQ(now != nullptr && now != first, c.fresh) << c.tag;
        // The first run may be followed only where it was not left, since the other answers free
        // it.
        if (!c.left) {
            EXPECT_EQ(first->isPaused(), c.paused) << c.tag;
        }
        // The depth differs by case: going home has already reached the hub, the others stand one
        // scene above it. The loop stops at one scene, so the hub itself is never popped.
        while (stack().size() > 1) {
            eng::Director::getInstance()->popScene();
            step(2);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(EndlessStageTest, TheStoresPauseRequestOneAndThePauseButtonOpenThePausePopup) {
    enterEndless(3);
    advance(2.0);
    dm->setIsPause(3, true);
    advance(1.0);
    EXPECT_FALSE(fight->isPaused()) << "request 3 is the boss scenes'";
    // Withdrawn before request 1 is made, so that the pause that follows can come from that
    // request alone.
    dm->setIsPause(3, false);
    dm->setIsPause(1, true);
    advance(1.0);
    EXPECT_TRUE(fight->isPaused());
    // The fight takes the request back as it pauses. Left standing, it would pause the fight again
    // after the resume.
    EXPECT_FALSE(dm->getIsPause(1));
    Custom_Pop* box = dynamic_cast<Custom_Pop*>(fight->getPausePopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_OK);
    // Resumed first, so that the pause button is tried on a running fight with no popup open.
    report(box, C_AUTO_BATTLE_SCENE::kResumeTag);
    step(2);
    fight->onPauseButton();
    box = dynamic_cast<Custom_Pop*>(fight->getPausePopup());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_OK) << "the same popup as the back key's";
    EXPECT_EQ(box->getTag(), C_AUTO_BATTLE_SCENE::kPausePopupTag);
}

TEST_F(EndlessStageTest, ABlockOrAnUpdateFreezesTheStageAtTheNextSweep) {
    struct Case {
        const char* name;
        int block;
        bool update;
        bool frozen;
    };
    // Either cause is enough alone: block 4 without an update, or an update without a block. Block
    // 3 shows that not every block freezes the stage.
    for (const Case c : {Case{"nothing", 0, false, false}, Case{"block 3", 3, false, false}, Case{"block 4", 4, false, true},
                         Case{"update", 0, true, true}}) {
        enterEndless(3);
        advance(2.0);
        dm->setBlockType(c.block);
        dm->setIsNeedUpdate(c.update);
        advance(1.0);
        EXPECT_EQ(fight->isFrozen(), c.frozen) << c.name;
        // The flag alone would not prove that the stage stands still; the scheduler must have
        // stopped calling it too.
        EXPECT_EQ(eng::Director::getInstance()->getScheduler()->isTargetPaused(fight), c.frozen) << c.name;
        // Cleared before the next case, because the store outlives the run and would freeze the
        // next one as well.
        dm->setBlockType(0);
        dm->setIsNeedUpdate(false);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessStageTest, TheStagePlaysAtTheGameSpeedAndItsClockKeepsRealSeconds) {
    // A VIP boost that starts lifts 1.5 to 2.0, one that ends brings 2.0 back to 1.5; the boost
    // clock keeps one tick a real second throughout.
    // Without the boost the build brings a stored 2.0 down to 1.5 at once.
    struct Case {
        float speed;
        bool vipOn;
        int vipLeft;
        float built, after;
    };
    // Only 1.5 and 2.0 trade places. A speed of 1.25 stays as it is whether the boost starts or
    // ends, and the first case is lowered by the build and then left alone.
    for (const Case c : {Case{2.0f, false, 0, 1.5f, 1.5f}, Case{1.5f, false, 1000, 1.5f, 2.0f},
                         Case{1.25f, false, 1000, 1.25f, 1.25f}, Case{2.0f, true, 0, 2.0f, 1.5f},
                         Case{1.25f, true, 0, 1.25f, 1.25f}}) {
        // Set before the stage is entered, because the build reads both to settle its opening
        // speed.
        dm->setGameSpeed(c.speed);
        dm->setIsVip(c.vipOn);
        enterEndless(3);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.built);
        advance(1.0);
        fight->setVipTimeLeft(c.vipLeft);
        // From the boost clock's second tick (the first switches the boost).
        advance(2.5);
        // A late answer to the hub's ping would set the clock back to the server's time.
        settle();
        const int before = dm->getServerTime();
        advance(10.0);
        // Ticks that followed the game speed would come to about 20 at 2.0 and 12 or 13 at 1.25,
        // both outside the margin of 1.
        EXPECT_NEAR(dm->getServerTime() - before, 10, 1) << c.speed << " " << c.vipOn;
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.after) << c.speed << " " << c.vipOn;
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.after) << c.speed << " " << c.vipOn;
        eng::Director::getInstance()->popScene();
        step(2);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
    }
    // The last case leaves its own speed and boost in the store, so the plain values are put back.
    dm->setIsVip(false);
    dm->setGameSpeed(1.0f);
}

// Only the boss fights build the swing window: asked for it, the endless stage has no swing
// phase, gauges nothing and plays on.
TEST_F(EndlessStageTest, TheStageHasNoSwingPhaseWhenOneIsAskedFor) {
    enterEndless(1);
    advance(1);
    const float point = dm->getSwingGagePoint();
    fight->setSwingMode();
    fight->signalSwing();
    // Time for a swing phase to open and run, if there were one; the gauge and the stored point
    // must not have moved by then.
    advance(6);
    EXPECT_FLOAT_EQ(fight->getSwingGauge(), 0);
    EXPECT_FLOAT_EQ(dm->getSwingGagePoint(), point);
    EXPECT_TRUE(onScreen());
    EXPECT_EQ(fight->getOutcome(), 0);
}

TEST_F(EndlessStageTest, TheBackgroundIsTheMapsOrTheBossPicture) {
    struct Case {
        int stage;
        const char* file;
    };
    // Stage 200 divides by 100 and gets the boss picture. Stages 150 and 2250 share one map's
    // picture, so the maps come round again as the stages rise.
    for (const Case c : {Case{1, "bg/bg_101.jpg"}, Case{150, "bg/bg_102.jpg"}, Case{2250, "bg/bg_102.jpg"},
                         Case{200, "bg/bg_boss.jpg"}}) {
        enterEndless(c.stage);
        eng::Node* bg = named(fight, "battle_layer");
        ASSERT_NE(bg, nullptr);
        bool found = false;
        // The lambda calls itself to search at any depth, so it needs a named std::function
        // captured by reference; an auto lambda could not name itself here.
        std::function<void(eng::Node*)> look = [&](eng::Node* n) {
            for (eng::Node* ch : n->getChildren()) {
                if (auto* s = dynamic_cast<eng::Sprite*>(ch); s && s->getTexture() && s->getTexture()->getKey() == c.file) {
                    found = true;
                    EXPECT_EQ(s->getOpacity(), 200) << c.stage;
                }
                look(ch);
            }
        };
        look(bg);
        EXPECT_TRUE(found) << c.stage;
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(EndlessStageTest, AccuracyShowsToATenthOnlyInTheEndlessStage) {
    enterEndless(3);
    // Copied into a string, as the label goes with its scene before the two texts are compared.
    const std::string endless = fight->getStatValue(2)->getString();
    eng::Director::getInstance()->popScene();
    step(2);
    enterWeek();
    const std::string week = fight->getStatValue(2)->getString();
    EXPECT_NE(endless.find('.'), std::string::npos) << endless;
    EXPECT_EQ(week.find('.'), std::string::npos) << week;
}

TEST_F(EndlessStageTest, AServerNoticePushesTheFightsTheTableMakesAndKeepsTheRestAsRecords) {
    struct Case {
        const char* name;
        bool pushed;
    };
    C_SERVER_NOTICES notices;
    for (const Case c : {Case{"BATTLE_SCENE", true}, Case{"BOSS_WEEK_SCENE", true}, Case{"BOSS_GUILD_SCENE", true},
                         Case{"NO_SUCH_FIGHT", false}}) {
        // Measured anew for each case, so the check is on what this push adds and not on a fixed
        // depth.
        const size_t depth = stack().size();
        const int before = notices.count("scene");
        notices.pushScene(c.name);
        step(2);
        advance(1.2);
        EXPECT_EQ(notices.count("scene"), before + 1) << "every push is kept as a notice: " << c.name;
        const std::vector<std::string> now = stack();
        // A name the table does not know adds nothing to the stack, though it was counted as a
        // notice just above.
        EXPECT_EQ(now.size(), depth + (c.pushed ? 1 : 0)) << c.name;
        if (c.pushed) {
            EXPECT_EQ(now.back(), c.name);
            eng::Director::getInstance()->popScene();
            step(2);
        }
    }
    std::string error;
    // A known name is refused too when its argument does not suit: no scene comes back and the
    // reason is put in error.
    EXPECT_EQ(SceneMakers::instance().make("BATTLE_SCENE", "7", error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace scenes_test

namespace scenes_test {
namespace {

// Blows knock the wave's monster back and the hero follows it: the fight's layers slide so the
// hero never stays past the window's middle, and the next monster still comes in from the
// window's right edge.
TEST_F(EndlessStageTest, TheFightStaysOnTheWindowAsTheHeroPressesOn) {
    enterEndless(1);
    EXPECT_EQ(dm->getNowPosition(), 1);
    EXPECT_FALSE(dm->isTutorialBattle()) << "no tutorial rules in the endless stage";
    StageUnit* first = firstWaveMonster();
    ASSERT_NE(first, nullptr);
    const float W = eng::Director::getInstance()->getWinSize().width;
    // A sprite's position is counted in its layer, which slides. Going through the parent gives
    // the place on the window.
    auto windowX = [](C_UNIT* u) { return u->getSprite()->getParent()->convertToWorldSpace(u->getSprite()->getPosition()).x; };
    StageUnit* hero = heroUnit();
    ASSERT_NE(hero, nullptr);
    hero->setX(W - 40);
    first->setX(W + 60);
    advance(1.0);
    EXPECT_LE(windowX(hero), W / 2 + 0.5f) << "the hero back at the middle";
    // Bringing the hero from W - 40 to W / 2 takes a slide of W / 2 - 40, which is 200 on a window
    // 480 wide. The bound leaves 20 to spare.
    EXPECT_GT(fight->getCamera().slid(), W / 2 - 60);
    eng::Node* units = fight->getUnitLayer();
    EXPECT_NEAR(units->getPositionX(), -fight->getCamera().slid(), 0.01f) << "the monster's layer slid with the hero";
    first->die();
    StageUnit* next = nullptr;
    for (int i = 0; i < 100 && !next; ++i) {
        advance(0.1);
        // The fallen monster may still be the one found for a while, so it is passed over until
        // another takes its place.
        if (StageUnit* m = waveMonster(); m && m != first) next = m;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->getSprite()->getParent()->convertToWorldSpace(next->position).x, W / 2 + 370, 0.5f)
        << "it starts off the window's right edge as the first did";
}

// A hero left behind its post (a blow's push, a stunned monster it chases) brings the slid layers
// back until it stands at its post again, never past where they started; the units' field hears
// every slide, so their window places follow the layers both ways.
TEST_F(EndlessStageTest, AHeroBehindItsPostBringsTheSlidFightBack) {
    enterEndless(1);
    StageUnit* first = firstWaveMonster();
    ASSERT_NE(first, nullptr);
    const float W = eng::Director::getInstance()->getWinSize().width;
    const float post = W / 2 - C_FIELD_CAMERA::kPostShort;
    StageUnit* hero = heroUnit();
    ASSERT_NE(hero, nullptr);
    eng::Node* layer = fight->getUnitLayer();
    const C_BATTLE_FIELD& field = C_UNITMGR::getInstance()->getField();
    auto windowX = [layer](C_UNIT* u) { return layer->convertToWorldSpace(u->getSprite()->getPosition()).x; };
    hero->setX(W + 200);
    first->setX(W + 300);
    advance(1.0);
    const float slid = fight->getCamera().slid();
    // From W + 200 back to the middle is a slide of W / 2 + 200, so this bound is well within
    // reach and leaves room to slide back later.
    ASSERT_GT(slid, W / 2);
    EXPECT_NEAR(field.slide(), -layer->getPositionX(), 0.01f) << "the field hears the slide";
    // A window place becomes a field place by adding the slide: with the layer at -440, a window x
    // of 280 is 720 on the field.
    EXPECT_NEAR(C_UNITMGR::getInstance()->fieldX(W / 2 + 40), W / 2 + 40 - layer->getPositionX(), 0.01f);
    // Behind its post, but not behind where the layers started: back to the post.
    first->setStunned(true);
    // With both stunned neither walks, so the hero's change of place on the window is the camera's
    // doing.
    hero->setStunned(true);
    // Taking the layer's place away turns a window x into a layer x: the hero lands 100 to the
    // left of its post as seen on the window.
    hero->setX(post - 100 - layer->getPositionX());
    advance(1.0);
    EXPECT_GE(windowX(hero), post - 1.0f) << "the hero at its post again";
    EXPECT_LE(windowX(hero), W / 2 + 1.0f);
    EXPECT_LT(fight->getCamera().slid(), slid - 50) << "the layers came back";
    EXPECT_GE(fight->getCamera().slid(), slid - 101) << "no further than the hero lagged";
    EXPECT_NEAR(field.slide(), -layer->getPositionX(), 0.01f);
    // Far behind where they started: the layers stop there, unslid.
    hero->setX(-400);
    advance(1.0);
    // Compared exactly, because the slide must stop at zero itself and not merely near it; a
    // remainder would shift every later place on the field.
    EXPECT_EQ(fight->getCamera().slid(), 0.0f);
    EXPECT_EQ(layer->getPositionX(), 0.0f);
    EXPECT_EQ(field.slide(), 0.0f);
    EXPECT_EQ(C_UNITMGR::getInstance()->fieldX(W / 2 + 40), W / 2 + 40);
}

}  // namespace
}  // namespace scenes_test
