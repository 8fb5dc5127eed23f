// The first-run tutorial battle: its fixed stage and what construction saves, the dragon intro's
// timeline, the four boxes and the tap that starts the battle, the waves of one monster per kind
// at fixed levels, and its three ends (death, time over, home), each in the loading scene with
// the tutorial marked done; a restart costs ten energy.
#include <gtest/gtest.h>

#include <algorithm>
#include <json/json.h>

#include "battle/units/C_BATTLE_CLOCK.h"
#include "core/C_JSON_MGR.h"
#include "core/rivet/Joystick.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Label.h"
#include "engine/visuals/Sprite.h"
#include "scenes/battle/INTRO_BATTLE_SCENE.h"
#include "scenes/boot/Loading_Scene.h"
#include "state/C_DATA_MANAGER.h"
#include "tests/scenes/StageFixture.h"
#include "tests/support/FrameBounds.h"
#include "tests/support/FramePixels.h"
#include "ui/C_Button.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

// Shared helpers for a tutorial run. enterTutorial must come first, because the other scene
// helpers work through the pointer it sets; startBattle then carries the run past the intro and
// the boxes. Times are stepped by hand through advance and step, so each test decides exactly
// which frame it looks at.
class TutorialBattleTest : public StageFixture {
protected:
    // The loading scene replaces itself by the tutorial: the tutorial is the only scene.
    INTRO_BATTLE_SCENE* enterTutorial() {
        // The done mark is cleared before the scene is built, so a test that later reads
        // is_intro_tutorial as true has seen it set by the end of the run.
        dm->setIsIntroTutorial(false);
        run(INTRO_BATTLE_SCENE::scene());
        // The cast gives null when another kind of layer is running. An ASSERT cannot stand here,
        // since gtest allows it only in functions returning void, so the caller has to check the
        // result.
        tutorial = dynamic_cast<INTRO_BATTLE_SCENE*>(runningLayer());
        // The fixture's own helpers work on stage, so it has to point to the same scene as
        // tutorial. Whoever swaps one must swap the other, as the restart test does.
        stage = tutorial;
        return tutorial;
    }
    void tapNext() {
        // The button is looked up at each tap, and two frames are stepped so that the tap has been
        // handled when the caller checks the result.
        tapNode(tutorial->getTutorialNextBtn());
        step(2);
    }
    // Box 1 at 9 s, four taps, then the fifth starts the battle.
    void startBattle() {
        // Box 1 opens at 9 s, so 9.1 s leaves a small margin. A tap before that would not count
        // for a box.
        advance(9.1);
        // The step goes from 1 to 2, 3, 4 and then 5, where the battle is running. A tap that
        // comes after that lands on the hidden button and changes nothing.
        for (int i = 0; i < 5; ++i) tapNext();
    }
    // The units the stage asked for since `before` of them stood.
    std::vector<StageUnit*> newEnemies(size_t before) const {
        // The list comes with the newest unit first. Reversed, it is in order of creation, so
        // skipping the first `before` units leaves the new ones in the order they were made: with
        // 2 standing and 5 in the list, the result is units 3 to 5. `before` must not exceed the
        // current count, or the range would start past its end.
        std::vector<StageUnit*> all = enemies();
        std::reverse(all.begin(), all.end());
        return std::vector<StageUnit*>(all.begin() + static_cast<long>(before), all.end());
    }
    int stageId(int column) const {
        // Row 10 of the table is the stage the tutorial selects. atoi turns a cell without a
        // number into 0 instead of failing.
        return std::atoi(dm->getXmlGameData("thorn_wick_stage_12", 10, column));
    }
    // Steps until the running scene is the loading scene (false when `seconds` pass first).
    bool reachesLoading(double seconds) {
        // One step is a sixtieth of a second, so 2.0 seconds give 120 steps. The layer is checked
        // before each step and the search stops at the first match, because the loading scene soon
        // replaces itself and one long advance could run past it.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (runningLayerName() == "Loading_Scene") return true;
            step(1);
        }
        // The last step of the loop has not been checked yet, so a scene that arrives on it is
        // still found here.
        return runningLayerName() == "Loading_Scene";
    }
    // Null until enterTutorial has run. The engine owns the scene, so this pointer is of no use
    // once another scene has replaced it.
    INTRO_BATTLE_SCENE* tutorial = nullptr;
};

TEST_F(TutorialBattleTest, ConstructionFixesTheStageAndSavesItsDifficulty) {
    // The stored difficulty starts at 3 and initDataAll loads it, so the 1 read back further down
    // can only come from building the scene.
    save->setIntegerForKey("stage_difficulty_12", 3, true);
    dm->initDataAll();
    enterTutorial();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(dm->getNowPosition(), 1);
    EXPECT_EQ(C_JSON_MGR::getInstance()->getIntegerForKey("now_game_position"), 1);
    EXPECT_TRUE(dm->isTutorialBattle()) << "its own rules hold here, not at every stored position 1";
    EXPECT_EQ(saveFile()["stage_difficulty_12"].asInt(), 1) << "written at once";
    EXPECT_EQ(dm->getSelectStageType(), 12);
    EXPECT_EQ(dm->getSelectStageNum(), 10);
    EXPECT_EQ(tutorial->getStageTable(), "thorn_wick_stage_12");
    for (int room = 1; room <= 4; ++room) EXPECT_EQ(tutorial->getRoomGroupCount(room), 1) << room;
    const int quickBar[4] = {6, 11, 14, 15};
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(tutorial->getSkillId(slot), quickBar[slot]) << slot;
    EXPECT_EQ(tutorial->getSkillCount(), 4);
    EXPECT_EQ(tutorial->getCostumeNum(), 25);
    EXPECT_EQ(tutorial->getPet(), nullptr);
    EXPECT_EQ(tutorial->getPauseBtn(), nullptr);
    EXPECT_EQ(tutorial->getAutoPlayBtn(), nullptr);
    EXPECT_EQ(tutorial->getLevelLabel()->getString(), "99");
    auto* portrait = dynamic_cast<eng::Sprite*>(tutorial->getUILayer()->getChildByName("profile_icon"));
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getFrameName(), "warrior_25.png") << "nothing is equipped as part 1";
    EXPECT_FALSE(tutorial->getUILayer()->isVisible());
    // The controls wait 300 units below their place and slide up during the intro; the timeline
    // test finds them at (0, 0) shortly before box 1.
    EXPECT_EQ(tutorial->getJoystickLayer()->getPosition(), eng::Vec2(0, -300));
    EXPECT_EQ(tutorial->getJoystick()->getPosition(), eng::Vec2(90, 50));
    EXPECT_EQ(tutorial->getJumpBtn()->getPosition().y, 95);
    // The step names the box that is due, not one on screen: it is already 1 while the bubble is
    // still hidden.
    EXPECT_EQ(tutorial->getTutorialStep(), 1) << "box 1 is due";
    EXPECT_FALSE(tutorial->getTutorialBubble()->isVisible());
}

// Most marks sit in pairs just before and just after an event, such as 0.95 and 1.05 around the
// dragon's entry or 8.95 and 9.05 around box 1, so an event that moves by a tenth of a second
// fails the test.
TEST_F(TutorialBattleTest, TheDragonIntroRunsToTheHeroAndTheFirstBoxAtNineSeconds) {
    enterTutorial();
    struct Mark {
        double at;  // seconds after construction
        const char* what;
    };
    // Checked in order, each after stepping to its time.
    const Mark marks[] = {{0.95, "no dragon"},    {1.05, "dragon flies in"}, {2.05, "dragon landed"},
                          {3.95, "five strikes"}, {4.25, "the boom"},        {7.15, "dragon still there"},
                          {7.3, "hero's turn"},   {8.95, "no box yet"},      {9.05, "box 1"}};
    // The count starts one frame in, so the first advance is 0.95 - 1/60, about 0.933 s.
    double now = 1.0 / 60;
    for (const Mark& m : marks) {
        // Only the difference to the previous mark is stepped, for example 0.1 s from 0.95 to
        // 1.05. The marks therefore have to stay in rising order.
        advance(m.at - now);
        now = m.at;
        // The label also chooses the branch below. It is made a std::string so that == compares
        // the text and not two pointers. A label without its own branch falls into the last else,
        // which holds the checks for box 1.
        const std::string what = m.what;
        // Fetched again at each mark, because the dragon does not exist until it flies in.
        eng::SkeletonNode* dragon = tutorial->getIntroDragon();
        if (what == "no dragon") {
            EXPECT_EQ(dragon, nullptr);
            EXPECT_NEAR(tutorial->getLayerCha()->getPositionX(), -2950, 1) << "the camera on the dragon's side";
        } else if (what == "dragon flies in") {
            ASSERT_NE(dragon, nullptr);
            // It starts to the right of its landing place at x 3300 and moves left onto it by the
            // next mark.
            EXPECT_GT(dragon->getPositionX(), 3300);
            EXPECT_FLOAT_EQ(dragon->getScale(), 0.18f);
        } else if (what == "dragon landed") {
            EXPECT_EQ(dragon->getPosition(), eng::Vec2(3300, 90));
            EXPECT_TRUE(played("sounds/dragon_01.mp3")) << "sound 1 at 1.1 s";
        } else if (what == "five strikes") {
            // The strikes are still children of the layer at this time, so one look collects all
            // five. Comparing the whole vector checks their order as well as their places.
            std::vector<float> xs;
            for (eng::Node* n : tutorial->getLayerCha()->getChildren())
                if (n->getName() == "intro_lightning") xs.push_back(n->getPositionX());
            EXPECT_EQ(xs, (std::vector<float>{2800, 3500, 3100, 3400, 2950}));
            EXPECT_TRUE(played("sounds/dragon/dragon_skill_2.mp3"));
        } else if (what == "the boom") {
            EXPECT_TRUE(played("sounds/boom1.mp3"));
        } else if (what == "dragon still there") {
            EXPECT_TRUE(dragon->isVisible());
            EXPECT_FALSE(tutorial->getUILayer()->isVisible());
        } else if (what == "hero's turn") {
            EXPECT_NEAR(tutorial->getLayerCha()->getPositionX(), 0, 0.5f) << "the camera is back at the start";
            EXPECT_FALSE(dragon->isVisible());
            EXPECT_TRUE(tutorial->getUILayer()->isVisible());
            EXPECT_EQ(hero()->starts, 1) << "the hero's start animation";
        } else if (what == "no box yet") {
            EXPECT_FALSE(tutorial->getTutorialBubble()->isVisible());
            EXPECT_EQ(tutorial->getJoystickLayer()->getPosition(), eng::Vec2(0, 0)) << "the controls slid in";
        } else {
            EXPECT_TRUE(tutorial->getTutorialBubble()->isVisible());
            EXPECT_TRUE(tutorial->getTutorialNextBtn()->isVisible());
            EXPECT_TRUE(tutorial->getTutorialBlocker()->isVisible());
            EXPECT_EQ(tutorial->getTutorialLabel()->getString(), dm->getTextData("TEXT_INTRO_TUTORIAL_1"));
            EXPECT_FALSE(tutorial->isScheduled(&TEST_SCENE::update1)) << "no battle tick before the last box";
        }
    }
}

TEST_F(TutorialBattleTest, EachTapShowsTheNextBoxAndTheFifthStartsTheBattleOnce) {
    enterTutorial();
    advance(9.1);
    // The bubble places are worked out from the size of the control layer, so the expected values
    // follow the window's size.
    const float W = tutorial->getJoystickLayer()->getContentSize().width;
    const float H = tutorial->getJoystickLayer()->getContentSize().height;
    // A touch on the attack button under the dim layer does nothing while a box shows.
    tapNode(tutorial->getAttackBtn());
    step(2);
    // The same tap is repeated at the end of the test and then counts as the first attack, which
    // shows that it was the box that held it back and not a missed button.
    EXPECT_EQ(hero()->attacks, 0);
    struct Box {
        int step;
        eng::Vec2 bubble;
    };
    // Box 1 is already open, so the table starts at the box that the first tap brings.
    const Box boxes[] = {{2, {W - 100, 140}}, {3, {W - 160, 140}}, {4, {W / 2, H / 2 - 10}}};
    for (const Box& b : boxes) {
        tapNext();
        EXPECT_EQ(tutorial->getTutorialStep(), b.step);
        EXPECT_NEAR(tutorial->getTutorialBubble()->getPositionX(), b.bubble.x, 0.01f) << b.step;
        // The bubble moves up and down by as much as 5 units, so y gets that much room while x has
        // to match closely.
        EXPECT_NEAR(tutorial->getTutorialBubble()->getPositionY(), b.bubble.y, 5.01f) << "bobbing " << b.step;
        EXPECT_EQ(tutorial->getTutorialLabel()->getString(),
                  dm->getTextData("TEXT_INTRO_TUTORIAL_" + std::to_string(b.step)));
    }
    // The fourth tap leaves the last box and takes the step to 5, one past the boxes.
    tapNext();
    EXPECT_EQ(tutorial->getTutorialStep(), 5);
    // The four getters return different pointer types. Without the casts to Node the compiler
    // could not settle on one type for the list.
    for (eng::Node* n : {static_cast<eng::Node*>(tutorial->getTutorialBubble()),
                         static_cast<eng::Node*>(tutorial->getTutorialDim()),
                         static_cast<eng::Node*>(tutorial->getTutorialBlocker()),
                         static_cast<eng::Node*>(tutorial->getTutorialNextBtn())})
        EXPECT_FALSE(n->isVisible());
    EXPECT_TRUE(tutorial->isScheduled(&TEST_SCENE::update1)) << "the battle runs";
    tapNode(tutorial->getTutorialNextBtn());  // the hidden button: nothing more
    advance(0.2);
    EXPECT_EQ(tutorial->getTutorialStep(), 5);
    EXPECT_EQ(tutorial->getRoomNum(), 1) << "the room machine starts 0.1 s after the start";
    tapNode(tutorial->getAttackBtn());
    step(2);
    EXPECT_EQ(hero()->attacks, 1) << "the controls answer now";
}

TEST_F(TutorialBattleTest, EachBoxKeepsItsTextInsideItsBubbleAndTheBubbleInsideTheWindow) {
    // The longest box texts are several times the bubble's width on one line: they have to wrap
    // inside the picture, and the joystick's box at the left edge must not lose its first letters.
    enterTutorial();
    advance(9.1);
    // The tap at the end of each round opens the next box, and the one in the last round starts
    // the battle. The step check at the top of the round stops the test if a tap was lost, so a
    // box is not measured twice.
    for (int box = 1; box <= INTRO_BATTLE_SCENE::kLastBox; ++box) {
        SCOPED_TRACE("box " + std::to_string(box));
        ASSERT_EQ(tutorial->getTutorialStep(), box);
        const eng::Node* bubble = tutorial->getTutorialBubble();
        const eng::Node* text = tutorial->getTutorialLabel();
        EXPECT_TRUE(testing_support::insideWindow(bubble)) << testing_support::boxOf(bubble);
        EXPECT_TRUE(testing_support::insideOf(text, bubble))
            << testing_support::boxOf(text) << " in " << testing_support::boxOf(bubble);
        tapNext();
    }
}

TEST_F(TutorialBattleTest, TheTouchBlockerOfTheBoxesIsNeverSeen) {
    // The blocker is a white picture scaled over the whole screen and made fully transparent: it
    // takes the touches the boxes keep from the battle and must not whiten the screen or hide a
    // box's text.
    enterTutorial();
    advance(9.1);
    for (int box = 1; box <= INTRO_BATTLE_SCENE::kLastBox; ++box) {
        ASSERT_EQ(tutorial->getTutorialStep(), box);
        // The blocker has to be visible and transparent at once. Hiding it would also keep the
        // screen clear, but a hidden button takes no taps, so the battle below would get them.
        ASSERT_TRUE(tutorial->getTutorialBlocker()->isVisible()) << box;
        EXPECT_EQ(tutorial->getTutorialBlocker()->getRendererNormal()->getDisplayedOpacity(), 0) << box;
        // The drawn frame is checked too, which catches a white screen even when the opacity reads
        // 0.
        EXPECT_LT(testing_support::whiteShareOfFrame(), 0.25) << "box " << box;
        tapNext();
    }
}

TEST_F(TutorialBattleTest, TheSecondBackKeyClosesThePauseBoxTheFirstOpened) {
    // The tutorial runs without the hub, so the pause box is the only popup open.
    enterTutorial();
    startBattle();
    advance(1.0);  // the first wave frees the back key
    C_POPUP_MGR* popups = C_POPUP_MGR::getInstance();
    // The second round shows that closing the box leaves the scene able to pause and open it
    // again.
    for (int round = 0; round < 2; ++round) {
        eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
        step(2);
        ASSERT_TRUE(tutorial->isPaused()) << round;
        ASSERT_EQ(popups->getPopupList().size(), 1u) << round;
        EXPECT_EQ(topPopup()->getName(), "pause_popup") << round;
        eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
        step(2);
        EXPECT_FALSE(tutorial->isPaused()) << round;
        EXPECT_TRUE(popups->getPopupList().empty()) << "the box went with the pause, round " << round;
        EXPECT_EQ(tutorial->getJoystickLayer()->getPosition(), eng::Vec2(0, 0)) << round;
    }
    // With another popup over the pause box, the back key still closes the pause box.
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    Custom_Pop* box = topPopup();
    Custom_Pop* over =
        popups->createPopup(C_POPUP_MGR::POPUP_OK, nullptr, eng::Sprite::createWithSpriteFrameName("blank.png"));
    ASSERT_NE(over, nullptr);
    over->showPopup(tutorial);
    eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
    step(2);
    // This is a reference to the manager's own list, taken after the key press, so it shows what
    // is still open.
    const std::vector<Custom_Pop*>& open = popups->getPopupList();
    // The search compares addresses and does not look inside the box, so it works even if the box
    // no longer exists.
    EXPECT_EQ(std::find(open.begin(), open.end(), box), open.end()) << "the pause box closed";
    EXPECT_NE(std::find(open.begin(), open.end(), over), open.end()) << "the one over it stays";
}

TEST_F(TutorialBattleTest, TheBackKeyWaitsFromTheClearForTheVictoryScreen) {
    enterTutorial();
    startBattle();
    advance(1.0);
    killEnemies();
    // The clear check is called by hand, so the test does not depend on when the schedule would
    // next run it.
    tutorial->checkClear(1.0f);
    // Each second before the victory screen: the back key opens no pause box under it.
    for (int second = 0; second < 4; ++second) {
        eng::InputInjector::pressKey(eng::KeyCode::KEY_BACK);
        step(2);
        // Looked at before the two checks below, because once the victory screen is open the popup
        // list is rightly no longer empty.
        if (opened(C_POPUP_MGR::POPUP_CLEAR_RESULT)) break;
        EXPECT_FALSE(tutorial->isPaused()) << second;
        EXPECT_TRUE(C_POPUP_MGR::getInstance()->getPopupList().empty()) << second;
        advance(1.0);
    }
    // If the screen opened during the last wait of the loop, or shortly after a key press, this
    // gives a late pause box time to show up as well.
    advance(1.0);
    ASSERT_EQ(opened(C_POPUP_MGR::POPUP_CLEAR_RESULT), 1);
    ASSERT_EQ(C_POPUP_MGR::getInstance()->getPopupList().size(), 1u) << "the victory screen alone";
    EXPECT_EQ(topPopup()->getPopIndex(), C_POPUP_MGR::POPUP_CLEAR_RESULT);
}

TEST_F(TutorialBattleTest, WavesBringOneMonsterOfEachKindAtFixedLevels) {
    enterTutorial();
    startBattle();
    advance(0.2);
    // The battle has already brought its own first wave. It is removed so that each setSummon
    // below starts from an empty field.
    killEnemies();
    struct Room {
        int room;
        int monsters;  // kinds of the table plus the fixed ones
        bool big;      // kind 6 comes
        bool fixed143;
    };
    // Each room brings the five kinds of the table, and rooms 2, 3 and 4 add one more: kind 6 in
    // rooms 2 and 4, the fixed monster 143 in room 3.
    for (const Room& r : {Room{1, 5, false, false}, Room{2, 6, true, false}, Room{3, 6, false, true},
                          Room{4, 6, true, false}}) {
        const size_t before = enemies().size();
        // The wave is asked for directly, without walking the hero through the rooms, and its
        // units are there on return, so no step is needed before they are read.
        tutorial->setSummon(r.room);
        const std::vector<StageUnit*> made = newEnemies(before);
        ASSERT_EQ(made.size(), static_cast<size_t>(r.monsters)) << r.room;
        // The right edge of the room. For room 3 it is 2880, so monster 143 stands at x 2550.
        const float w = 960.0f * static_cast<float>(r.room);
        for (int k = 0; k < 5; ++k) {
            // Kinds 1 to 5 stand in columns 3 to 7 and are made in that order, so the index alone
            // tells the kind.
            EXPECT_EQ(made[static_cast<size_t>(k)]->number, stageId(3 + k)) << r.room << " kind " << k + 1;
            EXPECT_EQ(made[static_cast<size_t>(k)]->level, 60) << r.room;
        }
        // In room 1 the five stand in a row 50 units apart, from x 630 to 830.
        if (r.room == 1)
            for (int k = 0; k < 5; ++k)
                EXPECT_FLOAT_EQ(made[static_cast<size_t>(k)]->position.x, w - 330 + 50.0f * static_cast<float>(k));
        else
            EXPECT_FLOAT_EQ(made[4]->position.y, 180) << "kind 5 flies at 180";
        if (r.big) {
            // The number of kind 6 is kept apart from the others, in column 48. Any extra monster
            // comes after the five kinds, so it is found at index 5.
            EXPECT_EQ(made[5]->number, stageId(48));
            EXPECT_FLOAT_EQ(made[5]->size, 1.25f);
        }
        if (r.fixed143) {
            EXPECT_EQ(made[5]->number, 143);
            EXPECT_EQ(made[5]->level, 85);
            EXPECT_EQ(made[5]->position, eng::Vec2(w - 330, 90));
        }
        // The field is cleared for the next room, and after the last one so that the boss is the
        // single enemy counted.
        killEnemies();
    }
    tutorial->setWaveBoss(1.0f);
    const std::vector<StageUnit*> boss = enemies();
    ASSERT_EQ(boss.size(), 1u);
    EXPECT_EQ(boss[0]->number, 144);
    EXPECT_EQ(boss[0]->level, 200);
    EXPECT_TRUE(tutorial->isScheduled(&TEST_SCENE::updateStageObject)) << "the hazards come back with the boss";
}

TEST_F(TutorialBattleTest, DeathEndsTheTutorialWithoutAPopupEvenWithDiamondsToRevive) {
    // The balance must still be 500 in the save at the end, which shows that the tutorial did not
    // spend any on a revive.
    save->setDoubleForKey("dia", 500, true);
    dm->initDataAll();
    enterTutorial();
    startBattle();
    advance(0.5);
    hero()->die();
    advance(1.2);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupList().size(), 0u) << "no revive offer, no defeat";
    EXPECT_TRUE(tutorial->isLeaving());
    EXPECT_TRUE(bgmPlaying("sounds/bg_boss.mp3"));
    ASSERT_TRUE(reachesLoading(3.0));
    EXPECT_TRUE(saveFile()["is_intro_tutorial"].asBool());
    EXPECT_EQ(saveFile()["dia"].asInt(), 500);
}

TEST_F(TutorialBattleTest, TimeOverOpensTheDefeatAndItsHomeEndsTheTutorial) {
    enterTutorial();
    startBattle();
    advance(0.5);
    // The play time is set past the limit instead of being played out; the following second of
    // battle time then opens the defeat.
    tutorial->setPlayTime(300.5f);
    advance(1.0);
    ASSERT_EQ(opened(C_POPUP_MGR::POPUP_DEFEAT), 1);
    EXPECT_EQ(tutorial->getJoystickLayer()->getPosition(), eng::Vec2(0, -300));
    // Sends the scene the answer that the home button of the defeat box would give.
    report(topPopup(), TEST_SCENE::TAG_MAIN);
    ASSERT_TRUE(reachesLoading(2.0));
    EXPECT_TRUE(saveFile()["is_intro_tutorial"].asBool());
}

TEST_F(TutorialBattleTest, ARestartNeedsTenEnergy) {
    struct Case {
        double energy;
        bool restarts;
    };
    // 9 and 10 are the two sides of the limit: 9 is refused and stays 9, while 10 is just enough
    // and goes down to 0.
    for (const Case& c : {Case{9, false}, Case{10, true}}) {
        save->setDoubleForKey("power_roll", c.energy, true);
        dm->initDataAll();
        enterTutorial();
        startBattle();
        advance(0.5);
        tutorial->setPlayTime(300.5f);
        advance(1.0);
        Custom_Pop* defeat = topPopup();
        ASSERT_NE(defeat, nullptr);
        INTRO_BATTLE_SCENE* before = tutorial;
        report(defeat, TEST_SCENE::TAG_RETRY);
        step(2);
        if (c.restarts) {
            EXPECT_DOUBLE_EQ(saveFile()["power_roll"].asDouble(), 0);
            // The new scene is looked up from the director, because tutorial still points to the
            // one the restart replaced.
            auto* now = dynamic_cast<INTRO_BATTLE_SCENE*>(
                eng::Director::getInstance()->getRunningScene()->getChildren().front());
            ASSERT_NE(now, nullptr);
            EXPECT_NE(now, before) << "a fresh tutorial";
            // Both pointers move to the new scene, or gameOver below would be called on the old
            // one.
            tutorial = now;
            stage = now;
        } else {
            EXPECT_DOUBLE_EQ(dm->getPowerRoll(), 9);
            EXPECT_TRUE(showsText(tutorial, dm->getTextData("TEXT_KINGDOM_STAGE_36")));
            EXPECT_EQ(topPopup(), defeat) << "the defeat stays";
        }
        // Ends this run and removes its popups, so that in the next case topPopup cannot return a
        // defeat box left over from this one.
        tutorial->gameOver(tutorial);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(TutorialBattleTest, ADashLastsASecondAndNoButtonDims) {
    enterTutorial();
    startBattle();
    advance(0.5);
    tapNode(tutorial->getDashBtn());
    step(2);
    ASSERT_EQ(hero()->dashes, 1);
    EXPECT_EQ(tutorial->getDashBtn()->getOpacity(), 255);
    advance(0.6);
    // About 0.63 s after the tap the lock is still running, where the shorter one of the normal
    // stage would be over.
    EXPECT_TRUE(tutorial->isScheduled(&TEST_SCENE::updateDash)) << "past the stage's half second";
    // The hero's dash is ended by hand to part two things: the flag that follows the hero's state,
    // and the timed lock, which runs on without it.
    hero()->endDash();
    hero()->changeState(C_UNITSTATE::IDLE);
    step(1);
    EXPECT_FALSE(tutorial->isDashLocked()) << "the dash flag follows the hero's dash state";
    tapNode(tutorial->getDashBtn());
    step(2);
    EXPECT_EQ(hero()->dashes, 1) << "the one-second lock still holds";
    // This brings the time since the first dash to about 1.2 s, past the lock.
    advance(0.5);
    EXPECT_FALSE(tutorial->isScheduled(&TEST_SCENE::updateDash)) << "over after 1.0 s";
    tapNode(tutorial->getDashBtn());
    step(2);
    EXPECT_EQ(hero()->dashes, 2);
    hero()->endDash();
    hero()->changeState(C_UNITSTATE::IDLE);
    // Waits out the lock of the second dash before the jump is tried.
    advance(1.1);
    tapNode(tutorial->getJumpBtn());
    step(2);
    EXPECT_EQ(hero()->jumps, 1);
    EXPECT_EQ(tutorial->getJumpBtn()->getOpacity(), 255);
}

TEST_F(TutorialBattleTest, AtASpeedAndAHalfTheIntroRunsFasterAndTheSpeedIsTheBattlesNormal) {
    // The speed is saved and loaded before the scene is built, so the intro runs with it from the
    // first frame.
    save->setDoubleForKey("game_speed", 1.5, true);
    dm->initDataAll();
    enterTutorial();
    EXPECT_FLOAT_EQ(C_BATTLE_CLOCK::getNormalSpeed(), 1.5f) << "hit pauses come back to the game speed";
    // 9 s of game time at 1.5 pass in 6 s of stepped time, so the box is still closed at 5.95 and
    // open at 6.05.
    advance(5.95);
    EXPECT_FALSE(tutorial->getTutorialBubble()->isVisible());
    advance(0.1);
    EXPECT_TRUE(tutorial->getTutorialBubble()->isVisible()) << "box 1 after 9 s of game time";
}

TEST_F(TutorialBattleTest, CostumeArrowsStartFromTwentyFive) {
    enterTutorial();
    tutorial->onCostumeArrow(false);
    EXPECT_EQ(tutorial->getCostumeNum(), 24);
    // Puts the number back to 25, the last costume, so that the next arrow has to wrap round to 1.
    tutorial->changeHeroSkeleton(25);
    tutorial->onCostumeArrow(true);
    EXPECT_EQ(tutorial->getCostumeNum(), 1);
}

}  // namespace
}  // namespace scenes_test
