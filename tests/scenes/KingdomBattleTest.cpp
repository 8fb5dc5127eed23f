// The kingdom battle as it runs and ends: wave sizes and levels from the stage row, ten waves and
// exactly one boss (the dragon of the castles), the speed ladder and its VIP fit, the boosts'
// speed changes, the clear's progress and princess, and the energy the result box spends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "scenes/battle/KINGDOM_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/AutoBattleFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// Fixture over the auto-battle base. Tests set dm's stores, open a battle through enterKingdom,
// then drive it by advancing time or by calling the scene's own steps directly. `kingdom` follows
// the latest battle entered, so a test that opens several must pop each one before the next.
class KingdomBattleTest : public AutoBattleTest {
protected:
    // Puts back the dm settings these tests change, so a speed of 1.5 or a VIP flag can't leak
    // into the next test. The base teardown comes last, after the final use of dm.
    void TearDown() override {
        dm->setGameSpeed(1);
        dm->setIsVip(false);
        dm->setIsAutoRestart_Kingdom(false, true);
        AutoBattleTest::TearDown();
    }
    // The stage has to be selected before scene() builds the battle. The cast yields null if
    // another kind of scene was opened, and most tests use `kingdom` without checking it.
    KINGDOM_SCENE* enterKingdom(int stage) {
        dm->setSelectKnigdomStageNum(stage);
        enter(KINGDOM_SCENE::scene());
        kingdom = dynamic_cast<KINGDOM_SCENE*>(fight);
        return kingdom;
    }
    // The live monsters of the battle, oldest first (the registry lists the newest first).
    static std::vector<StageUnit*> monsters() {
        std::vector<StageUnit*> out;
        // The registry mixes sides, so the cast and the type floor of 10 keep the hero's side out;
        // waves here are type 12 and dragons 13. Dying units are skipped, or a wave just felled
        // would pass for the next one.
        for (C_UNIT* u : C_UNITMGR::init()->getUnitList())
            if (auto* s = dynamic_cast<StageUnit*>(u); s && s->getUnitType() >= 10 && !s->isDie()) out.push_back(s);
        // With the oldest first, index k is the spawn order, which the start positions spaced 200
        // apart are checked against.
        std::reverse(out.begin(), out.end());
        return out;
    }
    // Fells every monster and steps until the next wave (or the boss) stands, at most `seconds`.
    std::vector<StageUnit*> nextWave(double seconds = 3.0) {
        // monsters() hands back its own vector, so burying units can't disturb this loop even if
        // the registry changes. With nothing alive the method simply waits.
        for (StageUnit* m : monsters()) m->bury();
        // Short steps catch the wave soon after it appears. An empty result means nothing came in
        // the whole time, which the ten-wave test uses as proof that the boss is the last.
        for (double t = 0; t < seconds; t += 0.1) {
            advance(0.1);
            if (!monsters().empty()) return monsters();
        }
        return {};
    }
    // Compares by the text the key resolves to, so the check holds whatever wording the text table
    // gives.
    bool toastShows(const std::string& key) const { return showsText(kingdom, dm->getTextData(key)); }

    KINGDOM_SCENE* kingdom = nullptr;
};

TEST_F(KingdomBattleTest, TheStageRowGivesTheWaveSizeAndTheLevelsAroundItsBase) {
    const struct {
        const char* count;
        int size;
    } sizes[] = {{"1", 1}, {"4", 4}, {"0", 1}, {"x", 1}};
    // Column 3 of the stage row holds the wave size. Both \"0\" and the unreadable \"x\" must give
    // 1, since an empty wave would leave nothing to fell and so nothing to bring on the next.
    for (const auto& c : sizes) {
        setTableCell("kingdom_stage", 5, 3, c.count);
        EXPECT_EQ(KINGDOM_SCENE::waveSize(5), c.size) << c.count;
    }
    // A fixed seed makes the draws below repeatable; the exact low and high checks would otherwise
    // depend on luck.
    eng::lockRandomSeed(11);
    // The spread grows by 2 levels each way per full twenty stages: 19 gives none, 39 gives 2, 40
    // gives 4. The result is then held within 1 to 3500, so base 2 at stage 40 runs from 1 (not
    // -2) to 6, and base 4000 always gives 3500.
    const struct {
        int stage, base, low, high;
    } levels[] = {{19, 100, 100, 100}, {20, 100, 98, 102}, {39, 100, 98, 102}, {40, 100, 96, 104},
                  {40, 4000, 3500, 3500}, {19, 0, 1, 1}, {40, 2, 1, 6}};
    for (const auto& c : levels) {
        int low = 1 << 30, high = -1;
        // Both ends of the range must turn up, not just stay unbroken. The widest range here holds
        // nine levels, 96 to 104, so 400 draws leave plenty of room for it.
        for (int i = 0; i < 400; ++i) {
            const int lv = KINGDOM_SCENE::jitteredLevel(c.stage, c.base);
            low = std::min(low, lv);
            high = std::max(high, lv);
        }
        EXPECT_EQ(low, c.low) << "stage " << c.stage << " base " << c.base;
        EXPECT_EQ(high, c.high) << "stage " << c.stage << " base " << c.base;
    }
}

TEST_F(KingdomBattleTest, TenWavesComeInFromTheRightThenOneBossAndNeverAnEleventh) {
    // Column 3 is the wave size and column 2 the level. Stage 3 is below 20, so no spread applies
    // and each monster must stand at exactly level 7.
    setTableCell("kingdom_stage", 3, 3, "6");
    setTableCell("kingdom_stage", 3, 2, "7");
    const float W = eng::Director::getInstance()->getWinSize().width;
    enterKingdom(3);
    // After 1.7 s the battle has started but its first wave hasn't come; the next 1.2 s bring it
    // in. The back key lock is checked in that gap.
    advance(1.7);
    ASSERT_TRUE(kingdom->isStarted());
    EXPECT_TRUE(dm->getBackKeyLock()) << "locked until the first wave";
    bool sawSix = false;
    for (int wave = 1; wave <= 10; ++wave) {
        SCOPED_TRACE(wave);
        // The first wave comes by time alone, so it is only waited for. Each later one needs the
        // wave before it felled, which nextWave does.
        const std::vector<StageUnit*> ms = wave == 1 ? (advance(1.2), monsters()) : nextWave();
        ASSERT_FALSE(ms.empty());
        // The row's 6 is a ceiling: a wave may hold fewer, so the full size is only required to
        // turn up once in the ten.
        ASSERT_LE(ms.size(), 6u);
        EXPECT_EQ(kingdom->getWaveNum(), wave);
        for (size_t k = 0; k < ms.size(); ++k) {
            EXPECT_EQ(ms[k]->getUnitType(), 12);
            EXPECT_EQ(ms[k]->variant, 0) << "not elite";
            EXPECT_EQ(ms[k]->level, 7);
            EXPECT_GE(ms[k]->number, 1);
            EXPECT_LE(ms[k]->number, 30);
            // Starts are 200 apart, so the sixth stands at W/2 + 420 + 1000, while the whole wave
            // shares one target at W/2 + 40.
            EXPECT_FLOAT_EQ(ms[k]->position.x, W / 2 + 420 + 200.0f * k);
            EXPECT_FLOAT_EQ(ms[k]->target.x, W / 2 + 40);
        }
        sawSix = sawSix || ms.size() == 6u;
        EXPECT_TRUE(kingdom->isWaveStarted());
        EXPECT_FALSE(dm->getBackKeyLock());
    }
    EXPECT_TRUE(sawSix) << "the seed gives one full wave: the last starts at W/2 + 1420";
    const std::vector<StageUnit*> boss = nextWave();
    ASSERT_EQ(boss.size(), 1u);
    // The boss counts as wave 11, and the number must stay there after it falls.
    EXPECT_EQ(kingdom->getWaveNum(), 11);
    EXPECT_EQ(boss[0]->variant, 1) << "the boss is elite";
    EXPECT_EQ(boss[0]->level, 7) << "at the table's level";
    EXPECT_FLOAT_EQ(boss[0]->position.x, W + 470);
    // This call also fells the boss, which is what settles the outcome as 1 below.
    EXPECT_TRUE(nextWave(4.0).empty()) << "no wave after the boss";
    EXPECT_EQ(kingdom->getWaveNum(), 11);
    EXPECT_EQ(kingdom->getOutcome(), 1);
}

// Once the hero has pressed on and the fight's layers slid, a wave still starts off the window's
// right edge and runs to its window place.
TEST_F(KingdomBattleTest, AWaveAfterTheFieldSlidStartsAtItsWindowPlaces) {
    const float W = eng::Director::getInstance()->getWinSize().width;
    enterKingdom(3);
    advance(1.7);
    advance(1.2);
    ASSERT_FALSE(monsters().empty());
    StageUnit* hero = unit(kingdom->getHero());
    ASSERT_NE(hero, nullptr);
    // Placing the hero at the window's right edge makes the camera slide the layers, which a fresh
    // battle hasn't done yet.
    hero->setX(W);
    advance(1.0);
    const float slid = kingdom->getCamera().slid();
    ASSERT_GT(slid, W / 2 - 100);
    // Without the slide taken into account they would start `slid` points further in.
    eng::Node* layer = kingdom->getUnitLayer();
    const std::vector<StageUnit*> ms = nextWave();
    ASSERT_FALSE(ms.empty());
    // Unit positions are in the layer's space, so they are turned into window coordinates first.
    // The tolerance of 10 leaves room for small movement between the spawn and the check.
    EXPECT_NEAR(layer->convertToWorldSpace(ms[0]->position).x, W / 2 + 420, 10);
    EXPECT_NEAR(layer->convertToWorldSpace(ms[0]->target).x, W / 2 + 40, 10);
}

TEST_F(KingdomBattleTest, EveryTwentiethStagesBossIsItsDragon) {
    setTableCell("kingdom_stage", 21, 2, "4000");
    // A stage divisible by 20 has a type 13 boss numbered stage / 20, so 440 gives 22. Stage 21
    // falls back to type 12, and its -1 means the number isn't checked. Its level of 4000 passes
    // the 3500 that caps ordinary waves.
    const struct {
        int stage, type, number, level;
    } cases[] = {{20, 13, 1, 0}, {440, 13, 22, 0}, {21, 12, -1, 4000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        enterKingdom(c.stage);
        advance(1.7);
        // Calling the boss step directly skips the ten waves. At 1.7 s no wave has come in, so the
        // boss must be the only monster.
        kingdom->setWaveBoss(1);
        const std::vector<StageUnit*> ms = monsters();
        ASSERT_EQ(ms.size(), 1u);
        EXPECT_EQ(ms[0]->getUnitType(), c.type);
        if (c.number > 0) {
            EXPECT_EQ(ms[0]->number, c.number);
        }
        EXPECT_EQ(ms[0]->level, c.level) << "the boss's level is not clamped";
        EXPECT_EQ(ms[0]->variant, 1);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(KingdomBattleTest, TheSpeedIsFittedToTheVipBoostAndTheButtonClimbsItsLadder) {
    // The top speed depends on VIP: a stored 1.5 rises to 2.0 with it, and a stored 2.0 falls to
    // 1.5 without it. 1.25 and 1.0 stay as they are. The label isn't the factor: 1.25 shows X1.5,
    // 1.5 shows X2.0 and 2.0 shows X3.0.
    const struct {
        float stored;
        bool vip;
        float speed;
        const char* label;
    } entries[] = {{1.5f, true, 2.0f, "X3.0"}, {2.0f, false, 1.5f, "X2.0"}, {1.5f, false, 1.5f, "X2.0"},
                   {1.25f, true, 1.25f, "X1.5"}, {1.0f, true, 1.0f, "X1.0"}};
    for (const auto& c : entries) {
        SCOPED_TRACE(c.label);
        dm->setGameSpeed(c.stored);
        // The flag must be set before entering, because the stored speed is fitted as the battle
        // opens.
        dm->setIsVip(c.vip);
        enterKingdom(2);
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.speed);
        EXPECT_EQ(kingdom->getSpeedLabel()->getString(), c.label);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), c.speed);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), c.speed) << "hit pauses come back to it";
        eng::Director::getInstance()->popScene();
        step(2);
    }
    for (bool vip : {false, true}) {
        SCOPED_TRACE(vip);
        dm->setGameSpeed(1.0f);
        dm->setIsVip(vip);
        enterKingdom(2);
        const float top = vip ? 2.0f : 1.5f;
        const struct {
            float speed;
            const char* label;
        } ladder[] = {{1.25f, "X1.5"}, {top, vip ? "X3.0" : "X2.0"}, {1.0f, "X1.0"}};
        // Three presses make a full round from 1.0: up to 1.25, up to the top for this VIP state,
        // then back to 1.0.
        for (const auto& rung : ladder) {
            kingdom->onSpeedButton();
            EXPECT_FLOAT_EQ(dm->getGameSpeed(), rung.speed);
            EXPECT_EQ(kingdom->getSpeedLabel()->getString(), rung.label);
            EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), rung.speed);
        }
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(KingdomBattleTest, TheVipBoostsStartAndEndMoveOnlyTheFastestSpeed) {
    dm->setGameSpeed(1.5f);
    enterKingdom(2);
    // A boost bought during the battle: in range and not yet flagged.
    kingdom->setVipTimeLeft(1);
    // The time passed is 0, yet the boost still runs out, so each call counts as one second. With
    // 1 left, the first call raises the flag and the speed, the second keeps them and the third
    // drops both.
    kingdom->update3(0);
    EXPECT_TRUE(dm->getIsVip());
    EXPECT_FLOAT_EQ(dm->getGameSpeed(), 2.0f);
    EXPECT_EQ(kingdom->getSpeedLabel()->getString(), "X3.0");
    kingdom->update3(0);
    EXPECT_TRUE(dm->getIsVip()) << "its last second still counts";
    kingdom->update3(0);
    EXPECT_FALSE(dm->getIsVip());
    EXPECT_FLOAT_EQ(dm->getGameSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), 1.5f);
    EXPECT_EQ(kingdom->getSpeedLabel()->getString(), "X2.0");

    // With the boost over, 1.5 is the top again, so one press wraps to 1.0 and the next reaches
    // 1.25.
    kingdom->onSpeedButton();
    ASSERT_FLOAT_EQ(dm->getGameSpeed(), 1.0f);
    kingdom->onSpeedButton();
    ASSERT_FLOAT_EQ(dm->getGameSpeed(), 1.25f);
    kingdom->setVipTimeLeft(5);
    kingdom->update3(0);
    EXPECT_TRUE(dm->getIsVip());
    EXPECT_FLOAT_EQ(dm->getGameSpeed(), 1.25f) << "1.25 is not the boost's";
}

TEST_F(KingdomBattleTest, AClearMovesTheProgressOnlyPastItsEdge) {
    // Progress moves only when the cleared stage is beyond it: 15 over 14 counts, a replay of 10
    // doesn't, and 440 at 440 stays.
    const struct {
        int stage, progress, after;
    } cases[] = {{15, 14, 15}, {10, 14, 14}, {440, 440, 440}, {1, 0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // The setter adds its argument to the stored value, so the difference is passed: going
        // from 15 to 14 takes -1.
        dm->setKingdomStageNum(c.progress - dm->getKingdomStageNum());
        ASSERT_EQ(dm->getKingdomStageNum(), c.progress);
        enterKingdom(c.stage);
        kingdom->setClearPop();
        EXPECT_EQ(dm->getKingdomStageNum(), c.after);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(KingdomBattleTest, TheFirstCastleClearFreesItsPrincessBeforeTheResultBox) {
    // One flag per castle, 440 / 20 = 22 in all. Clearing them makes stage 20 a first castle
    // clear, whose princess has index 0.
    for (int i = 0; i < 22; ++i) dm->setIsPrincessGet(false, i);
    enterKingdom(20);
    kingdom->setClearPop();
    Custom_Pop* princess = topPopup();
    ASSERT_NE(princess, nullptr);
    EXPECT_TRUE(dm->getIsPrincessGet(0));
    EXPECT_EQ(dm->getPrincessGetNow(), 0);
    EXPECT_EQ(kingdom->getResultPopup(), nullptr);
    report(princess, KINGDOM_SCENE::kPrincessTag);
    // 0.4 s and then 0.2 s more bracket the half second: too early for the box, then just past it.
    advance(0.4);
    EXPECT_EQ(kingdom->getResultPopup(), nullptr);
    advance(0.2);
    ASSERT_NE(kingdom->getResultPopup(), nullptr) << "half a second after the confirm";
    eng::Director::getInstance()->popScene();
    step(2);

    // The second clear of the castle: no dialogue, the box after 3 s.
    const size_t open = C_POPUP_MGR::init()->getPopupList().size();
    enterKingdom(20);
    kingdom->setClearPop();
    EXPECT_EQ(C_POPUP_MGR::init()->getPopupList().size(), open);
    advance(2.9);
    EXPECT_EQ(kingdom->getResultPopup(), nullptr);
    advance(0.2);
    EXPECT_NE(kingdom->getResultPopup(), nullptr);
}

TEST_F(KingdomBattleTest, TheResultBoxSpendsTenEnergyAForRetryOrTheNextStage) {
    // Tag 3 retries and tag 5 goes to the next stage, both for 10 energy. Exactly 10 is enough and
    // 9 isn't. At stage 440 there is no next stage, so even 50 energy is refused, with a different
    // toast.
    const struct {
        int tag;
        double energy;
        int stage;
        bool restarts;
        int stageAfter;
        const char* toast;
    } cases[] = {{3, 10, 7, true, 7, nullptr},
                 {3, 9, 7, false, 7, "TEXT_KINGDOM_STAGE_36"},
                 {5, 12, 7, true, 8, nullptr},
                 {5, 50, 440, false, 440, "TEXT_KINGDOM_STAGE_44"},
                 {5, 9, 7, false, 7, "TEXT_KINGDOM_STAGE_36"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "tag " << c.tag << " energy " << c.energy << " stage " << c.stage);
        // The balance changes only by adding and subtracting here, so it is emptied first and then
        // filled to the case's amount.
        dm->minPowerRoll(dm->getPowerRoll());
        dm->addPowerRoll(c.energy);
        // Starts as true so that the restart's reset to false can be seen.
        dm->setIsPowerCharge(true);
        enterKingdom(c.stage);
        kingdom->setClearPop1();
        Custom_Pop* box = dynamic_cast<Custom_Pop*>(kingdom->getResultPopup());
        ASSERT_NE(box, nullptr);
        report(box, c.tag);
        if (c.restarts) {
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.energy - 10);
            EXPECT_FALSE(dm->getIsPowerCharge()) << "the charge clock starts again";
            EXPECT_EQ(dm->getPowerChargeTime(), dm->getServerTime());
            // Gives the change of scene time to finish before the running scene is looked at.
            step(2);
            advance(1.1);
            auto* fresh = dynamic_cast<KINGDOM_SCENE*>(
                eng::Director::getInstance()->getRunningScene()->getChildren().front());
            ASSERT_NE(fresh, nullptr);
            EXPECT_NE(fresh, kingdom) << "a new battle";
            EXPECT_NE(fresh->getHero(), nullptr) << "its units survive the old one's exit";
            // The remaining checks and the next case must work with the battle now running, not
            // the one it replaced.
            kingdom = fresh;
        } else {
            // A refusal must cost nothing: same energy, same selected stage, and the box still
            // open for another choice.
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), c.energy);
            EXPECT_TRUE(toastShows(c.toast));
            EXPECT_EQ(kingdom->getResultPopup(), box) << "the box stays";
        }
        EXPECT_EQ(dm->getSelectKnigdomStageNum(), c.stageAfter);
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

TEST_F(KingdomBattleTest, TheAutoRestartGoesOnByItselfOnlyWithTheEnergyForIt) {
    dm->setIsAutoRestart_Kingdom(true, true);  // the battle reloads the store as it opens
    dm->minPowerRoll(dm->getPowerRoll());
    dm->addPowerRoll(9);
    enterKingdom(4);
    kingdom->setFailedPop2();
    EXPECT_NE(kingdom->getResultPopup(), nullptr) << "short of energy: the three-button box";
    EXPECT_TRUE(toastShows("TEXT_KINGDOM_STAGE_36"));
    eng::Director::getInstance()->popScene();
    step(2);

    // Tops up the 9 left over to exactly 10, which also relies on the refused restart having spent
    // nothing. The accepted one then leaves 0.
    dm->addPowerRoll(1);
    enterKingdom(4);
    kingdom->setFailedPop2();
    EXPECT_EQ(kingdom->getResultPopup(), nullptr);
    EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 0);
    step(2);
    advance(1.1);
    EXPECT_NE(dynamic_cast<KINGDOM_SCENE*>(eng::Director::getInstance()->getRunningScene()->getChildren().front()),
              kingdom);
}

TEST_F(KingdomBattleTest, ThePauseButtonOpensOneBoxAndTheBackKeyPausesAndResumes) {
    enterKingdom(2);
    // Past the first wave, which comes within 2.9 s; until then the back key is locked and
    // couldn't pause.
    advance(3.0);
    ASSERT_FALSE(dm->getBackKeyLock());
    const size_t open = C_POPUP_MGR::init()->getPopupList().size();
    kingdom->onPauseButton();
    kingdom->onPauseButton();
    EXPECT_EQ(C_POPUP_MGR::init()->getPopupList().size(), open + 1) << "a second touch does nothing";
    EXPECT_TRUE(kingdom->isPaused());
    // Tag 2 is the resume answer: it closes the box and lets the battle run on.
    report(topPopup(), 2);
    EXPECT_FALSE(kingdom->isPaused());
    EXPECT_EQ(C_POPUP_MGR::init()->getPopupList().size(), open);

    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_TRUE(kingdom->isPaused());
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    EXPECT_FALSE(kingdom->isPaused());
    EXPECT_EQ(C_POPUP_MGR::init()->getPopupList().size(), open);
}

TEST_F(KingdomBattleTest, ABattleLeftBeforeItsFirstWaveGivesTheHubItsBackKey) {
    enterKingdom(2);
    // Still before the first wave, so the lock is held. The wave that would release it never
    // comes, so leaving has to do it, or the hub would ignore the back key.
    advance(0.5);
    ASSERT_TRUE(dm->getBackKeyLock());
    kingdom->onPauseButton();
    report(topPopup(), KINGDOM_SCENE::kHomeTag);
    step(2);
    EXPECT_FALSE(onScreen());
    EXPECT_FALSE(dm->getBackKeyLock());
}

TEST_F(KingdomBattleTest, LeavingByTheResultBoxGoesBackToTheHubAtNormalSpeed) {
    // A speed other than 1.0 is needed here, or the return to normal speed below would prove
    // nothing.
    dm->setGameSpeed(1.25f);
    for (int tag : {KINGDOM_SCENE::kHomeTag, KINGDOM_SCENE::kLeaveTag}) {
        SCOPED_TRACE(tag);
        enterKingdom(2);
        kingdom->setClearPop1();
        report(dynamic_cast<Custom_Pop*>(kingdom->getResultPopup()), tag);
        step(2);
        EXPECT_FALSE(onScreen());
        EXPECT_EQ(dm->getNowPosition(), 0);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getTimeScale(), 1.0f);
        EXPECT_TRUE(bgmPlaying("sounds/bg3.mp3"));
    }
}

TEST_F(KingdomBattleTest, TheTeardownClosesAtMostTheTopTwoPopupsAndNeverTheLastOne) {
    // At most two popups close and one always stays: 2 leaves 1, 3 leaves 1, and 4 leaves 2.
    const struct {
        int open, left;
    } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 2}};
    C_POPUP_MGR* popups = C_POPUP_MGR::init();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open);
        enterKingdom(2);
        // Only this test's popups are open.
        while (!popups->getPopupList().empty()) popups->deletePopup(popups->getPopupList().back());
        for (int i = 0; i < c.open; ++i) popups->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, nullptr)->showPopup(kingdom);
        // Calls the teardown directly while the battle is still on screen, so the list can be
        // counted before the scene is popped.
        kingdom->gameOver(kingdom);
        EXPECT_EQ(static_cast<int>(popups->getPopupList().size()), c.left);
        while (!popups->getPopupList().empty()) popups->deletePopup(popups->getPopupList().back());
        eng::Director::getInstance()->popScene();
        step(2);
    }
}

}  // namespace
}  // namespace scenes_test
