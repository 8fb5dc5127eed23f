// The end of a stage: star missions and the records a clear stores, the death with its single
// revive, the defeat, time over, restarts and their energy, the pause box, the back key and the
// way home.
#include <gtest/gtest.h>

#include <json/json.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "battle/effects/C_BULLETMGR.h"
#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/C_SOUND_MGR.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "screens/boss/PopupYouDie.h"
#include "screens/stages/PopupClearResult.h"
#include "screens/stages/PopupKingdomEnter.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// Each helper drives the battle through its public calls and then lets game time pass, because the
// end of a stage is spread over timed steps and an expectation placed right after the call would
// come too early.
class StageEndTest : public StageFixture {
protected:
    // The clear test finds no enemy; the records are stored 4 s later when the result opens.
    void clearNow() {
        // Calling the check directly saves waiting for its own turn. It takes effect only with no
        // enemy left and a hero that is not stopped, so a test that adds enemies must kill them
        // before it calls this.
        stage->checkClear(1.0f);
        // The extra 0.1 s carries the run past the 4 s mark, so the stored records can be read as
        // soon as this returns.
        advance(4.1);
    }
    // Both combo counters are cleared before the new value is set; otherwise a run of 10 after one
    // of 55 could still be measured by the earlier best.
    void playTo(float seconds, int bestCombo) {
        stage->setPlayTime(seconds);
        dm->resetComboNow();
        dm->resetComboMax();
        dm->setComboNow(bestCombo);
    }
    // The hero falls; the failure check, the banner and the offer follow within 2.5 s.
    void fall() {
        hero()->die();
        // 0.1 s beyond the 2.5 s the sequence takes, so the popup that follows the death is
        // already open when the test looks for it.
        advance(2.6);
    }
    C_UNIT_HANDLE keep(C_UNIT* u) { return C_UNIT_HANDLE(u); }
    // Read from the save file and not from the data manager, so an expectation on it also proves
    // that the spending was written.
    int dia() const { return saveFile()["dia"].asInt(); }
    float timeScale() const { return eng::Director::getInstance()->getScheduler()->getTimeScale(); }
};

TEST_F(StageEndTest, StarMissionTypesTable) {
    enterStage();
    startBattle();
    // One row: `set` brings the battle into a state, `type` is the mission asked about and
    // `achieved` is the expected answer. `what` appears only in the failure message.
    struct Case {
        const char* what;
        std::function<void()> set;
        int type;
        bool achieved;
    };
    // The rows sit on the limits, which count as achieved: 120.0 s passes and 120.5 s fails. Ten
    // skill uses satisfy both type 4 (at least 10) and type 5 (at most 10), while 9 satisfies just
    // type 5 and 11 just type 4. Types 0 and 16 lie directly outside the known range and must
    // answer false.
    const Case cases[] = {
        {"120.0 s", [&] { stage->setPlayTime(120.0f); }, 1, true},
        {"120.5 s", [&] { stage->setPlayTime(120.5f); }, 1, false},
        {"9 skills", [&] { stage->setSkillUseCount(9); }, 4, false},
        {"9 skills", [&] { stage->setSkillUseCount(9); }, 5, true},
        {"10 skills", [&] { stage->setSkillUseCount(10); }, 4, true},
        {"10 skills", [&] { stage->setSkillUseCount(10); }, 5, true},
        {"11 skills", [&] { stage->setSkillUseCount(11); }, 4, true},
        {"11 skills", [&] { stage->setSkillUseCount(11); }, 5, false},
        {"HP 50 %", [&] { stage->getHpBar()->setPercentage(50); }, 2, true},
        {"HP 50 %", [&] { stage->getHpBar()->setPercentage(50); }, 3, false},
        {"HP 75 %", [&] { stage->getHpBar()->setPercentage(75); }, 3, true},
        {"equipment found", [&] { dm->setIsEquipmentFarming(true); }, 6, true},
        {"no material", [&] { dm->setIsGroceryFarming(false); }, 7, false},
        {"combo 29", [&] { playTo(0, 29); }, 11, false},
        {"combo 30", [&] { playTo(0, 30); }, 11, true},
        {"combo 55", [&] { playTo(0, 55); }, 12, true},
        {"combo 99", [&] { playTo(0, 99); }, 13, false},
        {"combo 300", [&] { playTo(0, 300); }, 15, true},
        {"no booster", [] {}, 10, false},
        {"unknown type", [] {}, 0, false},
        {"unknown type", [] {}, 16, false},
    };
    // All rows share one stage, so what a row sets stays until a later row overwrites it. The "no
    // booster" row depends on no earlier row having switched a booster on.
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(stage->isClearStarMission(c.type), c.achieved) << c.what << ", type " << c.type;
    }
}

// A stage's star missions 2 and 3 are the types in its table's columns 28 and 29; type N is
// captioned by TEXT_STAGE_STAR_MISSION_N on the stage entry and the victory screen. Each caption
// says what its check asks: a clear that falls short of it leaves the star dark, a clear that does
// what the caption says lights the star under that caption.
TEST_F(StageEndTest, EachStarMissionLightsForWhatItsCaptionSays) {
    // `shortOf` leaves the battle just below what the caption asks and `meet` brings it exactly to
    // it or just past it, so each pair pins the limit from both sides.
    struct Row {
        int type;
        const char* words;
        std::function<void()> shortOf, meet;
    };
    // Sets the hero's own HP as a share of its maximum. The mission check reads the bar, which
    // catches up a frame later, so a step must pass before the answer is asked for.
    auto hp = [&](double share) { hero()->setHpNow(hero()->getMaxHp() * share); };
    // The 200 s play time is beyond the two minutes of type 1, so changing the combo does not
    // fulfil the time mission by accident.
    auto combo = [&](int best) { playTo(200, best); };
    // Type 9 is left out because no clear can earn it; the next test covers it. An empty `shortOf`
    // means that a freshly entered stage already falls short.
    const Row rows[] = {
        {1, "Clear within 2 minutes", [&] { stage->setPlayTime(121); }, [&] { stage->setPlayTime(119); }},
        {2, "End with at least half your HP", [&] { hp(0.49); }, [&] { hp(0.5); }},
        {3, "End with at least 75% of your HP", [&] { hp(0.74); }, [&] { hp(0.75); }},
        {4, "Use skills 10 times or more", [&] { stage->setSkillUseCount(9); }, [&] { stage->setSkillUseCount(10); }},
        {5, "Use skills 10 times or fewer", [&] { stage->setSkillUseCount(11); }, [&] { stage->setSkillUseCount(10); }},
        {6, "Find a piece of equipment", [] {}, [&] { dm->setIsEquipmentFarming(true); }},
        {7, "Find a material", [] {}, [&] { dm->setIsGroceryFarming(true); }},
        {8, "Pick a legendary card", [&] { dm->setSelectCardGradeMax(2); }, [&] { dm->setSelectCardGradeMax(3); }},
        {10, "Clear with a booster on", [] {}, [&] { dm->setIsGoldBooster(true, false); }},
        {11, "Reach a 30 combo", [&] { combo(29); }, [&] { combo(30); }},
        {12, "Reach a 50 combo", [&] { combo(49); }, [&] { combo(50); }},
        {13, "Reach a 100 combo", [&] { combo(99); }, [&] { combo(100); }},
        {14, "Reach a 200 combo", [&] { combo(199); }, [&] { combo(200); }},
        {15, "Reach a 300 combo", [&] { combo(299); }, [&] { combo(300); }},
    };
    // Every row plays a stage number of its own. Stored stars do not drop, so a star earned in an
    // earlier row would otherwise hide a failure in a later one.
    int number = 1;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.words);
        const std::string key = eng::stringFormat("TEXT_STAGE_STAR_MISSION_%02d", r.type);
        EXPECT_EQ(dm->getTextData(key), r.words);
        // Mission 2 asks for this type and mission 3 for none; every other check falls short.
        setStageCell(1, number, 28, std::to_string(r.type));
        // Type 0 is not a known mission and is never achieved, which keeps the third star dark and
        // makes the expected total independent of the row.
        setStageCell(1, number, 29, "0");
        enterStage(1, number);
        startBattle();
        // The common starting point falls short of the time, HP and combo missions at once: 200 s,
        // no combo and 30 % HP. The row's own `shortOf` then moves just the value it is about.
        playTo(200, 0);
        hp(0.3);
        r.shortOf();
        step(1);  // the HP bar follows the hero on the next frame
        EXPECT_FALSE(stage->isClearStarMission(r.type)) << "short of it";
        r.meet();
        // The HP set by `meet` reaches the bar during the time that passes in here, before the
        // records are stored.
        clearNow();
        // This key counts stages from zero, so stage 1-1 is stored under 000. The value 2 is one
        // star for the clear itself plus one for mission 2.
        EXPECT_EQ(saveFile()[eng::stringFormat("stage_01_clear_star_%03d", number - 1)].asInt(), 2);

        PopupClearResult* result = PopupClearResult::create();
        ASSERT_NE(result, nullptr);
        EXPECT_EQ(result->getMissionLabel(1)->getString(), r.words);
        // The red channel tells the two caption colours apart: 228 for a mission that was
        // achieved, 150 for one that was not.
        EXPECT_EQ(result->getMissionLabel(1)->getTextColor().r, 228) << "the victory screen lights it";
        EXPECT_EQ(result->getMissionLabel(2)->getTextColor().r, 150);
        PopupKingdomEnter* entry = PopupKingdomEnter::create();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->getMissionLabel(1)->getString(), r.words);
        EXPECT_EQ(entry->getMissionStar(1)->getOpacity(), 255) << "the stage entry shows it done";
        EXPECT_EQ(entry->getMissionStar(2)->getOpacity(), 0);
        // Takes the caption's x as its left edge, adds the scaled width and demands 10 units of
        // room before the parent's right edge, on both screens.
        for (const eng::Label* caption : {result->getMissionLabel(1), entry->getMissionLabel(1)})
            EXPECT_LT(caption->getPositionX() + caption->getContentSize().width * caption->getScaleX(),
                      caption->getParent()->getContentSize().width - 10)
                << "the caption ends inside its box";
        // The stage is shut down before its scene is popped, and the step lets the director carry
        // out the change, so the next row starts from the lobby again.
        stage->gameOver(stage);
        eng::Director::getInstance()->popScene();
        step(1);
        // The booster belongs to the data manager, which outlives the stage, so it is switched off
        // before the next row is played.
        dm->setIsGoldBooster(false, false);
        ++number;
    }
}

// Type 9 asks for a card above legendary, the top grade: no clear can earn it, so no stage offers
// it (a stage whose turn falls on it asks for a legendary card).
TEST_F(StageEndTest, NoStageOffersAStarNoClearCanEarn) {
    enterStage();
    startBattle();
    // 3 is the grade that fulfils the legendary mission, type 8; type 9 must still refuse it.
    dm->setSelectCardGradeMax(3);
    EXPECT_FALSE(stage->isClearStarMission(9));
    EXPECT_EQ(dm->getTextData("TEXT_STAGE_STAR_MISSION_09"), "Pick a card above legendary");
    // Covers 22 tables of 40 stages with two mission columns each, 1760 cells in all.
    for (int t = 1; t <= 22; ++t)
        for (int n = 1; n <= 40; ++n)
            for (int column : {28, 29}) {
                // A cell without a leading number becomes 0 here and fails the range check below,
                // so a blank or misplaced cell is reported as well.
                const int type = std::atoi(dm->getXmlGameData(eng::stringFormat("thorn_wick_stage_%02d", t), n, column));
                EXPECT_TRUE(type >= 1 && type <= 15 && type != 9) << t << "-" << n << " column " << column << ": " << type;
            }
}

TEST_F(StageEndTest, AClearStoresItsRecordsAndStarsThatNeverDrop) {
    // Stage 1-1 asks for mission 1 (within 120 s) and mission 12 (best combo 50).
    ASSERT_STREQ(dm->getXmlGameData("thorn_wick_stage_01", 1, 28), "1");
    // The star count expected below depends on these two cells, so a changed table stops the test
    // here instead of failing further down with a misleading number.
    ASSERT_STREQ(dm->getXmlGameData("thorn_wick_stage_01", 1, 29), "12");
    enterStage();
    startBattle();
    const int storyBefore = dm->getQuest_Story_Value(6);
    // 95 s is within the 120 s of mission 1 and a combo of 55 reaches the 50 of mission 12, so
    // with the star for the clear itself the total is 3.
    playTo(95, 55);
    clearNow();
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 1);
    const Json::Value file = saveFile();
    EXPECT_EQ(file["stage_01_clear_time_000"].asInt(), 95);
    EXPECT_EQ(file["stage_01_clear_combo_000"].asInt(), 55);
    EXPECT_EQ(file["stage_01_clear_star_000"].asInt(), 3);
    EXPECT_TRUE(file["stage_01_star_mission_01_001"].asBool());
    EXPECT_TRUE(file["stage_01_star_mission_02_001"].asBool());
    EXPECT_TRUE(file["stage_01_star_mission_03_001"].asBool());
    EXPECT_EQ(file["stage_01_stage_clear_latest_num"].asInt(), 1);
    EXPECT_EQ(dm->getQuest_Story_Value(6), storyBefore + 1);
    EXPECT_EQ(dm->getStagePlayTime(), 95);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);

    // A slower clear with a poor combo keeps the stars and the best time and combo.
    stage->gameOver(stage);
    enterStage();
    startBattle();
    // 130 s misses the time limit and a combo of 10 misses the 50, so this clear by itself is
    // worth one star. The stored 3 must survive, along with the lower time and the higher combo.
    playTo(130, 10);
    clearNow();
    const Json::Value again = saveFile();
    EXPECT_EQ(again["stage_01_clear_star_000"].asInt(), 3);
    EXPECT_EQ(again["stage_01_clear_time_000"].asInt(), 95);
    EXPECT_EQ(again["stage_01_clear_combo_000"].asInt(), 55);
}

TEST_F(StageEndTest, TheClearWaitsForTheLastEnemyAndAStandingHero) {
    enterStage();
    startBattle();
    StageUnit* last = addEnemy(600);
    stage->checkClear(1.0f);
    // update3 counts the play time and is unscheduled by an accepted clear, so its still being
    // scheduled shows that the check was refused.
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::update3)) << "an enemy lives";
    last->die();
    hero()->setIsStop(true);
    stage->checkClear(1.0f);
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::update3)) << "the hero is stopped";
    hero()->setIsStop(false);
    stage->checkClear(1.0f);
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::update3)) << "the play time stops at the clear";
    // The stick layer is moved below the screen, which takes the controls away while the victory
    // plays.
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, -500));
    advance(3.6);
    EXPECT_NE(stage->getChildByName("victory"), nullptr);
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::update1)) << "the frame loop stops 3.5 s after the clear";
}

TEST_F(StageEndTest, OneReviveForAHundredDiamondsThenDefeat) {
    // The amount is written to the save first and initDataAll then loads it, so the data manager
    // starts the stage with the same diamonds as the file.
    save->setDoubleForKey("dia", 150, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    // A living monster keeps the stage from being cleared and later shows that the revive stuns
    // the enemies.
    StageUnit* monster = addEnemy(700);
    fall();
    // The -1 stands in when no popup is open, so the assertion fails with a readable value instead
    // of reading through a null pointer.
    ASSERT_EQ(topPopup() ? topPopup()->getPopIndex() : -1, C_POPUP_MGR::POPUP_YOU_DIE);
    EXPECT_TRUE(stage->isPaused());
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the countdown is in real seconds";

    report(topPopup(), PopupYouDie::kReviveTag);
    EXPECT_EQ(dia(), 50) << "the revive is paid at once and written";
    EXPECT_DOUBLE_EQ(hero()->getHp(), hero()->getMaxHp());
    advance(0.3);
    EXPECT_FLOAT_EQ(monster->stunSeconds, 5.0f);
    EXPECT_FALSE(stage->isPaused());
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    // The failure check has to run again after a revive, or the second death below would go
    // unnoticed.
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::checkFailed));
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 0);

    fall();
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1) << "a second death in the attempt is a defeat";
    EXPECT_EQ(dia(), 50);
}

TEST_F(StageEndTest, WithoutAHundredDiamondsTheDefeatComesAtOnce) {
    // One diamond short of the price, the nearest amount at which the offer must not appear.
    save->setDoubleForKey("dia", 99, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    fall();
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1);
    ASSERT_NE(topPopup(), nullptr);
    EXPECT_NE(topPopup()->getPopIndex(), C_POPUP_MGR::POPUP_YOU_DIE);
}

TEST_F(StageEndTest, GivingUpTheReviveOpensTheDefeat) {
    save->setDoubleForKey("dia", 500, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    fall();
    report(topPopup(), PopupYouDie::kLeaveTag);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 0);
    // Declining closes the offer first and the defeat opens a moment later, so both sides of that
    // gap are checked.
    advance(0.25);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1);
    EXPECT_EQ(dia(), 500);
}

TEST_F(StageEndTest, ARestartCostsFiveEnergy) {
    struct Case {
        double energy;
        bool restarts;
    };
    // The two sides of the price: 5 energy is just enough and leaves 0, while 4 is refused and
    // stays untouched.
    for (const Case& c : {Case{5, true}, Case{4, false}}) {
        save->setDoubleForKey("power_roll", c.energy, true);
        dm->initDataAll();
        enterStage();
        reachRoom1();
        stage->setPausePopup();
        Custom_Pop* box = topPopup();
        ASSERT_NE(box, nullptr);
        // Kept for comparing addresses only; after a successful restart this scene has been
        // replaced and must not be used through this pointer.
        TEST_SCENE* before = stage;
        report(box, TEST_SCENE::TAG_RETRY);
        step(2);
        if (c.restarts) {
            EXPECT_DOUBLE_EQ(saveFile()["power_roll"].asDouble(), 0) << c.energy;
            // The new stage takes the place of the old one instead of being pushed on top, so the
            // stack still holds two scenes.
            EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "TEST_SCENE"}));
            auto* now = dynamic_cast<TEST_SCENE*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
            EXPECT_NE(now, before) << "a fresh stage scene";
            // The fixture's pointer must follow the new scene, because the shutdown at the end of
            // the loop goes through it.
            stage = now;
            advance(1.1);
        } else {
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 4);
            EXPECT_TRUE(showsText(stage, dm->getTextData("TEXT_KINGDOM_STAGE_36")));
            EXPECT_EQ(topPopup(), box) << "the box stays";
            EXPECT_EQ(eng::Director::getInstance()->getRunningScene()->getChildren().front(), before);
        }
        stage->gameOver(stage);
        eng::Director::getInstance()->popScene();
        step(1);
    }
}

TEST_F(StageEndTest, TimeRunsOutAfterThreeHundredSeconds) {
    // Enough diamonds for a revive, so the missing offer at the end can be put down to the time
    // and not to the price.
    save->setDoubleForKey("dia", 500, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    // The clock moves in whole seconds: the first advance gives 300, which is still allowed, and
    // the second passes the limit and ends the stage.
    stage->setPlayTime(299);
    advance(1.0);
    EXPECT_FLOAT_EQ(stage->getPlayTime(), 300);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 0) << "300.0 s is still play";
    advance(1.0);
    EXPECT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1) << "no revive at time over";
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::update3));
    EXPECT_TRUE(stage->isPaused());
}

TEST_F(StageEndTest, ThePlayTimeTurnsRedOnlyOnTheExactMark) {
    enterStage();
    reachRoom1();
    // From 239.5 the next one-second step lands on 240.5 and passes over 240, so the label keeps
    // its colour. From 239 it lands exactly on 240 and turns red.
    stage->setPlayTime(239.5f);
    advance(1.0);
    EXPECT_NE(stage->getPlayTimeLabel()->getTextColor().g, 0) << "a step over 240 leaves it";
    stage->setPlayTime(239);
    advance(1.0);
    EXPECT_EQ(stage->getPlayTimeLabel()->getTextColor(), eng::Color4B(255, 0, 0, 255));
    EXPECT_FLOAT_EQ(stage->getPlayTimeLabel()->getScale(), 1.1f);
}

TEST_F(StageEndTest, ThePauseBoxHoldsTheBattleUntilContinue) {
    enterStage();
    reachRoom1();
    stage->onPauseButton();
    // The second press must not stack another box on the first.
    stage->onPauseButton();
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), 2) << "the chat window and one pause box";
    EXPECT_TRUE(eng::Director::getInstance()->getScheduler()->isTargetPaused(stage));
    const float t = stage->getPlayTime();
    advance(2);
    EXPECT_FLOAT_EQ(stage->getPlayTime(), t);
    report(topPopup(), TEST_SCENE::TAG_PAUSE_CONTINUE);
    EXPECT_FALSE(stage->isPaused());
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
    advance(1.0);
    EXPECT_FLOAT_EQ(stage->getPlayTime(), t + 1);
}

TEST_F(StageEndTest, TheBackKeyPausesAndClosesThePopupThatHoldsTheBattle) {
    // With fewer than 100 diamonds the fall below would lead straight to the defeat, and there
    // would be no revive offer to close.
    save->setDoubleForKey("dia", 500, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_TRUE(stage->isPaused());
    EXPECT_EQ(topPopup()->getName(), "pause_popup");
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(stage->isPaused());
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), 1);

    // The revive offer showing: the back key closes it and the battle runs again.
    fall();
    ASSERT_EQ(topPopup()->getPopIndex(), C_POPUP_MGR::POPUP_YOU_DIE);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupNowCount(), 1);
    EXPECT_FALSE(stage->isPaused());
    EXPECT_EQ(stage->getJoystickLayer()->getPosition(), eng::Vec2(0, 0));
}

TEST_F(StageEndTest, HomeGoesBackToTheHubAndLeavesNothingBehind) {
    // A stored speed other than 1 gives the time scale and battle clock checks below something to
    // prove: both must be back at 1 in the lobby.
    save->setDoubleForKey("game_speed", 0.5, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    addEnemy(500);
    stage->setPausePopup();
    report(topPopup(), TEST_SCENE::TAG_PAUSE_HOME);
    EXPECT_EQ(dm->getNowPosition(), 0);
    // The music is checked before any time passes, so it has to change with the button itself and
    // not with the later scene change.
    EXPECT_TRUE(bgmPlaying("sounds/bg_boss.mp3"));
    advance(0.6);
    EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    // The data manager's layer slots must point at the lobby's own layers again, since the stage's
    // layers are about to be destroyed.
    EXPECT_EQ(dm->getUILayer(), lobby->getLobbyUILayer());
    EXPECT_EQ(dm->getInGameCharacterLayer(), lobby->getLobbyCharacterLayer());
    EXPECT_EQ(dm->getGamePlayScene(), 1);
    EXPECT_EQ(C_UNITMGR::getInstance()->getUnitList().size(), 0u);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), 1.0f);
    EXPECT_TRUE(dm->getIsBattle());
    EXPECT_EQ(dm->getInGameWaveLeftNum(), 1);
    EXPECT_EQ(dm->getInGameWaveRightNum(), 1);
    // Once the stage scene is gone the store names none of its layers.
    step(2);
    for (eng::Node* slot : {dm->getGameSceneLayer(), dm->getJoystickLayer(), dm->getInGameBgLayer(),
                            dm->getInGameParallaxNode()})
        EXPECT_EQ(slot, nullptr);
    // The scene behind this pointer has been destroyed, so it is cleared to keep later code from
    // using it.
    stage = nullptr;
}

TEST_F(StageEndTest, AClearResultLeadsHomeOrToTheSameStageAgain) {
    // The main and next buttons both lead to the lobby; retry alone opens a stage again, and it
    // must be the one just cleared.
    for (int tag : {TEST_SCENE::TAG_MAIN, TEST_SCENE::TAG_NEXT, TEST_SCENE::TAG_RETRY}) {
        enterStage(1, 2, 0);
        startBattle();
        clearNow();
        report(topPopup(), tag);
        advance(0.6);
        if (tag == TEST_SCENE::TAG_RETRY) {
            EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01", "TEST_SCENE"}));
            EXPECT_EQ(dm->getSelectStageNum(), 2) << "the same stage";
            // Retry has replaced the scene, so the pointer is taken anew before the stage is shut
            // down and popped for the next round.
            stage = dynamic_cast<TEST_SCENE*>(eng::Director::getInstance()->getRunningScene()->getChildren().front());
            stage->gameOver(stage);
            eng::Director::getInstance()->popScene();
            step(1);
        } else {
            EXPECT_EQ(stack(), (std::vector<std::string>{"LOBBY_SCENE_01"})) << tag;
        }
    }
    stage = nullptr;
}

}  // namespace
}  // namespace scenes_test
