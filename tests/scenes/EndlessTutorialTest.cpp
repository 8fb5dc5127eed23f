// The endless stage's first two runs: the markers over the controls each step teaches, the guide's
// box a second later, the markers going as their controls are used, and the box's answer
// restarting into the next step.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputInjector.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "tests/scenes/EndlessFixture.h"
#include "ui/C_POPUP_MGR.h"
#include "ui/Custom_Pop.h"

namespace scenes_test {
namespace {

class EndlessTutorialTest : public EndlessStageTest {
protected:
    void SetUp() override {
        EndlessStageTest::SetUp();
        dm->setIsTutorialPop(false, 6);
        dm->setIsTutorialPop(false, 28);
    }
    BATTLE_SCENE* endless() const { return dynamic_cast<BATTLE_SCENE*>(fight); }
    static bool shown(eng::Node* marker) { return marker && marker->isVisible(); }
    int markersShown() const {
        BATTLE_SCENE* e = endless();
        int n = 0;
        for (int k = 0; k < 6; ++k) n += shown(e->getPotionMarker(k));
        for (int s = 0; s < 3; ++s) n += shown(e->getSkillMarker(s));
        for (eng::Node* m : {e->getSpeedMarker(), e->getAutoMarker(), e->getPauseMarker()}) n += shown(m);
        return n;
    }
};

TEST_F(EndlessTutorialTest, EachStepMarksItsControlsAndOpensItsBoxASecondLater) {
    struct Case {
        bool potionsSeen, topSeen;
        int markers;
        int step;  // the box's step, 0 for none
    };
    for (const Case c : {Case{false, false, 9, 6}, Case{true, false, 3, 28}, Case{true, true, 0, 0}}) {
        dm->setIsTutorialPop(c.potionsSeen, 6);
        dm->setIsTutorialPop(c.topSeen, 28);
        enterEndless(3);
        EXPECT_EQ(markersShown(), c.markers) << c.step;
        BATTLE_SCENE* e = endless();
        if (c.step == 28) {
            EXPECT_EQ(e->getPotionMarker(0), nullptr) << "no potion markers in the second step";
            EXPECT_NE(e->getSpeedMarker(), nullptr);
        }
        advance(0.9);
        EXPECT_EQ(e->getTutorialPopup(), nullptr) << c.step;
        advance(0.2);
        Custom_Pop* box = e->getTutorialPopup();
        EXPECT_EQ(box != nullptr, c.step != 0) << c.step;
        if (box) {
            EXPECT_EQ(box->getPopIndex(), C_POPUP_MGR::POPUP_TUTORIAL);
            EXPECT_EQ(dm->getTutorialPopNow(), c.step);
            EXPECT_FALSE(fight->isStarted()) << "the tutorial run plays no entrance";
        } else {
            advance(1.0);
            EXPECT_TRUE(fight->isStarted());
        }
        eng::Director::getInstance()->popScene();
        step(2);
        C_POPUP_MGR::getInstance()->deleteAll();
    }
}

TEST_F(EndlessTutorialTest, AMarkerGoesWhenItsControlIsUsed) {
    enterEndless(3);
    BATTLE_SCENE* e = endless();
    // A drink hides its potion's marker; a release with none left keeps it.
    fight->potions().setCount(2, 1);
    fight->potions().setCount(3, 0);
    fight->onPotionRelease(2);
    fight->onPotionRelease(3);
    EXPECT_FALSE(shown(e->getPotionMarker(2)));
    EXPECT_TRUE(shown(e->getPotionMarker(3)));
    // A touch-down on a skill hides its marker, cast or refused (the buttons show only once a
    // fight starts, which a tutorial run never does: the touch goes to the button itself).
    ASSERT_NE(heroUnit(), nullptr);
    heroUnit()->enoughMp = false;
    fight->getSkillButton(1)->pushDownEvent();
    EXPECT_FALSE(fight->isSkillCooling(1)) << "refused for lack of MP";
    EXPECT_FALSE(shown(e->getSkillMarker(1)));
    EXPECT_TRUE(shown(e->getSkillMarker(0)));
    EXPECT_EQ(markersShown(), 7);
    eng::Director::getInstance()->popScene();
    step(2);

    dm->setIsTutorialPop(true, 6);
    enterEndless(3);
    e = endless();
    struct Use {
        const char* what;
        eng::Node* (BATTLE_SCENE::*marker)() const;
        std::function<void()> use;
    };
    const Use uses[3] = {{"auto", &BATTLE_SCENE::getAutoMarker, [this] { tapNode(fight->getAutoButton()); }},
                         {"speed", &BATTLE_SCENE::getSpeedMarker, [e] { tapNode(e->getSpeedButton()); }},
                         {"pause", &BATTLE_SCENE::getPauseMarker, [e] { e->onPauseButton(); }}};
    int left = 3;
    for (const Use& u : uses) {
        u.use();
        step(1);
        EXPECT_FALSE(shown((e->*u.marker)())) << u.what;
        EXPECT_EQ(markersShown(), --left) << u.what;
    }
}

TEST_F(EndlessTutorialTest, TheBoxsAnswerRestartsIntoTheNextStepThenThePlainRun) {
    enterEndless(3);
    for (int markers : {3, 0}) {
        advance(1.1);
        Custom_Pop* box = endless()->getTutorialPopup();
        ASSERT_NE(box, nullptr) << markers;
        eng::WeakHandle<C_AUTO_BATTLE_SCENE> before(fight);
        eng::InputInjector::tap(eng::Vec2(240, 160));
        step(2);
        advance(4.5);
        step(2);
        BATTLE_SCENE* next = runningEndless();
        ASSERT_NE(next, nullptr) << markers;
        EXPECT_EQ(before.get(), nullptr) << "a fresh run in its place";
        fight = next;
        EXPECT_EQ(markersShown(), markers);
    }
    EXPECT_TRUE(dm->getIsTutorialPop(6));
    EXPECT_TRUE(dm->getIsTutorialPop(28));
    advance(2.5);
    EXPECT_TRUE(fight->isStarted());
    EXPECT_EQ(endless()->getTutorialPopup(), nullptr);
}

// The restart's fade lasts 4 s: the second run's box waits for the run to show, so its markers
// stand over live controls for a second and the speed button can be tried before the box.
TEST_F(EndlessTutorialTest, TheSecondRunsBoxComesASecondAfterItsFadeSoTheSpeedCanBeTriedFirst) {
    dm->setGameSpeed(1.0f);
    enterEndless(3);
    advance(1.1);
    ASSERT_NE(endless()->getTutorialPopup(), nullptr);
    eng::InputInjector::tap(eng::Vec2(240, 160));
    step(2);
    eng::Director* d = eng::Director::getInstance();
    ASSERT_TRUE(d->isTransitionRunning());
    for (int i = 0; i < 600 && d->isTransitionRunning(); ++i) step(1);
    ASSERT_FALSE(d->isTransitionRunning());
    fight = runningEndless();
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(endless()->getTutorialPopup(), nullptr) << "no box over the run as it shows";
    EXPECT_EQ(markersShown(), 3);
    tapNode(endless()->getSpeedButton());
    step(1);
    EXPECT_FLOAT_EQ(dm->getGameSpeed(), 1.25f);
    EXPECT_FALSE(shown(endless()->getSpeedMarker()));
    // At X1.5 the second passes in 0.8 s of real time.
    advance(0.7);
    EXPECT_EQ(endless()->getTutorialPopup(), nullptr);
    advance(0.2);
    EXPECT_NE(endless()->getTutorialPopup(), nullptr) << "the box after its second";
}

}  // namespace
}  // namespace scenes_test
