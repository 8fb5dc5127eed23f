// Each action kind mid-way and at its end, the easing curves, and progress actions.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class ActionKindsTest : public testing_support::EngineFixture {};

// Reads the property an action changes as a list of numbers.
using Reader = std::function<std::vector<float>(Node*)>;
// These readers return plain floats, so one comparison loop serves positions, scales, angles,
// opacity and colours alike.
std::vector<float> pos(Node* n) { return {n->getPositionX(), n->getPositionY()}; }
std::vector<float> scale(Node* n) { return {n->getScaleX(), n->getScaleY()}; }
std::vector<float> rot(Node* n) { return {n->getRotation()}; }
std::vector<float> opacity(Node* n) { return {static_cast<float>(n->getOpacity())}; }
std::vector<float> color(Node* n) {
    const Color3B c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

// One row of the table. The setup runs before make, so an action starts from the state given
// there. The half values are compared after 30 frames and the end values after 60, element by
// element in the order the reader returns them.
struct KindCase {
    std::string name;
    std::function<void(Node*)> setup;
    std::function<Action*()> make;  // every action lasts 1 s
    Reader read;
    std::vector<float> half, end;
};

TEST_F(ActionKindsTest, EachKindMidWayAndAtItsEnd) {
    // Some expected values worked out. JumpBy with height -30 is at its peak half-way: 10 on the
    // line minus 30 gives -20. FadeOut is at 127.5, which rounds to 128. TintBy takes blue from
    // 250 to 275, held at 255, and green from 10 to -10, held at 0. ScaleBy multiplies, so (2, -1)
    // by 3 ends at (6, -3). RotateBy does not wrap: 10 + 450 ends at 460.
    const std::vector<KindCase> cases = {
        {"MoveTo", [](Node* n) { n->setPosition(0, 0); }, [] { return MoveTo::create(1, {100, 50}); }, pos,
         {50, 25}, {100, 50}},
        {"MoveBy", [](Node* n) { n->setPosition(5, 5); }, [] { return MoveBy::create(1, {10, -20}); }, pos,
         {10, -5}, {15, -15}},
        // Half-way through two arcs the node is back on the line; the peak is at a quarter.
        {"JumpTo two jumps", [](Node* n) { n->setPosition(0, 0); }, [] { return JumpTo::create(1, {100, 0}, 40, 2); },
         pos, {50, 0}, {100, 0}},
        {"JumpBy negative height", [](Node* n) { n->setPosition(0, 0); },
         [] { return JumpBy::create(1, {40, 20}, -30, 1); }, pos, {20, -20}, {40, 20}},
        {"ScaleTo uniform", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 3); }, scale, {2, 2},
         {3, 3}},
        {"ScaleTo x and y", [](Node* n) { n->setScale(1); }, [] { return ScaleTo::create(1, 2, -1); }, scale,
         {1.5f, 0}, {2, -1}},
        {"ScaleBy", [](Node* n) { n->setScale(2, -1); }, [] { return ScaleBy::create(1, 3); }, scale, {4, -2},
         {6, -3}},
        // The short way round: 0 -> 270 turns -90.
        {"RotateTo short way", [](Node* n) { n->setRotation(0); }, [] { return RotateTo::create(1, 270); }, rot,
         {-45}, {-90}},
        {"RotateBy", [](Node* n) { n->setRotation(10); }, [] { return RotateBy::create(1, 450); }, rot, {235}, {460}},
        {"FadeOut", [](Node* n) { n->setOpacity(255); }, [] { return FadeOut::create(1); }, opacity, {128}, {0}},
        {"FadeIn", [](Node* n) { n->setOpacity(0); }, [] { return FadeIn::create(1); }, opacity, {128}, {255}},
        {"FadeTo from where it stands", [](Node* n) { n->setOpacity(255); }, [] { return FadeTo::create(1, 55); },
         opacity, {155}, {55}},
        {"TintTo", [](Node* n) { n->setColor(Color3B::WHITE); }, [] { return TintTo::create(1, 0, 100, 200); },
         color, {128, 178, 228}, {0, 100, 200}},
        // Channels stay inside 0..255.
        {"TintBy clamps", [](Node* n) { n->setColor({200, 10, 250}); }, [] { return TintBy::create(1, -100, -20, 50); },
         color, {150, 0, 255}, {100, 0, 255}},
        {"DelayTime changes nothing", [](Node* n) { n->setPosition(3, 4); }, [] { return DelayTime::create(1); }, pos,
         {3, 4}, {3, 4}},
        {"Place at once", [](Node* n) { n->setPosition(0, 0); }, [] { return Place::create({7, 8}); }, pos, {7, 8},
         {7, 8}},
    };
    Scene* scene = runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        c.setup(n);
        n->runAction(c.make());
        step(30);
        std::vector<float> got = c.read(n);
        // A reader that returns a different number of values would make the loops below index past
        // the expected list.
        ASSERT_EQ(got.size(), c.half.size());
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.half[i], 1e-3) << "half, value " << i;
        step(30);
        got = c.read(n);
        for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], c.end[i], 1e-4) << "end, value " << i;
        // A finished action must also leave the node, not just stop changing it. Place and the
        // other kinds are held to this alike.
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

// Sixty frame lengths added up as floats need not make exactly 1. The test pins the end to frame
// 60: after 59 frames the action is still listed and short of its goal, one frame later it is gone
// and exactly there.
TEST_F(ActionKindsTest, AOneSecondActionEndsOnFrameSixtyNotBefore) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, {60, 0}));
    step(59);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    EXPECT_LT(n->getPositionX(), 60);
    step(1);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(n->getPositionX(), 60);
}

// A move adds its change to wherever the node stands instead of writing start plus progress. So x
// gets 50 from the first half, 20 from the push and 50 from the second half, 120 in all. Writing
// absolute positions would lose the push and let one move overwrite the other.
TEST_F(ActionKindsTest, MovesStackWithEachOtherAndWithDirectPlacement) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(MoveBy::create(1, {100, 0}));
    n->runAction(MoveBy::create(1, {0, 50}));
    step(30);
    n->setPositionX(n->getPositionX() + 20);  // a push from game code while the move runs
    step(30);
    EXPECT_NEAR(n->getPositionX(), 120, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 50, 1e-3);
}

TEST_F(ActionKindsTest, InstantVisibilityAndCallKinds) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    int plain = 0;
    Node* sender = nullptr;
    std::pair<Node*, void*> bound{nullptr, nullptr};
    int value = 42;
    n->runAction(Hide::create());
    n->runAction(CallFunc::create([&] { ++plain; }));
    n->runAction(CallFuncN::create([&](Node* s) { sender = s; }));
    // The data pointer is handed through as it is and compared by address, so value has to live
    // until the step below has run.
    n->runAction(CallFuncND::create([&](Node* s, void* d) { bound = {s, d}; }, &value));
    step(1);
    EXPECT_FALSE(n->isVisible());
    EXPECT_EQ(plain, 1);
    EXPECT_EQ(sender, n);
    EXPECT_EQ(bound.first, n);
    EXPECT_EQ(bound.second, &value);
    // Instant actions are done and taken off the node within a single frame.
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    n->runAction(Show::create());
    step(1);
    EXPECT_TRUE(n->isVisible());
    n->runAction(ToggleVisibility::create());
    step(1);
    EXPECT_FALSE(n->isVisible());
}

TEST_F(ActionKindsTest, RemoveSelfDetachesTheNodeAndItsOtherActionsStop) {
    Scene* scene = runScene();
    // The handle lets the test ask whether the node still exists without keeping it alive. The raw
    // pointer stays inside the block below, since it dangles once the node is removed.
    WeakHandle<Node> weak;
    {
        Node* n = Node::create();
        weak = n;
        scene->addChild(n);
        n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create()));
        n->runAction(RepeatForever::create(RotateBy::create(1, 90)));
    }
    // 0.1 seconds are 6 frames, and RemoveSelf runs in the same frame in which the delay ends.
    step(6);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_FALSE(weak);  // nothing else held it, so it is gone
    // The RepeatForever would not end by itself, so a total of 0 shows that removing the node also
    // removed its other action.
    EXPECT_EQ(Director::getInstance()->getActionManager()->totalRunningActions(), 0u);
    step(2);  // and nothing touches it afterwards
}

TEST_F(ActionKindsTest, RemoveSelfWithoutCleanupKeepsTheOtherActions) {
    Scene* scene = runScene();
    Node* n = Node::create();
    // Without this hold the node could be destroyed when it leaves the scene, and the checks below
    // would read freed memory.
    n->retain();
    scene->addChild(n);
    // With false the node leaves its parent but keeps its actions. The move has run 6 of its 60
    // frames by then, so it is still listed, waits while the node is outside the tree and goes on
    // after the node is added again.
    n->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(false)));
    n->runAction(MoveBy::create(1, {60, 0}));
    step(6);
    EXPECT_EQ(n->getParent(), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    const float x = n->getPositionX();
    step(10);
    EXPECT_FLOAT_EQ(n->getPositionX(), x);  // held while out of the tree
    scene->addChild(n);
    step(10);
    EXPECT_GT(n->getPositionX(), x);
    n->release();
}

// Wrap puts the easing around a given action; curve is the expected progress for a time from 0 to
// 1, written out separately so that the engine is compared with the formula.
struct EaseCase {
    std::string name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    std::function<float(float)> curve;
};

TEST_F(ActionKindsTest, EasingCurvesShapeTheWrappedAction) {
    const float kBack = 1.70158f;
    // EaseOut raises the time to one over its rate, so rate 2.5 is expected as the power 0.4.
    const std::vector<EaseCase> cases = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, [](float t) { return t * t; }},
        {"EaseIn 2.3", [](ActionInterval* a) { return EaseIn::create(a, 2.3f); },
         [](float t) { return std::pow(t, 2.3f); }},
        {"EaseOut 2.5", [](ActionInterval* a) { return EaseOut::create(a, 2.5f); },
         [](float t) { return std::pow(t, 0.4f); }},
        {"EaseInOut 3", [](ActionInterval* a) { return EaseInOut::create(a, 3); },
         [](float t) {
             // The second half mirrors the first, and both meet at 0.5. At t = 0.25 the result is
             // 0.5 * 0.125 = 0.0625, at t = 0.75 it is 1 - 0.0625 = 0.9375.
             return t < 0.5f ? 0.5f * std::pow(2 * t, 3.0f) : 1 - 0.5f * std::pow(2 - 2 * t, 3.0f);
         }},
        {"EaseInOut 2.5", [](ActionInterval* a) { return EaseInOut::create(a, 2.5f); },
         [](float t) {
             // With a rate that is not whole, pow needs a base that is not negative. The split at
             // 0.5 ensures that: 2t and 2 - 2t both stay within 0 and 1 on their own side.
             return t < 0.5f ? 0.5f * std::pow(2 * t, 2.5f) : 1 - 0.5f * std::pow(2 - 2 * t, 2.5f);
         }},
        {"EaseBackOut", [](ActionInterval* a) { return EaseBackOut::create(a); },
         [kBack](float t) {
             float u = t - 1;
             // At t = 0.5, u is -0.5 and the result is 0.25 * (-1.35079 + 1.70158) + 1, about
             // 1.088, so the node is already beyond its goal half-way.
             return u * u * ((kBack + 1) * u + kBack) + 1;
         }},
        {"EaseBackIn", [](ActionInterval* a) { return EaseBackIn::create(a); },
         [kBack](float t) { return t * t * ((kBack + 1) * t - kBack); }},
        {"EaseElasticOut 0.3", [](ActionInterval* a) { return EaseElasticOut::create(a, 0.3f); },
         [](float t) {
             // 0.3 is the period and 0.075 a quarter of it, which makes the sine -1 at t = 0 and
             // the curve start at 0. At t = 1 the formula gives about 1.0005, not exactly 1.
             return std::pow(2.0f, -10 * t) * std::sin((t - 0.075f) * 2 * 3.14159265f / 0.3f) + 1;
         }},
        {"EaseSineOut", [](ActionInterval* a) { return EaseSineOut::create(a); },
         [](float t) { return std::sin(t * 3.14159265f / 2); }},
        {"EaseSineIn", [](ActionInterval* a) { return EaseSineIn::create(a); },
         [](float t) { return 1 - std::cos(t * 3.14159265f / 2); }},
    };
    Scene* scene = runScene();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* n = Node::create();
        scene->addChild(n);
        // A move of 100 along x turns the position into the curve's value times 100, so it can
        // pass 100 while the curve overshoots.
        n->runAction(c.wrap(MoveBy::create(1, {100, 0})));
        // The list names the total frames so far, while each pass steps only 15 more. Dividing by
        // 60.0f keeps the fraction; a whole-number division would give 0.
        for (int frame : {15, 30, 45}) {
            step(15);
            EXPECT_NEAR(n->getPositionX(), 100 * c.curve(frame / 60.0f), 0.05) << "frame " << frame;
        }
        step(15);
        // The elastic formula alone would leave the node at about 100.05, so the action has to set
        // the exact goal on its last frame.
        EXPECT_FLOAT_EQ(n->getPositionX(), 100);  // exactly at the end, overshoot or not
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
        n->removeFromParent();
    }
}

TEST_F(ActionKindsTest, BackOutOvershootsBeforeSettling) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->runAction(EaseBackOut::create(ScaleTo::create(1, 2)));
    float peak = 0;
    // The overshoot is over before the end, so the scale is sampled every frame. The curve peaks
    // at about 1.1 near t = 0.58, which from a scale of 1 means about 2.1, above the 2.05 asked
    // for.
    for (int i = 0; i < 60; ++i) {
        step(1);
        peak = std::max(peak, n->getScale());
    }
    EXPECT_GT(peak, 2.05f);
    EXPECT_FLOAT_EQ(n->getScale(), 2);
}

// A factory given nothing to run returns null instead of an action that would fail later. This
// passes upward when calls are nested, so a caller has to expect null from the outermost create. A
// Sequence with no actions and a Spawn of only nulls count as nothing too.
TEST_F(ActionKindsTest, EasingANullActionGivesNull) {
    EXPECT_EQ(EaseIn::create(nullptr, 2), nullptr);
    EXPECT_EQ(EaseBackOut::create(nullptr), nullptr);
    EXPECT_EQ(EaseElasticOut::create(nullptr, 0.3f), nullptr);
    EXPECT_EQ(Repeat::create(nullptr, 3), nullptr);
    EXPECT_EQ(RepeatForever::create(nullptr), nullptr);
    EXPECT_EQ(Sequence::create(), nullptr);
    EXPECT_EQ(Sequence::create(nullptr), nullptr);
    EXPECT_EQ(Spawn::create(nullptr, nullptr), nullptr);
}

// A stand-in for the progress timer.
class FakeTimer : public Node, public ProgressTarget {
public:
    static FakeTimer* create() { return createWithInit<FakeTimer>(); }
    // Stores the value without limiting it, so the test sees exactly what the action wrote.
    void setPercentage(float p) override { percent = p; }
    float getPercentage() const override { return percent; }
    float percent = 0;
};

TEST_F(ActionKindsTest, ProgressActionsDriveAProgressTarget) {
    Scene* scene = runScene();
    FakeTimer* a = FakeTimer::create();
    FakeTimer* b = FakeTimer::create();
    scene->addChild(a);
    scene->addChild(b);
    // ProgressTo starts from the value it finds: 20 to 100 is 60 half-way. ProgressFromTo brings
    // its own start, so b goes from 100 to 0 and is at 50 half-way although its percent was 0.
    a->percent = 20;
    a->runAction(ProgressTo::create(1, 100));
    b->runAction(ProgressFromTo::create(1, 100, 0));
    step(30);
    EXPECT_NEAR(a->percent, 60, 1e-3);
    EXPECT_NEAR(b->percent, 50, 1e-3);
    step(30);
    EXPECT_FLOAT_EQ(a->percent, 100);
    EXPECT_FLOAT_EQ(b->percent, 0);
}

TEST_F(ActionKindsTest, ProgressOnAPlainNodeOnlyTakesItsTime) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    bool called = false;
    // The node is not a ProgressTarget, so there is no value to drive, but the action still fills
    // its 0.5 seconds. The call therefore comes on frame 30, neither at once nor never.
    n->runAction(Sequence::create(ProgressTo::create(0.5f, 100), CallFunc::create([&] { called = true; })));
    step(29);
    EXPECT_FALSE(called);
    step(1);
    EXPECT_TRUE(called);
}

TEST_F(ActionKindsTest, DurationsThatAreNotNumbersFailAndNegativeOnesActAsZero) {
    // A duration that is not finite yields no action at all, whereas a negative one yields a valid
    // action of length 0.
    EXPECT_EQ(MoveBy::create(NAN, {1, 1}), nullptr);
    EXPECT_EQ(DelayTime::create(INFINITY), nullptr);
    DelayTime* d = DelayTime::create(-2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->getDuration(), 0);
    Scene* scene = runScene();
    bool called = false;
    // The delay of length 0 does not cost a frame of its own: the call after it runs in the first
    // step.
    scene->runAction(Sequence::create(DelayTime::create(-1), CallFunc::create([&] { called = true; })));
    step(1);
    EXPECT_TRUE(called);
}

TEST_F(ActionKindsTest, ClonesRunOnTheirOwn) {
    Scene* scene = runScene();
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int calls = 0;
    // The parts last 0.5 s, twice 0.25 s and nothing, 60 frames together. They cover an eased, a
    // repeated and an instant action inside one clone.
    auto* seq = Sequence::create(EaseOut::create(MoveBy::create(0.5f, {10, 0}), 2),
                                 Repeat::create(RotateBy::create(0.25f, 45), 2), CallFunc::create([&] { ++calls; }));
    a->runAction(seq);
    step(15);
    // The clone is taken while the original is 15 frames in, yet it has to start from the
    // beginning and keep its own progress. After 60 more frames b has just finished and a has been
    // done for 15.
    b->runAction(seq->clone());
    step(60);
    for (Node* n : {a, b}) {
        EXPECT_NEAR(n->getPositionX(), 10, 1e-4);
        EXPECT_NEAR(n->getRotation(), 90, 1e-3);
    }
    // Both copies of the callback refer to the same counter, so one call from each makes 2.
    EXPECT_EQ(calls, 2);
}

TEST_F(ActionKindsTest, ReversedMovesComeBack) {
    Scene* scene = runScene();
    Node* n = Node::create();
    scene->addChild(n);
    n->setPosition(10, 10);
    auto* there = MoveBy::create(0.5f, {30, -10});
    auto* jump = JumpBy::create(0.5f, {5, 0}, 20, 1);
    // The reversed parts come in the opposite order. From (10, 10) the node goes to (40, 0), (45,
    // 0), back to (40, 0) and to (10, 10). Four parts of 0.5 s take the 120 frames stepped below.
    n->runAction(Sequence::create(there, jump, jump->reverse(), there->reverse()));
    step(120);
    EXPECT_NEAR(n->getPositionX(), 10, 1e-3);
    EXPECT_NEAR(n->getPositionY(), 10, 1e-3);
}

}  // namespace
