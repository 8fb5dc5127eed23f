/*
 * Pins down how EventDispatcher delivers touches, keys and acceleration: who hears an event, in
 * what order, and what happens when nodes leave, a scene fades or a finger repeats. The tests
 * queue input and then run a frame with step, which is when the listeners hear it. Most touch
 * listeners write their name and phase into the shared list calls. take returns that list and
 * empties it, so an expectation covers only what came after the take before it, and it checks the
 * order as well as the content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventKeyboard.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using Code = EventTouch::EventCode;

namespace {

class EventDispatcherTest : public testing_support::EngineFixture {
protected:
    EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }

    // The parent keeps the new node alive. A test that removes the node and still needs it must
    // retain it first.
    Node* child(Node* parent, const std::string& name, int z = 0) {
        Node* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    }

    // A one-by-one listener on `n` that writes "name:phase" for each call.
    EventListenerTouchOneByOne* single(Node* n, bool claims = true, bool swallows = false) {
        auto* l = EventListenerTouchOneByOne::create();
        // The handlers hold a copy of the name, so they do not reach for the node when they run.
        // The name must therefore be set before this call.
        std::string name = n->getName();
        l->setSwallowTouches(swallows);
        // The return value is the claim: with false the listener hears that a touch began and
        // nothing more of it.
        l->onTouchBegan = [this, name, claims](Touch*, Event*) {
            calls.push_back(name + ":began");
            return claims;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { calls.push_back(name + ":moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { calls.push_back(name + ":ended"); };
        l->onTouchCancelled = [this, name](Touch*, Event*) { calls.push_back(name + ":cancelled"); };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }

    // Writes one entry for each call with the number of touches in it, so two fingers in one call
    // give "name:beganx2", while two calls would give "name:beganx1" twice.
    EventListenerTouchAllAtOnce* multi(Node* n) {
        auto* l = EventListenerTouchAllAtOnce::create();
        std::string name = n->getName();
        // Builds the handler for one phase. Keeping the bare pointer is fine for string literals,
        // which last as long as the program.
        auto rec = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& ts, Event*) {
                calls.push_back(name + ":" + phase + "x" + std::to_string(ts.size()));
            };
        };
        l->onTouchesBegan = rec("began");
        l->onTouchesMoved = rec("moved");
        l->onTouchesEnded = rec("ended");
        l->onTouchesCancelled = rec("cancelled");
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }

    // Runs a frame for each phase, so two calls never share a frame. Tests that need several
    // changes in one frame use queueTouch directly.
    void touch(Code phase, int id, Vec2 p = {10, 10}) {
        dispatcher()->queueTouch(phase, id, p);
        step(1);
    }
    // Takes two frames and leaves finger 0 up again.
    void tap(Vec2 p = {10, 10}) {
        touch(Code::BEGAN, 0, p);
        touch(Code::ENDED, 0, p);
    }
    std::vector<std::string> take() { return std::exchange(calls, {}); }

    std::vector<std::string> calls;
};

TEST_F(EventDispatcherTest, PriorityIsGlobalZThenTopmostFirst) {
    Scene* scene = runScene();
    scene->setName("scene");
    Node* a = child(scene, "A");
    Node* aNeg = child(a, "A_neg", -1);   // under its parent
    Node* aKid = child(a, "A_child");      // over its parent
    Node* b = child(scene, "B");          // later sibling at equal z: over A's whole subtree
    Node* c = child(scene, "C", -5);      // added last, but its z puts it under A and B
    Node* g = child(scene, "G", -10);     // lowest in the tree, highest global z
    g->setGlobalZOrder(2);
    // The listeners claim without swallowing, so one touch visits them all. They are added in an
    // order unlike the expected one, which rules out that order of registration decides. The cast
    // gives the list a single element type.
    for (Node* n : {static_cast<Node*>(scene), a, aNeg, aKid, b, c, g}) single(n);
    touch(Code::BEGAN, 0);
    // G leads by its global z of 2. The rest is the drawing order backwards: C, scene, A_neg, A,
    // A_child and B are drawn in that order, so B is asked first and C last.
    EXPECT_EQ(take(), (std::vector<std::string>{"G:began", "B:began", "A_child:began", "A:began", "A_neg:began",
                                                "scene:began", "C:began"}));
    // Reordering takes effect on the next touch.
    touch(Code::ENDED, 0);
    take();
    a->getParent()->reorderChild(a, 1);
    touch(Code::BEGAN, 1);
    // A now has z 1 against B's 0, so its subtree moves above B. G keeps index 0 and A_child takes
    // index 1.
    EXPECT_EQ(take()[1], "A_child:began");
}

TEST_F(EventDispatcherTest, SwallowingClaimHidesTheTouchFromLowerListeners) {
    struct Case {
        bool topClaims, topSwallows, lowerHearsBegan;
    };
    // Only a listener that both claims and swallows hides the touch. In the third row it swallows
    // but declines, so the lower one still hears it.
    const Case cases[] = {{true, true, false}, {true, false, true}, {false, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "claims=" << c.topClaims << " swallows=" << c.topSwallows);
        // Each row gets a new scene, so the listeners of the row before do not add to the count.
        Scene* scene = runScene();
        Node* low = child(scene, "low");
        Node* top = child(scene, "top");
        single(low);
        single(top, c.topClaims, c.topSwallows);
        touch(Code::BEGAN, 0);
        auto got = take();
        EXPECT_EQ(std::count(got.begin(), got.end(), "low:began"), c.lowerHearsBegan ? 1 : 0);
        // Lifts the finger before the next row. Otherwise the next began would first cancel a
        // stale touch.
        touch(Code::ENDED, 0);
        take();
    }
}

TEST_F(EventDispatcherTest, MovedAndEndedGoOnlyToClaimantsWithTrackedLocations) {
    Scene* scene = runScene();
    single(child(scene, "claims"));
    single(child(scene, "declines"), false);
    Vec2 seenStart, seenPrev, seenNow;
    auto* probe = EventListenerTouchOneByOne::create();
    probe->onTouchBegan = [](Touch*, Event*) { return true; };
    probe->onTouchMoved = [&](Touch* t, Event*) {
        seenStart = t->getStartLocation();
        seenPrev = t->getPreviousLocation();
        seenNow = t->getLocation();
    };
    // With a fixed priority above 0 the probe needs no node and runs after the node listeners. It
    // leaves calls alone and only notes the locations.
    dispatcher()->addEventListenerWithFixedPriority(probe, 1);

    touch(Code::BEGAN, 3, {5, 5});
    touch(Code::MOVED, 3, {8, 9});
    touch(Code::MOVED, 3, {20, 30});
    touch(Code::ENDED, 3, {20, 30});
    // declines is the later sibling and is asked first, but having refused the touch it hears
    // neither the moves nor the end.
    EXPECT_EQ(take(), (std::vector<std::string>{"declines:began", "claims:began", "claims:moved", "claims:moved",
                                                "claims:ended"}));
    EXPECT_EQ(seenStart, Vec2(5, 5));
    // These are the values of the second move, from (8,9) to (20,30). The start stays at (5,5)
    // through both moves.
    EXPECT_EQ(seenPrev, Vec2(8, 9));
    EXPECT_EQ(seenNow, Vec2(20, 30));
    EXPECT_TRUE(dispatcher()->activeTouchIds().empty());
    // A move for a finger that is not down reaches nobody.
    touch(Code::MOVED, 3);
    EXPECT_TRUE(take().empty());
}

TEST_F(EventDispatcherTest, OneByOneRunsBeforeAllAtOnceWhichOnlyGetsUnswallowedTouches) {
    Scene* scene = runScene();
    Node* low = child(scene, "single");
    Node* high = child(scene, "multi");  // above the one-by-one listener, still served after it
    multi(high);
    auto* l = single(low);
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"single:began", "multi:beganx1", "single:ended", "multi:endedx1"}));

    // The same listener is switched over after it was registered, and the change holds from the
    // next touch on. The swallowed touch stays hidden from the other listener in every phase.
    l->setSwallowTouches(true);
    touch(Code::BEGAN, 0);
    touch(Code::MOVED, 0);
    touch(Code::ENDED, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"single:began", "single:moved", "single:ended"}));
}

TEST_F(EventDispatcherTest, FingersChangingInOneFrameArriveTogetherAtAllAtOnceListeners) {
    Scene* scene = runScene();
    multi(child(scene, "stick"));
    dispatcher()->queueTouch(Code::BEGAN, 0, {1, 1});
    dispatcher()->queueTouch(Code::BEGAN, 1, {2, 2});
    step(1);
    // The changes are grouped by phase: finger 1 moved and finger 0 ended, so there are two calls,
    // and each holds only the finger that changed.
    dispatcher()->queueTouch(Code::MOVED, 1, {3, 3});
    dispatcher()->queueTouch(Code::ENDED, 0, {1, 1});
    step(1);
    EXPECT_EQ(take(), (std::vector<std::string>{"stick:beganx2", "stick:movedx1", "stick:endedx1"}));
}

TEST_F(EventDispatcherTest, PausedAndNotEnteredNodesHearNothingHiddenNodesDo) {
    Scene* scene = runScene();
    Node* paused = child(scene, "paused");
    Node* hidden = child(scene, "hidden");
    Node* detached = Node::create();
    detached->setName("detached");
    Node* pendingParent = Node::create();  // has a parent, but the parent is not in a scene
    Node* pending = child(pendingParent, "pending");
    // Nothing else owns this parent until it joins the scene further down, so it is held here
    // across the frames of the first tap.
    pendingParent->retain();
    for (Node* n : {paused, hidden, detached, pending}) single(n);
    paused->pause();
    hidden->setVisible(false);
    tap();
    // The test is whether the node is running in a scene, not whether it can be seen, so a handler
    // on a hidden node has to check visibility itself if that matters.
    EXPECT_EQ(take(), (std::vector<std::string>{"hidden:began", "hidden:ended"}));

    paused->resume();
    // The listener on pending was registered while its node was outside any scene. It starts to
    // hear touches once the parent enters, without being added again.
    scene->addChild(pendingParent);
    tap();
    auto got = take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "paused:began"), 1);
    EXPECT_EQ(std::count(got.begin(), got.end(), "pending:began"), 1);
    pendingParent->release();
}

TEST_F(EventDispatcherTest, RemovalWithoutCleanupKeepsTheListenerAndCleanupDropsIt) {
    Scene* scene = runScene();
    Node* n = child(scene, "n");
    // Once removed, the node has no parent to keep it alive, so the test holds it until the end.
    n->retain();
    single(n);
    const size_t before = dispatcher()->listenerCount();
    n->removeFromParentAndCleanup(false);
    tap();
    EXPECT_TRUE(take().empty());
    scene->addChild(n);
    tap();
    // One began and one ended: the listener is back after the node returns, and it is there only
    // once.
    EXPECT_EQ(take().size(), 2u);
    n->removeFromParentAndCleanup(true);
    // This time the removal cleans up, so the dispatcher lets go of the listener even though the
    // node itself is still held.
    EXPECT_EQ(dispatcher()->listenerCount(), before - 1);
    n->release();
}

TEST_F(EventDispatcherTest, HandlerMayRemoveItsOwnNodeMidDispatch) {
    Scene* scene = runScene();
    single(child(scene, "below"));
    Node* popup = child(scene, "popup");
    auto* l = EventListenerTouchOneByOne::create();
    // The handler removes the node that its own listener belongs to, so the dispatcher must not
    // rely on either after this call returns.
    l->onTouchBegan = [&](Touch*, Event*) {
        calls.push_back("popup:began");
        popup->removeFromParent();  // frees the node and its listener while the touch is in flight
        return true;
    };
    dispatcher()->addEventListenerWithSceneGraphPriority(l, popup);
    touch(Code::BEGAN, 0);
    touch(Code::ENDED, 0);
    // The popup claimed the touch but gets no end, because its listener is gone by then. The
    // listener below still gets its turn in the same dispatch.
    EXPECT_EQ(take(), (std::vector<std::string>{"popup:began", "below:began", "below:ended"}));
}

TEST_F(EventDispatcherTest, FingerDownAgainCancelsTheStaleTouchFirst) {
    Scene* scene = runScene();
    single(child(scene, "n"));
    touch(Code::BEGAN, 0);
    touch(Code::BEGAN, 0);
    // A began for a finger that is already down means that its end was lost. The claimant hears a
    // cancel first, so each began is matched by one closing phase.
    EXPECT_EQ(take(), (std::vector<std::string>{"n:began", "n:cancelled", "n:began"}));
}

TEST_F(EventDispatcherTest, InputIsDroppedWhileAFadeRuns) {
    Scene* first = runScene();
    single(child(first, "old"));
    Scene* next = Scene::create();
    single(child(next, "new"));
    Director::getInstance()->replaceSceneWithFade(next, 1.0f);
    // One frame lets the fade start. The check below makes sure of it, or the test would prove
    // nothing.
    step(1);
    ASSERT_TRUE(Director::getInstance()->isTransitionRunning());
    tap();
    dispatcher()->queueTouch(Code::BEGAN, 0, {1, 1});  // still queued when the fade goes on
    step(1);
    // Runs past the end of the one second fade.
    advance(1.2);
    ASSERT_FALSE(Director::getInstance()->isTransitionRunning());
    // Input from the time of the fade is thrown away and not kept for later, so neither the old
    // scene nor the new one hears it.
    EXPECT_TRUE(take().empty());
    // The tap makes two dropped events and the single began a third.
    EXPECT_GE(dispatcher()->droppedInputCount(), 3u);
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"new:began", "new:ended"}));
}

TEST_F(EventDispatcherTest, AFingerLiftedDuringAFadeIsCancelledAndFreeAgain) {
    Scene* first = runScene();
    single(child(first, "old"));
    // A listener of no scene hears every phase the dispatcher delivers.
    auto* overlay = EventListenerTouchOneByOne::create();
    overlay->onTouchBegan = [this](Touch*, Event*) { calls.push_back("overlay:began"); return true; };
    overlay->onTouchEnded = [this](Touch*, Event*) { calls.push_back("overlay:ended"); };
    overlay->onTouchCancelled = [this](Touch*, Event*) { calls.push_back("overlay:cancelled"); };
    // Priority 1 puts the overlay after the node listeners, so its entry follows that of the scene
    // in each pair.
    dispatcher()->addEventListenerWithFixedPriority(overlay, 1);
    touch(Code::BEGAN, 0);
    touch(Code::BEGAN, 1);
    EXPECT_EQ(take(), (std::vector<std::string>{"old:began", "overlay:began", "old:began", "overlay:began"}));

    Scene* next = Scene::create();
    single(child(next, "new"));
    Director::getInstance()->replaceSceneWithFade(next, 1.0f);
    step(1);
    ASSERT_TRUE(Director::getInstance()->isTransitionRunning());
    touch(Code::MOVED, 0);
    touch(Code::ENDED, 0);   // lifted mid-fade: a cancel, never a release on the scene being left
    touch(Code::CANCELLED, 1);
    touch(Code::BEGAN, 2);   // a new finger mid-fade is still dropped, and so is its release
    touch(Code::ENDED, 2);
    // One cancel each for fingers 0 and 1, which were down before the fade. The move is not
    // delivered, the old scene's listener hears nothing more, and finger 2 leaves no trace.
    EXPECT_EQ(take(), (std::vector<std::string>{"overlay:cancelled", "overlay:cancelled"}));
    for (int id : {0, 1, 2}) EXPECT_FALSE(dispatcher()->isTouchDown(id)) << id;
    EXPECT_TRUE(dispatcher()->activeTouchIds().empty());

    advance(1.2);
    ASSERT_FALSE(Director::getInstance()->isTransitionRunning());
    touch(Code::BEGAN, 0);  // the same finger again: no stale touch to close first
    // Had finger 0 still been held as down, a cancel would come before these two entries.
    EXPECT_EQ(take(), (std::vector<std::string>{"new:began", "overlay:began"}));
    touch(Code::ENDED, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"new:ended", "overlay:ended"}));
    // A listener with a fixed priority has no node whose cleanup would drop it, and its handlers
    // use this test object.
    dispatcher()->removeEventListener(overlay);
}

TEST_F(EventDispatcherTest, LayerTouchSwitchModeAndSwallow) {
    // Overrides the touch methods of Layer, which are called only while the layer's touch switch
    // is on. out must be set before the first touch arrives.
    struct Probe : Layer {
        std::vector<std::string>* out = nullptr;
        bool onTouchBegan(Touch*, Event*) override {
            out->push_back("layer:began");
            return true;
        }
        void onTouchEnded(Touch*, Event*) override { out->push_back("layer:ended"); }
        void onTouchesBegan(const std::vector<Touch*>& ts, Event*) override {
            out->push_back("layer:beganx" + std::to_string(ts.size()));
        }
    };
    Scene* scene = runScene();
    single(child(scene, "below"));
    auto* layer = createWithInit<Probe>();
    layer->out = &calls;
    scene->addChild(layer);
    single(child(layer, "button"));

    tap();
    // A new layer has touch switched off, so it adds no entry and does not stand in the way of the
    // nodes below it.
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "below:began", "button:ended", "below:ended"}));

    layer->setTouchEnabled(true);
    tap();
    // The button is a child of the layer and so lies above it, while below is an earlier sibling.
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "layer:began", "below:began", "button:ended",
                                                "layer:ended", "below:ended"}));

    layer->setSwallowsTouches(true);
    touch(Code::BEGAN, 0);
    // The swallowing cuts off only what comes after the layer. The button is asked earlier and
    // keeps hearing the touch.
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "layer:began"}));
    touch(Code::ENDED, 0);
    take();

    // Changing the mode while touch is on exchanges the listener at once. All-at-once listeners
    // run after the one-by-one ones, so the layer now comes last and can no longer hide the touch
    // from below.
    layer->setTouchMode(Layer::TouchMode::ALL_AT_ONCE);
    touch(Code::BEGAN, 0);
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "below:began", "layer:beganx1"}));
    touch(Code::ENDED, 0);
    take();

    layer->setTouchEnabled(false);  // the children keep theirs
    EXPECT_EQ(layer->getTouchListener(), nullptr);
    tap();
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "below:began", "button:ended", "below:ended"}));
}

TEST_F(EventDispatcherTest, LayerTouchCanBeSwitchedOnAgainAfterCleanup) {
    Scene* scene = runScene();
    auto* layer = Layer::create();
    // Removal would free the layer, and the test adds it a second time.
    layer->retain();
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    layer->removeFromParent();  // cleanup drops its listener
    // The layer still holds its listener, but the dispatcher has dropped it. So
    // setTouchEnabled(true) must look at the registration, not just at whether a listener exists
    // or the switch is already on.
    EXPECT_FALSE(layer->getTouchListener()->isRegistered());
    scene->addChild(layer);
    layer->setTouchEnabled(true);
    ASSERT_NE(layer->getTouchListener(), nullptr);
    EXPECT_TRUE(layer->getTouchListener()->isRegistered());
    layer->release();
}

TEST_F(EventDispatcherTest, KeysReachEveryEnabledListenerTopmostFirst) {
    Scene* scene = runScene();
    std::vector<std::string> got;
    // Hands back the listener so that the caller can disable it. The entries carry the key code as
    // a number: back is 6 and backspace is 7.
    auto keys = [&](Node* n) {
        auto* l = EventListenerKeyboard::create();
        std::string name = n->getName();
        l->onKeyPressed = [&got, name](KeyCode k, Event*) { got.push_back(name + ":down" + std::to_string(int(k))); };
        l->onKeyReleased = [&got, name](KeyCode k, Event* e) {
            got.push_back(name + ":up" + std::to_string(int(k)));
            EXPECT_TRUE(static_cast<EventKeyboard*>(e)->getKeyCode() == k);
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    };
    keys(child(scene, "lobby"));
    keys(child(scene, "popup"))->setEnabled(false);
    keys(child(scene, "paused"));
    scene->getChildByName("paused")->pause();
    keys(child(scene, "top"));
    dispatcher()->queueKey(KeyCode::KEY_BACK, true);
    dispatcher()->queueKey(KeyCode::KEY_BACK, false);
    // A release without a press before it, which must be delivered all the same.
    dispatcher()->queueKey(KeyCode::KEY_BACKSPACE, false);
    step(1);
    // Keys are not claimed: lobby hears each one after top. The disabled listener and the one on
    // the paused node are passed over.
    EXPECT_EQ(got, (std::vector<std::string>{"top:down6", "lobby:down6", "top:up6", "lobby:up6", "top:up7", "lobby:up7"}));
}

TEST_F(EventDispatcherTest, LayerKeyboardSwitch) {
    struct Probe : Layer {
        std::vector<int> released;
        void onKeyReleased(KeyCode k, Event*) override { released.push_back(static_cast<int>(k)); }
    };
    Scene* scene = runScene();
    auto* layer = createWithInit<Probe>();
    scene->addChild(layer);
    // Sent before the switch is on, so it must leave no entry.
    dispatcher()->queueKey(KeyCode::KEY_TEST, false);
    step(1);
    // The keypad and keyboard calls work the same switch: the layer is turned on through one name
    // and off through the other.
    layer->setKeypadEnabled(true);
    dispatcher()->queueKey(KeyCode::KEY_TEST, false);
    step(1);
    layer->setKeyboardEnabled(false);
    dispatcher()->queueKey(KeyCode::KEY_MENU, false);
    step(1);
    // Only the second of the three releases is heard, and 124 is the value of KEY_TEST.
    EXPECT_EQ(layer->released, (std::vector<int>{124}));
}

TEST_F(EventDispatcherTest, AccelerationOnlyWhileTheAccelerometerIsOn) {
    struct Probe : Layer {
        std::vector<double> xs;
        void onAcceleration(Acceleration* a, Event*) override { xs.push_back(a->x); }
    };
    Scene* scene = runScene();
    auto* layer = createWithInit<Probe>();
    scene->addChild(layer);
    layer->setAccelerometerEnabled(true);
    dispatcher()->queueAcceleration({0.5, 0, -1, 1.0});
    step(1);
    // Turns off the source and not the listener, so the layer stays registered and still gets
    // nothing.
    dispatcher()->setAccelerometerEnabled(false);  // the device switch, listener still there
    dispatcher()->queueAcceleration({0.7, 0, -1, 2.0});
    step(1);
    EXPECT_EQ(layer->xs, (std::vector<double>{0.5}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesSurroundNodeListeners) {
    Scene* scene = runScene();
    single(child(scene, "node"));
    // These handlers return false, so none of them claims the touch and it goes on to the next
    // listener.
    auto fixed = [&](const std::string& name, int prio) {
        auto* l = EventListenerTouchOneByOne::create();
        l->onTouchBegan = [this, name](Touch*, Event*) {
            calls.push_back(name);
            return false;
        };
        dispatcher()->addEventListenerWithFixedPriority(l, prio);
        return l;
    };
    fixed("late", 5);
    fixed("early", -1);
    fixed("earliest", -10);
    // Priority 0 is the place of the node listeners, so a fixed listener asking for it is not
    // registered.
    EXPECT_FALSE(fixed("zero", 0)->isRegistered());
    touch(Code::BEGAN, 0);
    // Lower numbers come first, whatever the order of adding: -10, -1, then the nodes, then 5.
    EXPECT_EQ(take(), (std::vector<std::string>{"earliest", "early", "node:began", "late"}));
}

TEST_F(EventDispatcherTest, HitNamesTheListenersThatWouldTakeAPoint) {
    Scene* scene = runScene();
    Node* back = child(scene, "back");
    Node* button = child(scene, "button");
    single(back);
    auto* b = single(button, true, true);
    // Limits the button to x below 100. Without a hit test, as on back, a listener takes any
    // point.
    b->setHitTest([](const Vec2& p) { return p.x < 100; });
    // Reads the name from the node of each listener, so this works only while the listeners at the
    // point belong to nodes.
    auto at = [&](Vec2 p) {
        std::vector<std::string> names;
        for (EventListener* l : dispatcher()->listenersAt(p)) names.push_back(l->getAssociatedNode()->getName());
        return names;
    };
    // At x 50 the button would take and swallow the touch, so back is not listed although it lies
    // under the same point. At x 150 the button's hit test fails and back is next.
    EXPECT_EQ(at({50, 50}), (std::vector<std::string>{"button"}));
    EXPECT_EQ(at({150, 50}), (std::vector<std::string>{"back"}));
    EXPECT_TRUE(take().empty());  // asking touches nothing
}

}  // namespace
