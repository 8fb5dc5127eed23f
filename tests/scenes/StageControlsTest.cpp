// The player's controls on a stage and automatic play: the stick, two jumps per window, the
// dash lock, skill slots and their cooldowns, the automatic switches, the automatic target and
// blows, and the developer speed button with the battle clock it keeps.
#include <gtest/gtest.h>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "battle/units/C_UNITMGR.h"
#include "core/C_JSON_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/ProgressTimer.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/TEST_SCENE.h"
#include "screens/boss/PopupYouDie.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"

namespace scenes_test {
namespace {

// Each test enters a stage, usually brings the controls in, then drives it by injected touches or
// by calling the stage's handlers and update methods directly. A direct call takes effect without
// a frame passing, which lets a test choose the elapsed time an update sees.
class StageControlsTest : public StageFixture {
protected:
    // Through the fade-in and the controls' slide: the player has the stick.
    void controlsIn() {
        startBattle();
        advance(1.6);
    }
    // Presses and releases at the button's centre, then runs two frames so the press has been
    // handled before the caller looks. A null button fails the test but returns only from this
    // helper, so the calling test carries on.
    void tap(eng::Node* button) {
        ASSERT_NE(button, nullptr);
        eng::InputInjector::tap(eng::InputInjector::centreOf(button));
        step(2);
    }
    float timeScale() const { return eng::Director::getInstance()->getScheduler()->getTimeScale(); }
    // Call this before enterStage: the tests expect the stage to come up with these slots already
    // filled. Skills fill the slots from the left, so {2, 5} leaves the third empty.
    void quickBar(std::initializer_list<int> skills, bool fourthSlot) {
        for (int s : skills) dm->setSkillSelectBtn(0, s, true, 0);
        dm->setIsSkillSlot_04_Unlock(0, fourthSlot, true);
    }
};

TEST_F(StageControlsTest, TheStickRunsTheHeroAndStandsHimWhenReleased) {
    enterStage();
    controlsIn();
    const eng::Vec2 centre = stage->getJoystick()->getPosition();
    const float x0 = hero()->x();
    eng::InputInjector::down(1, centre);
    eng::InputInjector::move(1, centre + eng::Vec2(30, 0));
    advance(0.5);
    EXPECT_TRUE(stage->isRunRight());
    // Half a second at 120 per second is 60; the tolerance of 5 leaves room for the frames in
    // which the touch is taken up.
    EXPECT_NEAR(hero()->x() - x0, 120 * 0.5f, 5) << "move speed x time";
    EXPECT_GT(hero()->getSkeleton()->getScaleX(), 0);
    // The same touch 1 is moved without being lifted, so this checks a change of direction and not
    // a new press. Only the sideways part of the push counts: with x at 0 the hero stands.
    eng::InputInjector::move(1, centre + eng::Vec2(0, 30));
    step(2);
    EXPECT_TRUE(stage->isStandSet()) << "straight up is no direction";
    EXPECT_EQ(hero()->getUnitState(), C_UNITSTATE::IDLE);
    eng::InputInjector::move(1, centre + eng::Vec2(-30, 0));
    step(2);
    // The sign of the skeleton's x scale is the way the hero faces: positive right, negative left.
    EXPECT_LT(hero()->getSkeleton()->getScaleX(), 0) << "turned left";
    eng::InputInjector::up(1, centre);
    step(2);
    EXPECT_TRUE(stage->isStandSet());
}

TEST_F(StageControlsTest, TheControlsStillAnswerAfterThePauseBox) {
    enterStage();
    controlsIn();
    stage->onPauseButton();
    report(topPopup(), TEST_SCENE::TAG_PAUSE_CONTINUE);
    step(2);
    const eng::Vec2 centre = stage->getJoystick()->getPosition();
    const float x0 = hero()->x();
    eng::InputInjector::down(1, centre);
    eng::InputInjector::move(1, centre + eng::Vec2(30, 0));
    advance(0.5);
    // A free run would cover about 60 in this time, so 30 is a loose bound: it shows that the
    // stick moves the hero, not how fast.
    EXPECT_GT(hero()->x(), x0 + 30) << "the stick";
    const int attacks = hero()->attacks;
    // Touch 1 still holds the stick here, so the attack button has to answer while the hero runs.
    tap(stage->getAttackBtn());
    EXPECT_EQ(hero()->attacks, attacks + 1) << "a button";
    eng::InputInjector::up(1, centre);
    step(1);
}

TEST_F(StageControlsTest, PushingBackCancelsABlowButNotTheLastOne) {
    enterStage();
    controlsIn();
    for (bool last : {false, true}) {
        // The blow is set up through its two flags instead of being played. The stick must clear
        // the attack motion when the last-blow flag is false and leave it when true, so the
        // expected value is simply the flag itself.
        hero()->setAttackMotion(true);
        hero()->setLastAttack(last);
        const eng::Vec2 centre = stage->getJoystick()->getPosition();
        eng::InputInjector::down(1, centre);
        eng::InputInjector::move(1, centre + eng::Vec2(-30, 0));
        step(1);
        EXPECT_EQ(hero()->isAttackMotion(), last) << (last ? "the last blow" : "a middle blow");
        eng::InputInjector::up(1, centre);
        step(1);
    }
}

TEST_F(StageControlsTest, TwoJumpsAWindow) {
    enterStage();
    controlsIn();
    tap(stage->getJumpBtn());
    EXPECT_TRUE(stage->isJump1());
    EXPECT_EQ(hero()->jumps, 1);
    // Called directly, so no frames pass between this jump and the next and both fall inside the
    // window the tap opened.
    stage->setHeroJump();
    EXPECT_TRUE(stage->isJump2());
    EXPECT_EQ(hero()->jumps, 2);
    stage->setHeroJump();
    EXPECT_EQ(hero()->jumps, 2) << "a third press in the window does nothing";
    // The window closes by time alone: both flags are checked before the test lands the hero.
    advance(1.1);
    EXPECT_FALSE(stage->isJump1());
    EXPECT_FALSE(stage->isJump2());
    // Landing and idling the hero by hand leaves nothing but the window to decide whether the next
    // jump comes.
    hero()->land();
    hero()->changeState(C_UNITSTATE::IDLE);
    stage->setHeroJump();
    EXPECT_EQ(hero()->jumps, 3) << "a new window";
}

TEST_F(StageControlsTest, ASecondDashWaitsOutTheOneSecondLock) {
    enterStage();
    controlsIn();
    const float x0 = hero()->x();
    tap(stage->getDashBtn());
    EXPECT_EQ(hero()->dashes, 1);
    advance(0.6);
    // 3.5 x 120 x 0.5 is 210. The dash moves the hero for only 0.5 s, so the rest of the 0.6 s
    // adds no distance.
    EXPECT_NEAR(hero()->x() - x0, 3.5f * 120 * 0.5f, 12) << "3.5 times the run for 0.5 s";
    // The dash is ended and the hero idled by hand so that the refusal below comes from the lock,
    // not from the hero's state. About 0.63 s have passed since the press; the 0.5 s that follow
    // bring it past one second.
    hero()->endDash();
    hero()->changeState(C_UNITSTATE::IDLE);
    stage->setHeroDash();
    EXPECT_EQ(hero()->dashes, 1) << "locked for a second after the first";
    advance(0.5);
    stage->setHeroDash();
    EXPECT_EQ(hero()->dashes, 2);
    // An attack ends the dash movement at once.
    stage->setHeroAttack();
    // No frame has run since the second dash began, so it is the attack and not the passing of
    // time that removed the update and cleared the flag.
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::updateDash));
    EXPECT_FALSE(hero()->getIsDash());
}

TEST_F(StageControlsTest, SkillSlotsCoolDownAndEmptySlotsShowPlates) {
    quickBar({2, 5}, true);
    enterStage();
    controlsIn();
    advance(1.0);
    EXPECT_EQ(stage->getSkillCount(), 2);
    EXPECT_EQ(stage->getSkillId(0), 2);
    EXPECT_EQ(stage->getSkillId(1), 5);
    EXPECT_FALSE(stage->getSkillBtn(2)->isTouchEnabled()) << "slot 3 is an empty plate";
    EXPECT_FALSE(stage->getSkillBtn(3)->isTouchEnabled());
    EXPECT_EQ(stage->getSkillIcon(2)->getFrameName(), "11_battle_interaction.png");

    // Slots are counted from 0 in calls, so 1 is the second slot, which holds skill 5. Its blocker
    // has tag 200 and its radial 1002; tag 100, the first slot's blocker, must stay absent because
    // each slot cools on its own.
    stage->setHeroSkillAttack(1);
    EXPECT_EQ(hero()->casts, std::vector<int>{5});
    EXPECT_NE(stage->getJoystickLayer()->getChildByTag(200), nullptr) << "the blocker of slot 2";
    EXPECT_NE(stage->getJoystickLayer()->getChildByTag(1002), nullptr) << "the radial of slot 2";
    EXPECT_EQ(stage->getJoystickLayer()->getChildByTag(100), nullptr);
    EXPECT_EQ(stage->getSkillBtn(1)->getOpacity(), 50);
    EXPECT_EQ(stage->getSkillBtn(0)->getOpacity(), 255);
    EXPECT_TRUE(stage->getSkillCoolLabel(1)->isVisible());
    EXPECT_EQ(stage->getSkillUseCount(), 1);
    stage->setHeroSkillAttack(1);
    EXPECT_EQ(hero()->casts.size(), 1u) << "cooling";
    advance(2.1);  // the stand-in's cool time is 2 s
    EXPECT_FALSE(stage->isSkillCooling(1));
    EXPECT_FALSE(stage->getSkillCoolLabel(1)->isVisible());
    EXPECT_EQ(stage->getJoystickLayer()->getChildByTag(1002), nullptr);
    EXPECT_EQ(stage->getSkillBtn(1)->getOpacity(), 255);
    stage->setHeroSkillAttack(1);
    EXPECT_EQ(hero()->casts.size(), 2u);
    // In the air no skill starts.
    stage->setHeroJump();
    // The first slot has never been used and is not cooling, so only the jump can be what refuses
    // this cast.
    stage->setHeroSkillAttack(0);
    EXPECT_EQ(hero()->casts.size(), 2u);
}

TEST_F(StageControlsTest, ALockedFourthSlotShowsItsLevel) {
    quickBar({1, 3}, false);
    enterStage();
    EXPECT_EQ(stage->getSkillIcon(3)->getFrameName(), "11_Battle_locked.png");
    auto* lv = dynamic_cast<eng::Label*>(stage->getSkillIcon(3)->getChildByName("locked_level"));
    ASSERT_NE(lv, nullptr);
    EXPECT_EQ(lv->getString(), "Lv.20");
    EXPECT_EQ(stage->getSkillIcon(2)->getFrameName(), "11_battle_interaction.png");
}

TEST_F(StageControlsTest, TheAutomaticSwitchesComeOnlyOnAStageClearedBefore) {
    enterStage();
    EXPECT_FALSE(stage->isAutoUnlocked());
    EXPECT_EQ(stage->getAutoPlayBtn(), nullptr);
    // The first stage is ended before another is entered. The clear record and the automatic
    // setting are then changed before the entry, since the switches are expected as soon as the
    // new stage is up.
    stage->gameOver(stage);

    dm->setStageClearLatestNum(1, 1);
    dm->setAutoType(1);
    enterStage();
    ASSERT_NE(stage->getAutoPlayBtn(), nullptr);
    ASSERT_NE(stage->getAutoSkillBtn(), nullptr);
    EXPECT_EQ(stage->getAutoPlayBtn()->getOpacity(), 255);
    // 2.4 s and then 0.2 s more bracket the 2.5 s start: not yet scheduled at the first check,
    // scheduled at the second.
    advance(2.4);
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::updateAutoJoystick));
    advance(0.2);
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::updateAutoJoystick)) << "2.5 s after the start";
    EXPECT_FALSE(stage->isScheduled(&TEST_SCENE::updateJoystick));

    controlsIn();
    eng::InputInjector::down(3, eng::InputInjector::centreOf(stage->getAutoPlayBtn()));
    step(1);
    eng::InputInjector::up(3, eng::InputInjector::centreOf(stage->getAutoPlayBtn()));
    step(1);
    // Switching off has to reach the stage, the data manager and the saved value alike, and has to
    // schedule the stick's update again, or the player would be left without control.
    EXPECT_FALSE(stage->isAutoPlay()) << "the switch acts when touched";
    EXPECT_EQ(dm->getAutoType(), 0);
    EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey("auto_type"), 0);
    EXPECT_TRUE(stage->isScheduled(&TEST_SCENE::updateJoystick));
}

TEST_F(StageControlsTest, AutomaticPlayGoesForTheNearestMonster) {
    enterStage();
    controlsIn();
    stage->setAutoPlayOnOff(true);
    // dx and dy place the monster from the hero's x and from a height of 90. Reach ends between 99
    // and 100 sideways: at 99 the direction is 0 and the hero strikes, at 100 he walks. Height
    // matters too: a monster at 150 is missed from 120 but struck from 200.
    struct Case {
        float dx, dy, heroY;
        int direction;
        bool attacks;
        bool facesRight;
    };
    const Case cases[] = {
        {-99, 0, 120, 0, true, false},   // close on the left: turn and strike
        {-100, 0, 120, -1, false, false},  // just out of reach: walk to it
        {99, 0, 120, 0, true, true},
        {150, 0, 120, 1, false, true},
        {0, 0, 120, 0, false, true},       // level with the hero: neither
        {50, 60, 120, 0, false, true},     // flying (y 150): not from the ground
        {50, 60, 200, 0, true, true},      // ... but high in a jump
    };
    for (const Case& c : cases) {
        killEnemies();
        hero()->setIdle();
        hero()->setY(c.heroY);
        // The hero starts facing away from the monster, so the facing check below passes only if
        // the automatic play turned him.
        hero()->getSkeleton()->setScaleX(c.dx < 0 ? 1.0f : -1.0f);
        StageUnit* m = addEnemy(hero()->x() + c.dx, 90 + c.dy);
        // The long elapsed time makes the search due within this one call, with no need to wait
        // for the scheduled one.
        stage->updateAutoSearchNearMon(5);
        ASSERT_EQ(stage->getAutoTarget(), m);
        // Ground and jump blows are counted together, since the hero's height differs between the
        // cases.
        const int before = hero()->attacks + hero()->jumpAttacks;
        stage->updateAutoDirection(0.2f);
        stage->updateAutoAttack(0.2f);
        EXPECT_EQ(stage->getAutoDirection(), c.direction) << c.dx;
        EXPECT_EQ(hero()->attacks + hero()->jumpAttacks > before, c.attacks) << c.dx << " " << c.dy << " " << c.heroY;
        if (c.direction == 0 && c.dx != 0) {
            EXPECT_EQ(hero()->getSkeleton()->getScaleX() > 0, c.facesRight) << c.dx;
        }
    }
}

TEST_F(StageControlsTest, ATargetGoneBetweenSearchesIsNoTarget) {
    enterStage();
    controlsIn();
    stage->setAutoPlayOnOff(true);
    StageUnit* m = addEnemy(hero()->x() + 50);
    stage->updateAutoSearchNearMon(5);
    ASSERT_EQ(stage->getAutoTarget(), m);
    m->bury();
    C_UNITMGR::getInstance()->deleteDeadUnit();
    step(2);  // the freed unit is gone with the frame's pool
    EXPECT_EQ(stage->getAutoTarget(), nullptr);
    const int attacks = hero()->attacks;
    stage->updateAutoDirection(0.2f);
    stage->updateAutoAttack(0.2f);
    // These long times let the jump and dash waits run out, so both updates have to cope with
    // having no target.
    stage->updateAutoJump(3.0f);
    stage->updateAutoDash(3.0f);
    EXPECT_EQ(stage->getAutoDirection(), 1) << "no target: walk into the stage";
    EXPECT_EQ(hero()->attacks, attacks);
    advance(1.0);
}

TEST_F(StageControlsTest, AutomaticJumpsPauseTwoSecondsAfterADoubleJump) {
    dm->setStageClearLatestNum(1, 1);
    dm->setAutoType(1);
    enterStage();
    controlsIn();
    ASSERT_TRUE(stage->isAutoPlay());
    addEnemy(hero()->x() + 50, 150);
    stage->updateAutoSearchNearMon(5);
    // The blow update is run before the jump update because the high-target flag is expected from
    // it.
    stage->updateAutoAttack(0.2f);
    ASSERT_TRUE(stage->isTargetHigh());
    stage->updateAutoJump(3.0f);
    EXPECT_EQ(hero()->jumps, 1);
    stage->updateAutoJump(0.2f);
    EXPECT_EQ(hero()->jumps, 2) << "the second jump of the window";
    EXPECT_FLOAT_EQ(stage->getAutoJumpTime(), 2.0f);
    // The double jump set the wait to 2 s; 0.2 s does not use it up, so no third jump comes.
    stage->updateAutoJump(0.2f);
    EXPECT_EQ(hero()->jumps, 2);
    // Far away (beyond about 122.5 px) no jump comes.
    advance(1.2);
    hero()->land();
    hero()->setIdle();
    killEnemies();
    addEnemy(hero()->x() + 130, 150);
    stage->updateAutoSearchNearMon(5);
    stage->updateAutoAttack(0.2f);
    // 3 s outlast the pause and the jump window has lapsed, so it is the distance of 130 that
    // holds the jump back.
    stage->updateAutoJump(3.0f);
    EXPECT_EQ(hero()->jumps, 2);
}

TEST_F(StageControlsTest, TheSpeedButtonCyclesAndTheTimerTicksOncePerRealSecond) {
    enterStage();
    controlsIn();
    // From the starting speed of 1 the button gives 2, 0.5, 1; the fourth press shows the cycle
    // beginning again.
    const float speeds[] = {2.0f, 0.5f, 1.0f, 2.0f};
    for (float speed : speeds) {
        tap(stage->getSpeedBtn());
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), speed);
        EXPECT_DOUBLE_EQ(C_JSON_MGR::getInstance()->getDoubleForKey("game_speed"), speed);
        EXPECT_FLOAT_EQ(timeScale(), speed);
        EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), speed);
        EXPECT_EQ(stage->getSpeedLabel()->getString(), eng::stringFormat("X%.1f", speed));
        EXPECT_TRUE(showsText(stage, eng::stringFormat("Game speed x%.1f", speed)));
        // Each tick is one real second and adds one second of game time (the game speed).
        const float t = stage->getPlayTime();
        // Steps are real frames, 60 to a second, whatever the game speed. At 0.5 the three ticks
        // add 1.5 s of play time, at 2 they add 6.
        step(180);  // three real seconds
        EXPECT_NEAR(stage->getPlayTime() - t, 3.0f * speed, 0.01f) << speed;
    }
}

TEST_F(StageControlsTest, AtSpeedTwoTheBattleComesBackToTwo) {
    save->setDoubleForKey("dia", 300, true);
    dm->initDataAll();
    enterStage();
    reachRoom1();
    tap(stage->getSpeedBtn());
    ASSERT_FLOAT_EQ(timeScale(), 2.0f);

    // A hit pause and a last-wave slow motion come back to the game speed.
    C_BATTLE_CLOCK::setTimeScale(0.1f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    C_BATTLE_CLOCK::setTimeScale(2.0f * 0.4f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);

    // The failure popups run at 1; the revived battle at 2 again.
    hero()->die();
    advance(2.6);
    ASSERT_EQ(topPopup()->getPopIndex(), C_POPUP_MGR::POPUP_YOU_DIE);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f);
    // The popup must lower the speed that a restore returns to, not just the current scale;
    // otherwise a hit pause ending late would set the countdown running at 2.
    C_BATTLE_CLOCK::restoreNormalSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "a late release keeps the countdown in real seconds";
    report(topPopup(), PopupYouDie::kReviveTag);
    advance(0.3);
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
    // Slowing and restoring once more shows that the revive brought back the normal speed itself
    // and not only the momentary scale.
    C_BATTLE_CLOCK::setTimeScale(0.1f);
    C_BATTLE_CLOCK::restoreNormalSpeed();
    EXPECT_FLOAT_EQ(timeScale(), 2.0f);
}

TEST_F(StageControlsTest, AtSpeedTwoTheBossFallsAndTheBattleComesBackToTwo) {
    // The real stage boss of stage 1-5 (the other units stay stand-ins).
    C_UNITMGR::setBattleClassHook([](int code) -> C_UNIT* { return code == 71 ? nullptr : new StageUnit(); });
    for (int r = 16; r <= 19; ++r) setStageCell(1, 5, r, "0");
    enterStage(1, 5, 0);
    reachRoom1();
    tap(stage->getSpeedBtn());
    ASSERT_FLOAT_EQ(timeScale(), 2.0f);
    advance(1.2);
    for (float exit : {1010.5f, 1970.5f, 2930.5f}) {
        hero()->setX(exit);
        advance(1.3);
    }
    advance(1.0);
    C_UNIT* boss = stage->getBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(dynamic_cast<StageUnit*>(boss), nullptr) << "the real boss";
    ASSERT_TRUE(boss->setDie());
    // The slow motion is 0.4 of the game speed: 2 x 0.4 is 0.8.
    EXPECT_FLOAT_EQ(timeScale(), 0.8f) << "the last foe's fall in slow motion";
    // The boss may be freed during its fall, so the raw pointer must not be used after the
    // advance. The handle can be tested for that, and either a freed or a dead boss passes.
    const C_UNIT_HANDLE fallen(boss);
    advance(3.0);  // its fall in slow motion
    ASSERT_TRUE(!fallen || fallen->isDead());
    EXPECT_FLOAT_EQ(timeScale(), 2.0f) << "back to the game speed once the boss is gone";
    advance(1.5);
    EXPECT_FLOAT_EQ(timeScale(), 1.0f) << "the clear records run in real time";
}

TEST_F(StageControlsTest, TheSavedSpeedFollowsTheVipBoost) {
    struct Case {
        double stored;
        bool vip;
        float speed, shown;
    };
    // The speed in use and the speed shown can differ. A stored 1.5 with VIP shows 3.0, twice the
    // stored value, but runs at 2.0; a stored 2.0 without VIP shows 2.0 but runs at 1.5.
    for (const Case& c : {Case{1.5, false, 1.5f, 1.5f}, Case{1.5, true, 2.0f, 3.0f}, Case{2.0, false, 1.5f, 2.0f},
                          Case{0.5, false, 0.5f, 0.5f}}) {
        save->setDoubleForKey("game_speed", c.stored, true);
        save->setBoolForKey("is_vip", c.vip, true);
        // The stored values are loaded here, before the stage is entered, because the stage takes
        // its speed and label from them on entry.
        dm->initDataAll();
        enterStage();
        EXPECT_FLOAT_EQ(dm->getGameSpeed(), c.speed) << c.stored << " " << c.vip;
        EXPECT_FLOAT_EQ(stage->getSpeedShown(), c.shown);
        EXPECT_FLOAT_EQ(timeScale(), c.speed);
        EXPECT_EQ(stage->getSpeedLabel()->getString(), eng::stringFormat("X%.1f", c.shown));
        stage->gameOver(stage);
    }
}

TEST_F(StageControlsTest, CardTestButtonsNeedAHeroThatMayAct) {
    enterStage();
    ASSERT_NE(stage->getCardTestBtn(), nullptr);
    startBattle();
    hero()->setIsStop(true);  // the hero waits for the controls
    eng::InputInjector::down(4, eng::InputInjector::centreOf(stage->getCardTestBtn()));
    step(1);
    EXPECT_TRUE(hero()->cards.empty()) << "stopped during the controls' slide-in";
    eng::InputInjector::up(4, eng::InputInjector::centreOf(stage->getCardTestBtn()));
    // The test never clears the stop flag itself: the hero is expected to be free to act once the
    // controls have slid in.
    advance(1.6);
    eng::InputInjector::down(4, eng::InputInjector::centreOf(stage->getCardTestBtn()));
    step(1);
    // Exactly one card also shows that the press made while the hero was stopped was dropped, not
    // kept for later.
    EXPECT_EQ(hero()->cards, std::vector<int>{209}) << "epic card 9";
    eng::InputInjector::up(4, eng::InputInjector::centreOf(stage->getCardTestBtn()));
    step(1);
}

}  // namespace
}  // namespace scenes_test
