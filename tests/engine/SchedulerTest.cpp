/*
 * Checks when timers scheduled on a node run, how often, and which dt they get. Each test starts a
 * scene from the fixture, schedules callbacks that count or record into local variables, and then
 * moves time on with advance (seconds) or step (frames), at 60 frames to the second. The callbacks
 * hold references to those locals, so time must not move on after a test's locals are gone.
 * Pausing and time scale go through the Director's scheduler, while schedule and unschedule are
 * called on the node itself.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SchedulerTest : public testing_support::EngineFixture {};

TEST_F(SchedulerTest, RepeatNGivesNPlusOneRunsWithDtEqualToInterval) {
    Scene* scene = runScene();
    std::vector<float> dts;
    scene->schedule([&](float dt) { dts.push_back(dt); }, "t", 1.0f, 12, 0);
    // The 13 runs take 13 seconds; the 7 seconds left over would show a run too many.
    advance(20);
    ASSERT_EQ(dts.size(), 13u);
    for (float dt : dts) EXPECT_FLOAT_EQ(dt, 1.0f);
}

TEST_F(SchedulerTest, FirstRunTimingWithAndWithoutDelay) {
    Scene* scene = runScene();
    std::vector<uint64_t> noDelay, withDelay;
    std::vector<float> delayDts;
    const uint64_t start = Director::getInstance()->getTotalFrames();
    scene->schedule([&](float) { noDelay.push_back(Director::getInstance()->getTotalFrames() - start); }, "a", 1.0f);
    scene->schedule([&](float dt) {
        withDelay.push_back(Director::getInstance()->getTotalFrames() - start);
        delayDts.push_back(dt);
    }, "b", 1.0f, kRepeatForever, 0.5f);
    // 2.6 seconds are 156 frames. Without a delay the runs fall on 60 and 120, and 180 is out of
    // reach. With the 0.5 s delay the first run falls on 30 and the next ones 60 frames apart.
    advance(2.6);
    EXPECT_EQ(noDelay, (std::vector<uint64_t>{60, 120}));
    EXPECT_EQ(withDelay, (std::vector<uint64_t>{30, 90, 150}));
    // The first delayed run gets the delay as its dt, the later ones the interval.
    EXPECT_FLOAT_EQ(delayDts[0], 0.5f);
    EXPECT_FLOAT_EQ(delayDts[1], 1.0f);
}

TEST_F(SchedulerTest, ReschedulingRestartsTheTimerAndKeepsOne) {
    Scene* scene = runScene();
    int runs = 0;
    scene->schedule([&](float) { ++runs; }, "t", 1.0f);
    advance(0.9);
    scene->schedule([&](float) { ++runs; }, "t", 1.0f);
    advance(0.9);
    // 1.8 seconds have passed, so the first timer would have run at 1.0. The new one started at
    // 0.9 and is due at 1.9, which the next 0.2 seconds cover.
    EXPECT_EQ(runs, 0);
    advance(0.2);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(scene->getScheduledCount(), 1u);
}

TEST_F(SchedulerTest, ShortIntervalsCatchUpWithinOneFrame) {
    Scene* scene = runScene();
    std::vector<float> dts;
    scene->schedule([&](float dt) { dts.push_back(dt); }, "fast", 0.01f);
    advance(1.0);
    // 60 frames give 100 runs, so some frames run the callback twice, each time with the interval
    // as dt and not the frame's length.
    EXPECT_EQ(dts.size(), 100u);
    for (float dt : dts) EXPECT_FLOAT_EQ(dt, 0.01f);
}

TEST_F(SchedulerTest, TimeScaleSpeedsTimersAndIsReadBackExactly) {
    Scene* scene = runScene();
    int runs = 0;
    scene->schedule([&](float) { ++runs; }, "t", 1.0f);
    // The scale is set after scheduling and still applies to the timer: 5 seconds at double speed
    // make 10 runs.
    Director::getInstance()->getScheduler()->setTimeScale(2.0f);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimeScale(), 2.0f);
    advance(5);
    EXPECT_EQ(runs, 10);
    Director::getInstance()->getScheduler()->setTimeScale(0.5f);
    EXPECT_EQ(Director::getInstance()->getScheduler()->getTimeScale(), 0.5f);
}

TEST_F(SchedulerTest, UnscheduleInsideOwnCallbackFinishesThatCall) {
    Scene* scene = runScene();
    int runs = 0;
    bool after = false;
    scene->schedule([&](float) {
        ++runs;
        // The callback removes the timer it is running from. The line after it must still execute,
        // so the callable has to outlive the call.
        scene->unschedule("self");
        after = true;
    }, "self", 0.01f);
    advance(1);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(after);
    scene->unschedule("absent");  // no-op
}

TEST_F(SchedulerTest, TargetPauseStopsTimersButNodePauseAlsoHoldsNewSchedules) {
    Scene* scene = runScene();
    auto* node = Node::create();
    scene->addChild(node);
    int runs = 0;
    // An interval of 0 runs once a frame, so 3 steps give 3 runs.
    node->schedule([&](float) { ++runs; }, "t", 0);
    step(3);
    EXPECT_EQ(runs, 3);
    Director::getInstance()->getScheduler()->pauseTarget(node);
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isTargetPaused(node));
    step(3);
    EXPECT_EQ(runs, 3);
    int later = 0;
    // A timer added while its target is paused starts out held as well, and resumeTarget releases
    // both: runs goes from 3 to 5, later from 0 to 2.
    node->schedule([&](float) { ++later; }, "later", 0);
    step(2);
    EXPECT_EQ(later, 0);
    Director::getInstance()->getScheduler()->resumeTarget(node);
    step(2);
    EXPECT_EQ(runs, 5);
    EXPECT_EQ(later, 2);
}

TEST_F(SchedulerTest, SchedulesOnANodeNotYetEnteredStartAtEntry) {
    Scene* scene = runScene();
    auto* node = Node::create();
    node->retain();  // kept off the tree across frames
    int runs = 0;
    node->schedule([&](float) { ++runs; }, "t", 0);
    step(3);
    EXPECT_EQ(runs, 0);
    scene->addChild(node);
    // The extra hold is given up only after the scene has taken the node; the other way round the
    // node could be destroyed before addChild.
    node->release();
    step(2);
    EXPECT_EQ(runs, 2);
}

}  // namespace
