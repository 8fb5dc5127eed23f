/*
 * Drives the HelloWorld scene inside the test process. The fixture sizes the view, starts the
 * scene and steps one frame; the tests then call the button handler or inject touches, and read
 * the character's state back after further steps.
 */
#include <gtest/gtest.h>

#include "app/HelloWorld.h"
#include "core/rivet/Joystick.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/core/Director.h"
#include "engine/input/InputInjector.h"
#include "tests/support/EngineFixture.h"

namespace {

class HelloWorldTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& view = eng::Director::getInstance()->getView();
        view.setFrameSize({960, 540});
        view.setDesignResolutionSize(480, 270, eng::ResolutionPolicy::FIXED_HEIGHT);
        // The cast is unchecked and relies on createScene() returning a HelloWorld.
        scene = static_cast<HelloWorld*>(HelloWorld::createScene());
        eng::Director::getInstance()->runWithScene(scene);
        step(1);
    }
    HelloWorld* scene = nullptr;
};

TEST_F(HelloWorldTest, AnimationButtonCyclesThroughTwelveAndBack) {
    ASSERT_NE(scene->getCharacter(), nullptr);
    ASSERT_NE(scene->getBoss(), nullptr);
    ASSERT_EQ(scene->getCharacter()->getAttachment("we"), "we");
    // Odd presses must show "10/we" and even ones "we". Press 12 expects index 12 % 12 = 0, the
    // wrap to the start.
    for (int press = 1; press <= 12; ++press) {
        scene->onAnimationButton();
        EXPECT_EQ(scene->getAnimationIndex(), press % 12);
        EXPECT_EQ(scene->getCharacter()->getAttachment("we"), press % 2 ? "10/we" : "we") << "press " << press;
    }
    EXPECT_EQ(scene->getAnimationIndex(), 0) << "twelve presses come back to idle";
}

TEST_F(HelloWorldTest, JoystickWalksTheHeroAndReleaseMakesItIdleOnce) {
    rivet::Joystick* stick = scene->getJoystick();
    ASSERT_NE(stick, nullptr);
    // Widens the touch area to the whole 480 by 270 design size, so the touch at (200, 100) lands
    // inside it.
    stick->m_touchArea = rivet::Rect(0, 0, 480, 270);
    eng::SkeletonNode* hero = scene->getCharacter();
    const float x0 = hero->getPositionX();
    eng::InputInjector::down(1, {200, 100});
    step(1);
    eng::InputInjector::move(1, {260, 100});
    step(1);
    // Measured after the first walking step, so the 60 steps that follow cover one second.
    const float x1 = hero->getPositionX();
    step(60);
    EXPECT_NEAR(hero->getPositionX() - x1, 100.0f, 2.0f) << "100 points a second";
    EXPECT_GT(hero->getScaleX(), 0);
    EXPECT_EQ(hero->getColor(), eng::Color3B::RED);
    EXPECT_GT(x1, x0);
    eng::InputInjector::up(1, {260, 100});
    step(1);
    EXPECT_EQ(hero->getColor(), eng::Color3B::WHITE);
    const float stopped = hero->getPositionX();
    // Blue is a marker: an idle step that ran every frame would paint the hero white again.
    hero->setColor(eng::Color3B::BLUE);
    step(10);
    EXPECT_EQ(hero->getPositionX(), stopped);
    EXPECT_EQ(hero->getColor(), eng::Color3B::BLUE) << "the idle step runs once, on the change";
}

}  // namespace
