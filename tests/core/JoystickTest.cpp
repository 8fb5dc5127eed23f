/*
 * Drives an on-screen joystick with hand-built touch lists and checks the handle position,
 * velocity and direction that result. The fixture puts one stick at a known centre in a running
 * scene, and the tests mostly call its touch handlers directly, without waiting for a frame. One
 * test goes through the input injector and frame steps instead, so that delivery to the stick is
 * covered too. Touches are given in scene coordinates while the handle position is relative to the
 * stick, so a touch 30 to the right of the centre puts the handle at (30, 0).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/rivet/Joystick.h"
#include "core/rivet1/Joystick1.h"
#include "engine/input/InputInjector.h"
#include "engine/input/Touch.h"
#include "engine/visuals/Sprite.h"
#include "tests/support/EngineFixture.h"

using namespace eng;
using rivet::Joystick;

namespace {

const char* kBase = "images/black-100x100.png";  // 100 wide: max radius 50
const char* kHandle = "images/white-128x128.png";
const Vec2 kCentre(200, 200);

// The stick keeps its modes, position and touch state between the rounds of a loop, so a
// table-driven test has to set whatever its next case depends on.
class JoystickTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        scene = runScene();
        stick = Joystick::create(kBase, kHandle, ui::TextureResType::LOCAL);
        stick->setPosition(kCentre);
        // Touches outside this area are ignored, so it has to cover the points a test uses; tests
        // about the border narrow it themselves.
        stick->m_touchArea = rivet::Rect(0, 0, 1024, 576);
        scene->addChild(stick);
    }
    // One touch list of points (the touches live until the test ends).
    std::vector<Touch*> at(std::initializer_list<Vec2> points) {
        std::vector<Touch*> out;
        // Ids restart at 1 in each call, so the first point of a began list and of the following
        // moved list count as the same finger.
        int id = 1;
        for (const Vec2& p : points) {
            Touch* t = Touch::create(id++, p);
            // The extra reference is given back in TearDown, which lets a test use the pointers
            // without tracking them.
            t->retain();
            held.push_back(t);
            out.push_back(t);
        }
        return out;
    }
    void TearDown() override {
        for (Touch* t : held) t->release();
        EngineFixture::TearDown();
    }
    // Offset for an angle measured counterclockwise from the positive x axis, with y pointing up:
    // polar(100, 90) is about (0, 100).
    Vec2 polar(float radius, float degrees) {
        const double rad = degrees * 3.14159265358979323846 / 180.0;
        return {static_cast<float>(radius * std::cos(rad)), static_cast<float>(radius * std::sin(rad))};
    }
    Scene* scene = nullptr;
    Joystick* stick = nullptr;
    std::vector<Touch*> held;
};

// Compares both components with an absolute tolerance. The do/while makes it a single statement,
// and each argument is evaluated more than once, so pass no expressions with side effects.
#define EXPECT_VEC_NEAR(a, b, tol)                  \
    do {                                            \
        EXPECT_NEAR((a).x, (b).x, tol) << #a;       \
        EXPECT_NEAR((a).y, (b).y, tol) << #a;       \
    } while (0)

// Velocity is the touch offset divided by the maximum radius, each axis then clamped to [-1, 1];
// the handle is the same offset shortened to the radius. For (-20, -60) the velocity is (-0.4,
// -1.2), clamped to (-0.4, -1), while the offset is 63.25 long, so the handle is scaled by 50 /
// 63.25 to (-15.81, -47.43). Velocity and handle can therefore point in different directions.
TEST_F(JoystickTest, VelocityUsesTheRawOffsetClampedPerAxisAndTheHandleStaysInTheCircle) {
    EXPECT_FLOAT_EQ(stick->getMaxRadius(), 50);
    EXPECT_EQ(stick->getCircle().getCentre(), kCentre);
    struct Case {
        Vec2 offset, velocity, handle;
    };
    const Case cases[] = {
        {{30, 0}, {0.6f, 0}, {30, 0}},
        {{100, 100}, {1, 1}, {35.355f, 35.355f}},
        {{-20, -60}, {-0.4f, -1}, {-15.811f, -47.434f}},
        {{0, 50}, {0, 1}, {0, 50}},  // on the rim: inside
        {{-150, 0}, {-1, 0}, {-50, 0}},
    };
    for (const Case& c : cases) {
        stick->touchBegan(at({kCentre + c.offset}));
        EXPECT_TRUE(stick->isTouching());
        EXPECT_VEC_NEAR(stick->getVelocity(), c.velocity, 1e-4);
        EXPECT_VEC_NEAR(stick->getHandle()->getPosition(), c.handle, 1e-2);
        stick->touchMoved(at({kCentre + c.offset}));
        SCOPED_TRACE("moves agree in free mode");
        EXPECT_VEC_NEAR(stick->getHandle()->getPosition(), c.handle, 1e-2);
        // Direction follows the handle, not the velocity: it is the handle position scaled to
        // length 1.
        EXPECT_VEC_NEAR(stick->getDirection(), c.handle.getNormalized(), 1e-4);
    }
    stick->touchEnded(at({kCentre}));
    EXPECT_FALSE(stick->isTouching());
    EXPECT_EQ(stick->getVelocity(), Vec2(0, 0));
    EXPECT_EQ(stick->getDirection(), Vec2(0, 0));
    EXPECT_EQ(stick->getHandle()->getPosition(), Vec2(0, 0));
}

// The angle is rounded down to a multiple of 45 or 90 degrees, never to the nearest one: 359
// becomes 315 in eight-way mode and 179 becomes 90 in four-way mode. The distance is held between
// 25 and 50, half the radius and the full radius.
TEST_F(JoystickTest, SnappedModesCutTheAngleDownAndKeepHalfTheRadiusInside) {
    struct Case {
        Joystick::RotationType type;
        float degrees, distance;
        Vec2 handle;
    };
    // No snapped case sits exactly on a multiple of its step, so float error in polar cannot tip
    // it into the sector below.
    const Case cases[] = {
        {Joystick::EIGHT_WAY, 44, 100, {50, 0}},
        {Joystick::EIGHT_WAY, 46, 100, {35.355f, 35.355f}},
        {Joystick::EIGHT_WAY, 181, 100, {-50, 0}},
        {Joystick::EIGHT_WAY, 359, 100, {35.355f, -35.355f}},
        {Joystick::FOUR_WAY, 89, 100, {50, 0}},
        {Joystick::FOUR_WAY, 271, 100, {0, -50}},
        {Joystick::FOUR_WAY, 179, 100, {0, 50}},
        {Joystick::FOUR_WAY, 135, 10, {0, 25}},        // inside: at least half the radius
        {Joystick::FOUR_WAY, 100, 40, {0, 40}},        // inside, beyond half: its own distance
        {Joystick::EIGHT_WAY, 10, 5, {25, 0}},
        {Joystick::FREE, 44, 10, {7.193f, 6.947f}},    // free: the finger itself
    };
    for (const Case& c : cases) {
        stick->setHandlerRotationType(c.type);
        stick->touchMoved(at({kCentre + polar(c.distance, c.degrees)}));
        SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.degrees);
        EXPECT_VEC_NEAR(stick->getHandle()->getPosition(), c.handle, 1e-2);
        EXPECT_VEC_NEAR(stick->getDirection(), c.handle.getNormalized(), 1e-4);
    }
}

// Exactly 90 degrees is the border of a four-way sector. An angle computed a hair too small would
// be cut down to 0 and put the handle at (25, 0) instead of (0, 25).
TEST_F(JoystickTest, StraightUpInFourWayModeStaysUp) {
    stick->setHandlerRotationType(Joystick::FOUR_WAY);
    stick->touchMoved(at({kCentre + Vec2(0, 10)}));
    EXPECT_VEC_NEAR(stick->getHandle()->getPosition(), Vec2(0, 25), 1e-2);
}

// A zero offset has no angle and cannot be normalized without dividing by zero. The half-radius
// minimum must not apply here either, or the handle would jump to (25, 0). Rotation is switched on
// so that its angle is covered as well.
TEST_F(JoystickTest, ATouchAtTheExactCentreOfASnappedStickLeavesTheHandleThere) {
    stick->setHandlerRotationType(Joystick::EIGHT_WAY);
    stick->setHandlerRotation(true);
    stick->touchMoved(at({kCentre}));
    const Vec2 h = stick->getHandle()->getPosition();
    EXPECT_FALSE(std::isnan(h.x) || std::isnan(h.y));
    EXPECT_EQ(h, Vec2(0, 0));
    EXPECT_EQ(stick->getDirection(), Vec2(0, 0));
}

TEST_F(JoystickTest, TheHandleTurnsOnlyOnMoves) {
    stick->setHandlerRotation(true);
    stick->setHandlerRotationType(Joystick::EIGHT_WAY);
    stick->touchBegan(at({kCentre + polar(100, 100)}));
    EXPECT_FLOAT_EQ(stick->getHandle()->getRotation(), 0);
    stick->touchMoved(at({kCentre + polar(100, 100)}));
    // 100 degrees snaps to 90, and the sign flips because the sprite's rotation runs clockwise
    // while the angle runs counterclockwise.
    EXPECT_FLOAT_EQ(stick->getHandle()->getRotation(), -90);
}

// In the floating modes the touch point becomes the new centre, so the handle starts at (0, 0).
// The circle has to move along with the stick, since offsets are measured from its centre.
TEST_F(JoystickTest, FloatingModesJumpToTheTouchAndFixedStays) {
    struct Case {
        Joystick::OperationType type;
        bool moves, visible;
    };
    const Case cases[] = {{Joystick::FIXED, false, true}, {Joystick::FLOAT_FADE, true, true}, {Joystick::FLOAT_HIDDEN, true, false}};
    for (const Case& c : cases) {
        // A floating round leaves the stick at the touch, so the centre is restored before the
        // next case.
        stick->setPosition(kCentre);
        stick->setOperationType(c.type);
        EXPECT_EQ(stick->getBase()->isVisible(), c.visible);
        EXPECT_EQ(stick->getHandle()->isVisible(), c.visible);
        const Vec2 touch(420, 100);
        stick->touchBegan(at({touch}));
        EXPECT_EQ(stick->getPosition(), c.moves ? touch : kCentre) << c.type;
        EXPECT_EQ(stick->getCircle().getCentre(), stick->getPosition());
        if (c.moves) {
            EXPECT_EQ(stick->getHandle()->getPosition(), Vec2(0, 0));
        }
        stick->touchEnded(at({touch}));
    }
}

TEST_F(JoystickTest, TheNearestTouchInsideTheAreaSteers) {
    // With the area ending at x 512, the points at x 600 and x 800 below are outside it.
    stick->m_touchArea = rivet::Rect(0, 0, 512, 576);
    // The nearest one lies outside the area, so the nearer of the two inside wins.
    stick->touchBegan(at({kCentre + Vec2(40, 0), kCentre + Vec2(0, 20), Vec2(600, 200)}));
    // The three points lie 40, 20 and 400 from the centre, and the last is outside the area, so
    // the second one steers.
    EXPECT_EQ(stick->getTouchLocation(), kCentre + Vec2(0, 20));
    // On equal distances the earlier touch wins.
    stick->touchMoved(at({kCentre + Vec2(-30, 0), kCentre + Vec2(30, 0)}));
    EXPECT_EQ(stick->getTouchLocation(), kCentre + Vec2(-30, 0));

    // A move whose only touch is outside the area drops the stick back to the centre.
    stick->touchMoved(at({Vec2(800, 300)}));
    EXPECT_FALSE(stick->isTouching());
    EXPECT_EQ(stick->getHandle()->getPosition(), Vec2(0, 0));
    EXPECT_EQ(stick->getVelocity(), Vec2(0, 0));
}

// The two handlers walk the same list differently. An end looks past outside touches for one
// inside, while a cancel gives up at the first one outside, so for a cancel the order of the list
// decides.
TEST_F(JoystickTest, EndedResetsForAnyTouchInsideAndCancelledStopsAtTheFirstOutside) {
    stick->m_touchArea = rivet::Rect(0, 0, 512, 576);
    stick->touchBegan(at({kCentre + Vec2(20, 0)}));
    stick->touchEnded(at({Vec2(700, 100)}));
    EXPECT_TRUE(stick->isTouching()) << "an end outside the area is not ours";
    stick->touchEnded(at({Vec2(700, 100), Vec2(100, 100)}));
    EXPECT_FALSE(stick->isTouching());

    stick->touchBegan(at({kCentre + Vec2(20, 0)}));
    stick->touchCancelled(at({Vec2(700, 100), Vec2(100, 100)}));
    EXPECT_TRUE(stick->isTouching()) << "the walk stopped at the first touch outside";
    stick->touchCancelled(at({Vec2(100, 100), Vec2(700, 100)}));
    EXPECT_FALSE(stick->isTouching());
}

// Fading out takes 4 per frame: 255 - 63 * 4 = 3, and the 64th step stops at 0 instead of going
// negative. Fading in adds 12 per frame: 21 * 12 = 252, and the 22nd step stops at 255.
TEST_F(JoystickTest, FadeTakesSixtyFourFramesOutAndTwentyTwoIn) {
    stick->setOperationType(Joystick::FLOAT_FADE);
    step(63);
    EXPECT_EQ(stick->getFadeOpacity(), 3);
    step(1);
    EXPECT_EQ(stick->getFadeOpacity(), 0);
    EXPECT_EQ(stick->getBase()->getOpacity(), 0);
    // Further frames must hold the level at 0 rather than wrap it round.
    step(5);
    EXPECT_EQ(stick->getFadeOpacity(), 0);

    stick->touchBegan(at({kCentre}));
    step(21);
    EXPECT_EQ(stick->getFadeOpacity(), 252);
    step(1);
    EXPECT_EQ(stick->getFadeOpacity(), 255);
    EXPECT_EQ(stick->getHandle()->getOpacity(), 255);

    // Other modes never fade.
    stick->touchEnded(at({kCentre}));
    stick->setOperationType(Joystick::FIXED);
    step(10);
    EXPECT_EQ(stick->getFadeOpacity(), 255);
}

TEST_F(JoystickTest, RealTouchesSteerOnlyWhileEnabledAndInTheScene) {
    // Injected input is checked only after a frame step, unlike the direct handler calls in the
    // other tests.
    InputInjector::down(1, kCentre + Vec2(30, 0));
    step(1);
    EXPECT_TRUE(stick->isTouching());
    EXPECT_VEC_NEAR(stick->getVelocity(), Vec2(0.6f, 0), 1e-4);
    InputInjector::move(1, kCentre + Vec2(0, 30));
    step(1);
    EXPECT_VEC_NEAR(stick->getHandle()->getPosition(), Vec2(0, 30), 1e-3);
    InputInjector::up(1, kCentre + Vec2(0, 30));
    step(1);
    EXPECT_FALSE(stick->isTouching());

    stick->setIsToucheEnable(false);
    EXPECT_FALSE(stick->IsToucheEnable());
    InputInjector::tap(kCentre + Vec2(30, 0));
    // The tap is already over by the time of the check, so a finger held down is needed to show
    // that the stick ignores it and has not merely been reset.
    InputInjector::down(2, kCentre + Vec2(30, 0));
    step(1);
    EXPECT_FALSE(stick->isTouching());
    InputInjector::up(2, kCentre + Vec2(30, 0));
    step(1);

    // Not in the scene yet: nothing either.
    auto* loose = rivet1::Joystick1::create(kBase, kHandle, ui::TextureResType::LOCAL);
    // No scene holds this stick, so the test keeps its own reference until the release at the end.
    loose->retain();
    loose->m_touchArea = rivet::Rect(0, 0, 1024, 576);
    // The point is inside the loose stick's touch area, which leaves its absence from the scene as
    // the reason it does not react.
    InputInjector::down(3, Vec2(10, 10));
    step(1);
    EXPECT_FALSE(loose->isTouching());
    InputInjector::up(3, Vec2(10, 10));
    step(1);
    loose->release();
}

TEST_F(JoystickTest, MaxRadiusAndOpacity) {
    stick->setMaxRadius(80);
    EXPECT_FLOAT_EQ(stick->getCircle().getRadius(), 80);
    stick->touchBegan(at({kCentre + Vec2(40, 0)}));
    // The new radius is the divisor at once: 40 / 80 = 0.5.
    EXPECT_VEC_NEAR(stick->getVelocity(), Vec2(0.5f, 0), 1e-5);
    stick->setOpacity(100);
    EXPECT_EQ(stick->getBase()->getOpacity(), 100);
    EXPECT_EQ(stick->getFadeOpacity(), 255) << "the fade level is its own";
}

}  // namespace
