// When actions run: sequence and spawn timing, repeats, first step, entry, tags, time scale,
// pause, removal, and custom interval actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Test times are frame counts relative to origin. A test sets origin to the current frame just
// before it starts its actions, so a recorded 1 means the first frame stepped after that, and 60
// steps make one second.
class ActionTimingTest : public testing_support::EngineFixture {
protected:
    uint64_t frame() const { return Director::getInstance()->getTotalFrames(); }
    // A call that records the frame (counted from `origin`) it ran in.
    CallFunc* mark(std::vector<uint64_t>& into) {
        // The lambda holds the vector by reference and reads origin when it runs, not when it is
        // built. The vector must outlive the action, and origin must be right before the first
        // step.
        return CallFunc::create([this, &into] { into.push_back(frame() - origin); });
    }
    Node* child(Scene* scene) {
        Node* n = Node::create();
        // The node joins the running scene before any action is given to it, so its actions need
        // no further entry. A test that wants a node outside the scene has to create it by hand.
        scene->addChild(n);
        return n;
    }
    uint64_t origin = 0;
};

TEST_F(ActionTimingTest, InstantStepsRunAtTheirMomentInsideASequence) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    n->runAction(Sequence::create(mark(at), DelayTime::create(0.3f), mark(at), MoveBy::create(0.5f, {60, 0}),
                                  mark(at), DelayTime::create(0.2f), mark(at)));
    // 0.3 s of delay and 0.5 s of movement make 0.8 s, which is 48 frames, so the move is checked
    // exactly at its end. The last 0.2 s take the other 12.
    step(48);
    EXPECT_NEAR(n->getPositionX(), 60, 1e-3);
    step(12);
    // The first step comes in the next action pass, at 1/60 s into the sequence.
    EXPECT_EQ(at, (std::vector<uint64_t>{1, 18, 48, 60}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ASequenceOfInstantsFinishesInItsFirstStepInOrder) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::string order;
    // The third step reads visibility inside the same pass, so an "h" proves that Hide had already
    // taken effect when the next call ran, not merely that both ran in that frame.
    n->runAction(Sequence::create(CallFunc::create([&] { order += "a"; }), Hide::create(),
                                  CallFunc::create([&] { order += n->isVisible() ? "v" : "h"; }),
                                  CallFunc::create([&] { order += "c"; })));
    // runAction only queues the sequence. Even a sequence with no duration must not call anything
    // before the next action pass.
    EXPECT_EQ(order, "");
    step(1);
    EXPECT_EQ(order, "ahc");
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, DelayZeroThenCallRunsOnTheNextFrameWhereverItIsStarted) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> fromTest, fromAction, fromTimer;
    origin = frame();
    // All three starts use the same zero delay, and only the moment of starting differs. This one
    // is queued before frame 1 and so runs in frame 1.
    n->runAction(Sequence::create(DelayTime::create(0), mark(fromTest)));
    // Started from inside the action pass: still the next frame, not the same pass.
    n->runAction(CallFunc::create([&] { n->runAction(Sequence::create(DelayTime::create(0), mark(fromAction))); }));
    // Started from a timer (after the action pass): the next frame.
    n->scheduleOnce([&](float) { n->runAction(Sequence::create(DelayTime::create(0), mark(fromTimer))); }, 0.0f,
                    "later");
    step(3);
    EXPECT_EQ(fromTest, (std::vector<uint64_t>{1}));
    // The outer call runs in frame 1 and the sequence it starts in frame 2. A recorded 1 would
    // mean that the pass had picked up an action added while it was running.
    EXPECT_EQ(fromAction, (std::vector<uint64_t>{2}));
    // A fatal check, because the next line reads element 0 and the vector is empty if the timer
    // never fired.
    ASSERT_EQ(fromTimer.size(), 1u);
    EXPECT_EQ(fromTimer[0], 2u);
}

TEST_F(ActionTimingTest, AnActionStartedOnAnotherNodeDuringThePassWaitsForTheNextPass) {
    Scene* scene = runScene();
    Node* first = child(scene);
    Node* second = child(scene);
    first->runAction(DelayTime::create(5));   // both nodes already have running actions,
    second->runAction(DelayTime::create(5));  // so the pass reaches the second after the first
    std::vector<uint64_t> onSecond, onFirst;
    origin = frame();
    // The call adds one action to the node being processed and one to a node the pass has yet to
    // reach. Both must wait, so the result does not depend on the order of the nodes.
    first->runAction(CallFunc::create([&] {
        second->runAction(mark(onSecond));
        first->runAction(mark(onFirst));
    }));
    step(1);
    EXPECT_TRUE(onSecond.empty());
    EXPECT_TRUE(onFirst.empty());
    step(1);
    EXPECT_EQ(onSecond, (std::vector<uint64_t>{2}));
    EXPECT_EQ(onFirst, (std::vector<uint64_t>{2}));
}

TEST_F(ActionTimingTest, AnActionAlreadyRunningIsNotStartedASecondTime) {
    Scene* scene = runScene();
    Node* a = child(scene);
    Node* b = child(scene);
    auto* move = MoveBy::create(1, {60, 0});
    // The test's own reference keeps the action alive once its first run is over, because the same
    // object is run again on the other node.
    move->retain();
    a->runAction(move);
    // The action still belongs to the first node, so this start is refused: the second node counts
    // no action and does not move during the next 60 frames.
    b->runAction(move);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    step(60);
    EXPECT_FLOAT_EQ(a->getPositionX(), 60);
    EXPECT_EQ(b->getPositionX(), 0);
    // Once it has ended it may run again.
    b->runAction(move);
    // The second run is a complete one: the move is relative to the new target, so it carries that
    // node from 0 to 60 in its own 60 frames.
    step(60);
    EXPECT_FLOAT_EQ(b->getPositionX(), 60);
    move->release();
}

TEST_F(ActionTimingTest, LongSequencesKeepTheirBoundariesToTheFrame) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    // 30 s of small steps: summing 1/60 in single precision drifts by whole frames here.
    std::vector<FiniteTimeAction*> steps;
    // 300 delays of 0.1 s last 30 s, so the call after them is due at frame 1800. The 30 s
    // progress action then puts the last call at frame 3600.
    for (int i = 0; i < 300; ++i) steps.push_back(DelayTime::create(0.1f));
    steps.push_back(mark(at));
    // Only the length of this action matters here. It is a single long step, to set against the
    // many short ones before it.
    steps.push_back(ProgressTo::create(30, 100));
    steps.push_back(mark(at));
    n->runAction(Sequence::createWithVector(steps));
    step(1800);
    EXPECT_EQ(at, (std::vector<uint64_t>{1800}));
    step(1800);
    EXPECT_EQ(at, (std::vector<uint64_t>{1800, 3600}));
}

TEST_F(ActionTimingTest, ASpawnLastsAsLongAsItsLongestMember) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    // The same recorder is used inside the spawn and after it. The first entry shows when the
    // instant member ran, the second when the whole spawn gave way to the next step.
    n->runAction(Sequence::create(Spawn::create(MoveBy::create(1, {60, 0}), FadeOut::create(0.5f), mark(at)),
                                  mark(at)));
    step(1);
    EXPECT_EQ(at, (std::vector<uint64_t>{1}));  // the instant member runs at the start
    // At frame 30 the 0.5 s fade has finished while the 1 s move is only halfway, at 30 of 60. The
    // shorter member must not end the spawn.
    step(29);
    EXPECT_EQ(n->getOpacity(), 0);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    // Frame 59 is one short of the move's end, so the call after the spawn must still be waiting.
    // The next single step lets it run at 60.
    step(29);
    EXPECT_EQ(at.size(), 1u);
    step(1);
    EXPECT_EQ(at, (std::vector<uint64_t>{1, 60}));
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

TEST_F(ActionTimingTest, RepeatRunsNTimesAndRestartsRelativeActionsFromWhereTheyEnded) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    // Each round lasts 0.25 s, or 15 frames, and adds 10 to the position. Four rounds give 40; a
    // move that went back to its first start each time would end at 10.
    n->runAction(Repeat::create(Sequence::create(MoveBy::create(0.25f, {10, 0}), mark(at)), 4));
    step(60);
    EXPECT_EQ(at, (std::vector<uint64_t>{15, 30, 45, 60}));
    EXPECT_FLOAT_EQ(n->getPositionX(), 40);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatOfInstantsRunsThemAllInOneStepAndZeroTimesRunsNothing) {
    Scene* scene = runScene();
    Node* n = child(scene);
    int calls = 0;
    n->runAction(Repeat::create(CallFunc::create([&] { ++calls; }), 3));
    // The two repeats add different amounts, so the total tells them apart: 3 means three calls
    // from the first and none from the second, while one stray call would make it 103.
    n->runAction(Repeat::create(CallFunc::create([&] { calls += 100; }), 0));
    step(1);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, RepeatForeverNeverEndsAndCatchesUpShortRounds) {
    Scene* scene = runScene();
    Node* spin = child(scene);
    Node* fast = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    spin->runAction(RepeatForever::create(Sequence::create(RotateBy::create(0.5f, 90), mark(at))));
    // A frame of 1/60 s holds one and two thirds rounds of 0.01 s, so the time left over must
    // carry into the next round. 2 s then give 200 rounds, where one round per frame would give
    // only 120.
    fast->runAction(RepeatForever::create(MoveBy::create(0.01f, {1, 0})));  // shorter than a frame
    step(120);
    EXPECT_EQ(at, (std::vector<uint64_t>{30, 60, 90, 120}));
    // Four rounds of 90 degrees add up to 360, and the rotation is expected to be kept as that
    // sum, not wrapped back to 0.
    EXPECT_NEAR(spin->getRotation(), 360, 1e-3);
    EXPECT_NEAR(fast->getPositionX(), 200, 0.01);
    EXPECT_EQ(spin->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTimingTest, RepeatForeverDoesNotDriftOverAMinute) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    n->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.5f), mark(at))));
    step(3600);
    ASSERT_EQ(at.size(), 120u);
    // Every round is checked, not just the last, so a failure names the round where the timing
    // first slipped. Round 0 is due at frame 30 and round 119 at frame 3600.
    for (size_t i = 0; i < at.size(); ++i) EXPECT_EQ(at[i], 30 * (i + 1)) << "round " << i;
}

TEST_F(ActionTimingTest, AnEasedSequenceRunsItsCallsWhenTheEasedTimeReachesThem) {
    Scene* scene = runScene();
    Node* n = child(scene);
    std::vector<uint64_t> at;
    origin = frame();
    // Ease-in-out maps half to half, so the middle call keeps its frame; the ends stay exact.
    n->runAction(EaseInOut::create(
        Sequence::create(MoveBy::create(0.5f, {50, 0}), mark(at), MoveBy::create(0.5f, {50, 0}), mark(at)), 2));
    // 15 of 60 frames is a quarter of the time. With a rate of 2 the eased share is 0.5 * (2 *
    // 0.25)^2 = 0.125, which is 12.5 of the 100 units.
    step(15);
    EXPECT_NEAR(n->getPositionX(), 100 * 0.5f * 0.25f, 1e-3);  // eased: 12.5 at a quarter
    step(45);
    EXPECT_EQ(at, (std::vector<uint64_t>{30, 60}));
    EXPECT_FLOAT_EQ(n->getPositionX(), 100);
}

TEST_F(ActionTimingTest, ActionsOnANodeNotEnteredStartWhenItEnters) {
    Scene* scene = runScene();
    Node* n = Node::create();
    // No parent holds this node while the first frames run, so the test keeps it alive itself
    // until the release at the end.
    n->retain();
    int calls = 0;
    n->runAction(MoveBy::create(1, {60, 0}));
    n->runAction(CallFunc::create([&] { ++calls; }));
    // Waiting actions already count as running, although neither of them has taken a step.
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    step(10);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(calls, 0);
    scene->addChild(n);
    // The 10 frames spent outside the scene are not made up: 30 frames after entry the move stands
    // at 30, not at 40.
    step(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    EXPECT_EQ(calls, 1);
    n->release();
}

TEST_F(ActionTimingTest, TagsFindAndStopActions) {
    Scene* scene = runScene();
    Node* n = child(scene);
    Action* a = n->runAction(MoveBy::create(1, {60, 0}));
    a->setTag(7);
    Action* b = n->runAction(RotateBy::create(1, 60));
    b->setTag(8);
    // Two actions share tag 8 on purpose, so that stopping all actions by tag has more than one to
    // find.
    Action* c = n->runAction(ScaleTo::create(1, 2));
    c->setTag(8);
    EXPECT_EQ(n->getActionByTag(7), a);
    EXPECT_EQ(n->getActionByTag(9), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 3u);
    step(30);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    n->stopAllActionsByTag(8);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The position is read after the stop, at 30 of 60, and compared again 30 frames later. A move
    // that was still alive would have reached 60 by then.
    const Vec2 p = n->getPosition();
    step(30);
    EXPECT_EQ(n->getPosition(), p);  // a stopped move stays where it was stopped
    EXPECT_NEAR(p.x, 30, 1e-3);
    n->stopActionByTag(123);  // nothing with that tag: no effect
}

TEST_F(ActionTimingTest, TagsAreNotSharedBetweenNodes) {
    Scene* scene = runScene();
    Node* a = child(scene);
    Node* b = child(scene);
    a->runAction(DelayTime::create(1))->setTag(5);
    b->runAction(DelayTime::create(1))->setTag(5);
    // Both nodes carry an action with tag 5. Stopping it on one node must leave the other node's
    // action in place.
    a->stopActionByTag(5);
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
    EXPECT_NE(b->getActionByTag(5), nullptr);
}

TEST_F(ActionTimingTest, ActionsAdvanceInScaledTime) {
    Scene* scene = runScene();
    Node* n = child(scene);
    Scheduler* s = Director::getInstance()->getScheduler();
    n->runAction(MoveBy::create(1, {60, 0}));
    // At scale 0 the frames go by but the move gets no time. 15 frames at scale 2 then count as
    // 0.5 s and bring it to 30, and 30 frames at 0.5 count as 0.25 s and add 15.
    s->setTimeScale(0);
    step(30);
    EXPECT_EQ(n->getPositionX(), 0);
    s->setTimeScale(2);
    step(15);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    s->setTimeScale(0.5f);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 45, 1e-3);
}

TEST_F(ActionTimingTest, NodePauseHoldsActionsButSchedulerTargetPauseDoesNot) {
    Scene* scene = runScene();
    Node* n = child(scene);
    Node* kid = Node::create();
    n->addChild(kid);
    n->runAction(MoveBy::create(1, {60, 0}));
    kid->runAction(MoveBy::create(1, {60, 0}));
    // Pausing the node as a scheduler target must not touch its actions, so the move goes on to 15
    // in these frames.
    Director::getInstance()->getScheduler()->pauseTarget(n);
    step(15);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    Director::getInstance()->getScheduler()->resumeTarget(n);
    // Pausing the node itself does hold its actions, but only its own: after 15 more frames the
    // parent is still at 15 while its child has reached 30.
    n->pause();
    step(15);
    EXPECT_NEAR(n->getPositionX(), 15, 1e-3);
    EXPECT_NEAR(kid->getPositionX(), 30, 1e-3);  // the children go on
    n->resume();
    step(15);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTimingTest, ActionsRunOnAPausedNodeWaitForResume) {
    Scene* scene = runScene();
    Node* n = child(scene);
    n->pause();
    // The node is paused before the action is given, so the move may not take even a first step.
    // Its full second starts at resume, and 30 frames later it stands at 30.
    n->runAction(MoveBy::create(1, {60, 0}));
    step(30);
    EXPECT_EQ(n->getPositionX(), 0);
    n->resume();
    step(30);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
}

TEST_F(ActionTimingTest, ACallThatStopsItsOwnSequenceEndsItThere) {
    Scene* scene = runScene();
    Node* n = child(scene);
    int after = 0;
    // The stop comes from inside the sequence being stepped, at frame 6. The call and the move
    // behind it must not run, and the 90 frames leave room for the whole 1 s move to show if they
    // did.
    n->runAction(Sequence::create(DelayTime::create(0.1f), CallFuncN::create([](Node* s) { s->stopAllActions(); }),
                                  CallFunc::create([&] { ++after; }), MoveBy::create(1, {60, 0})));
    step(90);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(n->getPositionX(), 0);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, ACallThatRestartsItsSequenceStartsAfresh) {
    Scene* scene = runScene();
    Node* n = child(scene);
    int rounds = 0;
    // The pointer is declared before the sequence is built, because the lambda captures it by
    // reference and reads it only when the call runs, after the assignment.
    Sequence* seq = nullptr;
    seq = Sequence::create(MoveBy::create(0.5f, {10, 0}), CallFuncN::create([&](Node* s) {
                               // The first two calls stop the running sequence and start the same
                               // object again, and the third lets it end. Three rounds of 10 give
                               // 30.
                               if (++rounds < 3) {
                                   s->stopAllActions();
                                   s->runAction(seq);
                               }
                           }));
    // This reference keeps the sequence alive between the stop and the new start in its own
    // callback, when the node no longer holds it.
    seq->retain();
    n->runAction(seq);
    step(200);
    EXPECT_EQ(rounds, 3);
    EXPECT_NEAR(n->getPositionX(), 30, 1e-3);
    seq->release();
}

// A custom interval action in the game's style: jitters the node and puts it back at the end.
class Jitter : public ActionInterval {
public:
    static Jitter* create(float seconds, float strength) {
        auto* j = new Jitter();
        // The object goes to the autorelease pool only when init succeeds. A refused one is
        // deleted here, so callers get either a usable action or null.
        if (j->init(seconds, strength)) return static_cast<Jitter*>(j->autorelease());
        delete j;
        return nullptr;
    }
    bool init(float seconds, float strength) {
        if (strength < 0 || !initWithDuration(seconds)) return false;
        strength_ = strength;
        return true;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        // The position is taken at each start and not at creation, so a repeated round works from
        // where the node stands at that moment.
        start_ = target->getPosition();
        ++starts;
    }
    void update(float t) override {
        ++updates;
        lastT = t;
        // Odd updates push one way and even ones the other. With strength 3 and a start of (100,
        // 50), the first update gives (103, 47) and the second (97, 53), so a running jitter is
        // never on its start point.
        const float off = (updates % 2 ? 1.0f : -1.0f) * strength_;
        target_->setPosition(start_.x + off, start_.y - off);
    }
    void stop() override {
        ++stops;
        // The node is put back before the base class stops the action, while target_ still points
        // to it.
        target_->setPosition(start_);  // would crash if stop came twice
        ActionInterval::stop();
    }
    // The copy gets only the duration and strength. Its counters and start position begin afresh.
    Jitter* clone() const override { return create(duration_, strength_); }
    Vec2 start_;
    float strength_ = 0;
    int starts = 0, updates = 0, stops = 0;
    // -1 lies outside the 0 to 1 range of progress, so it shows that no update has come.
    float lastT = -1;
};

TEST_F(ActionTimingTest, CustomIntervalActionsGetStartUpdatesAndOneStop) {
    struct Case {
        std::string name;
        // Wraps the jitter in the action that is actually run. The test keeps its own pointer to
        // the jitter and so can count its calls through any wrapper.
        std::function<Action*(Jitter*)> wrap;
        std::function<void(Node*, Action*)> interrupt;  // null: let it finish
    };
    const std::vector<Case> cases = {
        {"alone", [](Jitter* j) { return j; }, nullptr},
        {"in a sequence", [](Jitter* j) { return Sequence::create(j, DelayTime::create(0.2f)); }, nullptr},
        {"in a spawn", [](Jitter* j) { return Spawn::create(j, DelayTime::create(1)); }, nullptr},
        {"eased", [](Jitter* j) { return EaseIn::create(j, 2); }, nullptr},
        {"stopped by tag", [](Jitter* j) { return j; }, [](Node* n, Action* a) { n->stopActionByTag(a->getTag()); }},
        {"stopped inside a sequence", [](Jitter* j) { return Sequence::create(j, DelayTime::create(0.2f)); },
         [](Node* n, Action* a) { n->stopAction(a); }},
        {"removed with cleanup", [](Jitter* j) { return Repeat::create(j, 3); },
         [](Node* n, Action*) { n->removeFromParent(); }},
    };
    Scene* scene = runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = child(scene);
        n->retain();
        n->setPosition(100, 50);
        Jitter* j = Jitter::create(0.5f, 3);
        j->retain();
        Action* a = c.wrap(j);
        a->setTag(77);
        n->runAction(a);
        // 10 frames is a third of the 0.5 s jitter, so every interruption falls in the middle of
        // it, and in the repeat case within the first round.
        step(10);
        EXPECT_NE(n->getPosition(), Vec2(100, 50));
        if (c.interrupt) c.interrupt(n, a);
        // 70 frames in all outlast even the longest case left to finish, the spawn with its 1 s
        // delay.
        step(60);
        EXPECT_EQ(j->starts, 1);
        EXPECT_EQ(j->stops, 1);
        // Only an action that ran to its end must have seen exactly 1 as its last progress. An
        // interrupted one stops well short of it.
        if (!c.interrupt) {
            EXPECT_FLOAT_EQ(j->lastT, 1.0f);
        }
        EXPECT_EQ(n->getPosition(), Vec2(100, 50));
        j->release();
        // In the cleanup case the node has already left its parent. The test's own reference keeps
        // it valid for this call.
        n->removeFromParent();
        n->release();
    }
}

TEST_F(ActionTimingTest, SeveralCustomActionsAtOnceAndAFailingInit) {
    EXPECT_EQ(Jitter::create(1, -1), nullptr);
    // NaN as a duration is refused by initWithDuration, so the check on strength alone would not
    // cover it.
    EXPECT_EQ(Jitter::create(NAN, 1), nullptr);
    Scene* scene = runScene();
    Node* n = child(scene);
    n->runAction(Jitter::create(0.5f, 3));
    n->runAction(Jitter::create(0.25f, 1));
    EXPECT_EQ(n->getNumberOfRunningActions(), 2u);
    // The 0.25 s jitter ends at frame 15 and the 0.5 s one at frame 30, so the count must fall one
    // at a time.
    step(15);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(15);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, StopAllActionsStopsEveryKindOnce) {
    Scene* scene = runScene();
    Node* n = child(scene);
    Jitter* inRepeat = Jitter::create(0.2f, 1);
    Jitter* inForever = Jitter::create(0.2f, 1);
    inRepeat->retain();
    inForever->retain();
    n->runAction(Repeat::create(inRepeat, 5));
    n->runAction(RepeatForever::create(Sequence::create(inForever, DelayTime::create(0.1f))));
    // A 0.2 s jitter lasts 12 frames. At frame 20 the repeat is in its second round, and so is the
    // endless sequence, whose rounds take 18 frames, so the stop meets both jitters while they are
    // active.
    step(20);
    n->stopAllActions();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    // The finished first round and the interrupted second one must each have had one stop. An
    // unequal count means a stop was missed or came twice.
    EXPECT_EQ(inRepeat->starts, inRepeat->stops);
    EXPECT_EQ(inForever->starts, inForever->stops);
    EXPECT_EQ(inRepeat->starts, 2);
    inRepeat->release();
    inForever->release();
}

}  // namespace
