/*
 * Each test sends text commands to the command channel, parses the JSON reply, and compares it
 * with what listeners on a node really received. The fixture's touch and key listeners write to
 * two shared lists, and the tests read event order, frame numbers and positions from them. Later
 * tests skip the channel and feed window input or SDL events instead; those wait in the queue
 * until a frame is stepped, so a step has to come before the check. Lists that serve several cases
 * are cleared between them.
 */
#include <gtest/gtest.h>
#include <json/json.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerAcceleration.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/InputCommands.h"
#include "engine/input/TextInputTarget.h"
#include "engine/input/Touch.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// One touch event as the listener got it, with the frame count at that moment, so that tests can
// measure the frames between phases.
struct Seen {
    std::string phase;
    uint64_t frame;
    Vec2 at;
};

class InputCommandsTest : public testing_support::EngineFixture {
protected:
    // The base set-up comes first, then the commands are installed and a scene runs. The target
    // sits directly in the scene, so its path is "/target".
    void SetUp() override {
        EngineFixture::SetUp();
        installInputCommands(Harness::instance());
        scene = runScene();
        target = Node::create();
        target->setName("target");
        scene->addChild(target);
        auto* l = EventListenerTouchOneByOne::create();
        // Builds a handler that records under the given phase. The lambda keeps just the pointer,
        // which is enough because string literals live as long as the program.
        auto rec = [this](const char* phase) {
            return [this, phase](Touch* t, Event*) {
                seen.push_back({phase, Director::getInstance()->getTotalFrames(), t->getLocation()});
            };
        };
        // Began needs a handler of its own because it returns a value: true claims the touch, and
        // without that the moved, ended and cancelled phases would not come to this listener.
        l->onTouchBegan = [this](Touch* t, Event*) {
            seen.push_back({"began", Director::getInstance()->getTotalFrames(), t->getLocation()});
            return true;
        };
        l->onTouchMoved = rec("moved");
        l->onTouchEnded = rec("ended");
        l->onTouchCancelled = rec("cancelled");
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, target);
        auto* k = EventListenerKeyboard::create();
        // Presses are stored as the code and releases as its negative, so one list holds both in
        // order: key 6 pressed and let go reads {6, -6}.
        k->onKeyPressed = [this](KeyCode c, Event*) { keys.push_back(static_cast<int>(c)); };
        k->onKeyReleased = [this](KeyCode c, Event*) { keys.push_back(-static_cast<int>(c)); };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(k, target);
    }

    // Executes one command line and parses its reply. If the reply is not JSON the test is marked
    // failed here and the run goes on, with "ok" then reading as false.
    Json::Value run(const std::string& line) {
        Json::Value v;
        std::string errs;
        std::istringstream in(CommandChannel::instance().execute(line));
        Json::CharReaderBuilder b;
        EXPECT_TRUE(Json::parseFromStream(b, in, &v, &errs)) << errs;
        return v;
    }
    uint64_t frame() const { return Director::getInstance()->getTotalFrames(); }

    Scene* scene = nullptr;
    Node* target = nullptr;
    std::vector<Seen> seen;
    std::vector<int> keys;
};

TEST_F(InputCommandsTest, MalformedCommandsAreRefusedAndChangeNothing) {
    // The lines cover missing and extra arguments, words and nan where numbers belong, values out
    // of range, touch ids -1 and 1001, id 4 which is not down, a drag of zero steps, a negative
    // hold time, and unknown keys and nodes.
    const char* bad[] = {"tap",          "tap 1",         "tap x 2",        "tap 1 2 3",      "tap nan 1",
                         "tap 1e9 1",    "down 1 2",      "down -1 2 3",    "down 1001 2 3",  "down a 2 3",
                         "move 4 1 1",   "up 4 1 1",      "cancel 4 1 1",   "drag 1 2 3 4",   "drag 1 2 3 4 0",
                         "long_press 1 2", "long_press 1 2 -1", "key",      "key banana",     "key -3",
                         "key_down",     "text",          "accel 1 2",      "accel 1 2 x",    "hit 1",
                         "tap_node",     "tap_node nowhere", "backspace 3", "return x",       "tap_top 1"};
    // Accepted gestures run frames of their own, so an unchanged count shows that a refused one
    // stopped before it stepped.
    const uint64_t before = frame();
    for (const char* line : bad) {
        SCOPED_TRACE(line);
        Json::Value r = run(line);
        EXPECT_FALSE(r["ok"].asBool());
        EXPECT_FALSE(r["error"].asString().empty());
    }
    EXPECT_EQ(frame(), before);
    EXPECT_TRUE(seen.empty());
    EXPECT_TRUE(keys.empty());
    // The lists alone would not prove that nothing happened, since a queued event reaches the
    // listeners at a later frame; the queue must be empty too.
    EXPECT_EQ(Director::getInstance()->getEventDispatcher()->queuedCount(), 0u);
}

TEST_F(InputCommandsTest, TapIsDownThenUpOneFrameLater) {
    Json::Value r = run("tap 12.5 40");
    ASSERT_TRUE(r["ok"].asBool());
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, "began");
    EXPECT_EQ(seen[1].phase, "ended");
    EXPECT_EQ(seen[1].frame, seen[0].frame + 1);
    EXPECT_EQ(seen[1].at, Vec2(12.5f, 40));
    // The reply carries the frame count after the gesture is over, which means that the command
    // has run its frames by the time it answers.
    EXPECT_EQ(r["frame"].asUInt64(), frame());
}

TEST_F(InputCommandsTest, TouchesByIdFollowTheirLifeCycle) {
    EXPECT_TRUE(run("down 3 10 10")["ok"].asBool());
    EXPECT_FALSE(run("down 3 10 10")["ok"].asBool());  // already down
    EXPECT_TRUE(run("move 3 20 10")["ok"].asBool());
    EXPECT_TRUE(run("cancel 3 20 10")["ok"].asBool());
    EXPECT_FALSE(run("up 3 20 10")["ok"].asBool());  // no longer down
    // Three of the five commands are accepted and give began, moved and cancelled. The refused
    // second down and the late up add no event.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[2].phase, "cancelled");
    EXPECT_EQ(seen[2].at, Vec2(20, 10));
}

TEST_F(InputCommandsTest, DragWalksAStraightPathOneStepAFrame) {
    ASSERT_TRUE(run("drag 0 0 40 20 4")["ok"].asBool());
    std::vector<Vec2> path;
    for (auto& s : seen) path.push_back(s.at);
    // Four steps over (40, 20) move the touch by (10, 5) each. With began at the start and ended
    // at the last point that makes six events, and the end point appears twice.
    EXPECT_EQ(path, (std::vector<Vec2>{{0, 0}, {10, 5}, {20, 10}, {30, 15}, {40, 20}, {40, 20}}));
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].frame, seen[i - 1].frame + 1);
    EXPECT_EQ(seen.back().phase, "ended");
}

TEST_F(InputCommandsTest, LongPressHoldsForTheGivenTime) {
    ASSERT_TRUE(run("long_press 5 5 1.5")["ok"].asBool());
    ASSERT_EQ(seen.size(), 2u);
    // The hold is counted in frames, 60 to the second: 1.5 * 60 = 90 between down and up.
    EXPECT_EQ(seen[1].frame - seen[0].frame, 90u);
}

// Points of tap_top are window pixels measured from the top left, while listeners get design units
// with y growing upwards, so the command has to scale and flip them.
TEST_F(InputCommandsTest, TopLeftPointsGoThroughTheView) {
    Director::getInstance()->getView().setFrameSize({1024, 576});
    Director::getInstance()->getView().setDesignResolutionSize(480, 270, ResolutionPolicy::FIXED_HEIGHT);
    struct Case {
        const char* line;
        Vec2 design;
    };
    // The scale is 576 / 270 = 2.1333. For the last case x is 512 / 2.1333 = 240, and y is 270 -
    // 144 / 2.1333 = 270 - 67.5 = 202.5.
    const Case cases[] = {{"tap_top 0 0", {0, 270}}, {"tap_top 1024 576", {480, 0}}, {"tap_top 512 144", {240, 202.5f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Cleared for each case so that the first entry is this tap's began and not the one
        // before.
        seen.clear();
        ASSERT_TRUE(run(c.line)["ok"].asBool());
        ASSERT_FALSE(seen.empty());
        EXPECT_NEAR(seen[0].at.x, c.design.x, 1e-3);
        EXPECT_NEAR(seen[0].at.y, c.design.y, 1e-3);
    }
}

TEST_F(InputCommandsTest, TapNodeHitsTheCentreOfItsWorldBox) {
    auto* holder = Node::create();
    holder->setName("panel");
    holder->setPosition(100, 50);
    // The parent's scale tells a world box from a local one: left out of the sum, the tap would
    // land at (115, 60).
    holder->setScale(2);
    scene->addChild(holder);
    auto* button = Node::create();
    button->setName("ok");
    button->setContentSize({20, 10});
    button->setPosition(5, 5);
    holder->addChild(button);
    Json::Value r = run("tap_node panel/ok");
    ASSERT_TRUE(r["ok"].asBool()) << r["error"].asString();
    // The path was given without a leading slash; the reply names the node by its full path from
    // the scene.
    EXPECT_EQ(r["node"].asString(), "/panel/ok");
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen[0].at, Vec2(130, 70));  // (100 + 2 * (5 + 10), 50 + 2 * (5 + 5))
}

// A row of a long list comes into view as a drag would bring it: to the view's middle where the
// list's range allows, else to the nearest end; a node in no list is refused.
TEST_F(InputCommandsTest, ScrollBringsARowIntoItsListsView) {
    auto* list = ui::ScrollView::create();
    list->setName("list");
    list->setDirection(ui::ScrollView::Direction::VERTICAL);
    // The view shows 100 of the 1000 units, so the inner container's y can range from -900 to 0.
    list->setContentSize({200, 100});
    list->setInnerContainerSize({200, 1000});
    scene->addChild(list);
    struct Case {
        float y;       // the row's height in the list
        float shownY;  // where it stands in the window after
    };
    // Row 520 needs an offset of -470 to stand at 50, which is in range. Row 20 would need +30, so
    // the list stays at 0 and the row at 20. Row 985 would need -935, is held at -900 and stands
    // at 85. The repeated 520 starts from that far end and must come to the same place.
    for (const Case& c : {Case{520, 50}, Case{20, 20}, Case{985, 85}, Case{520, 50}}) {
        auto* row = Node::create();
        row->setName("row");
        row->setPosition(60, c.y);
        list->addChild(row);
        // The row was added to the list, yet its path has a step between them: the scroll view
        // passes its children on to an inner container, which appears as ui::Layout.
        Json::Value r = run("scroll list/ui::Layout/row");
        ASSERT_TRUE(r["ok"].asBool()) << r["error"].asString();
        EXPECT_EQ(r["view"].asString(), "/list");
        EXPECT_NEAR(r["centre"][1].asDouble(), c.shownY, 1e-3) << c.y;
        EXPECT_NEAR(row->convertToWorldSpace(Vec2::ZERO).y, c.shownY, 1e-3) << c.y;
        EXPECT_FLOAT_EQ(list->getInnerContainerPosition().x, 0) << "a vertical list keeps its x";
        // The rows share one name, so the old one has to go before the next pass, or the path
        // could find it instead.
        row->removeFromParent();
    }
    const Json::Value refused = run("scroll target");
    EXPECT_FALSE(refused["ok"].asBool());
    // The text of the error tells this refusal, a node that exists but is in no list, from that of
    // a path that leads nowhere.
    EXPECT_NE(refused["error"].asString().find("no scroll view"), std::string::npos) << refused["error"].asString();
    EXPECT_FALSE(run("scroll list/nowhere")["ok"].asBool());
}

TEST_F(InputCommandsTest, HitNamesTheTakingNodeWithoutTouching) {
    auto* layer = Layer::create();
    layer->setName("popup");
    // Added after the target, the layer lies above it and is asked first for a touch at the same
    // point.
    scene->addChild(layer);
    layer->setSwallowsTouches(true);
    layer->setTouchEnabled(true);
    Json::Value r = run("hit 200 100");
    ASSERT_TRUE(r["ok"].asBool());
    EXPECT_EQ(r["node"].asString(), "/popup");
    EXPECT_EQ(r["class"].asString(), "Layer");
    ASSERT_EQ(r["listeners"].size(), 1u);  // the swallowing layer hides the target below it
    EXPECT_TRUE(r["listeners"][0]["swallows"].asBool());
    EXPECT_TRUE(seen.empty());
    // With its touches off the layer no longer takes part, and the same point falls through to the
    // target.
    layer->setTouchEnabled(false);
    EXPECT_EQ(run("hit 200 100")["node"].asString(), "/target");
}

TEST_F(InputCommandsTest, KeysByNameOrCode) {
    struct Case {
        const char* arg;
        int code;
    };
    // Back and escape are two names for one code, and a plain number is accepted as the code
    // itself.
    const Case cases[] = {{"back", 6}, {"escape", 6}, {"backspace", 7}, {"menu", 15}, {"test", 124}, {"124", 124}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arg);
        keys.clear();
        Json::Value r = run(std::string("key ") + c.arg);
        ASSERT_TRUE(r["ok"].asBool());
        EXPECT_EQ(r["key"].asInt(), c.code);
        // A single key command gives both the press and the release.
        EXPECT_EQ(keys, (std::vector<int>{c.code, -c.code}));
    }
    keys.clear();
    run("key_down 6");
    // Press and release are matched by code and not by the word used, so a key pressed as 6 can
    // come up as back.
    run("key_up back");
    EXPECT_EQ(keys, (std::vector<int>{6, -6}));
}

TEST_F(InputCommandsTest, TextWithEscapesReachesTheFocusedField) {
    struct Field : TextInputTarget {
        std::string text;
        int returns = 0;
        void insertText(const std::string& s) override { text += s; }
        void deleteBackward() override {
            if (!text.empty()) text.pop_back();
        }
        void insertReturn() override { ++returns; }
    } field;
    // Text sent while nothing has the focus is accepted but dropped; the later comparison shows
    // that the field did not receive it afterwards.
    EXPECT_FALSE(run("text lost")["focused"].asBool());
    field.takeFocus();
    // Inside quotes the escapes act as keys: a and b are typed, \b deletes the b, c follows, and
    // \n counts as a return. The field is left with "ac".
    EXPECT_TRUE(run(R"(text "ab\bc\n")")["focused"].asBool());
    EXPECT_EQ(field.text, "ac");
    EXPECT_EQ(field.returns, 1);
    // Without quotes the rest of the line is the text, space included. The backspace then takes
    // the last s, leaving "actwo word".
    run("text two words");
    run("backspace");
    run("return");
    // A doubled backslash in quotes types a single one.
    run(R"(text "back\\slash")");
    EXPECT_EQ(field.text, "actwo wordback\\slash");
    EXPECT_EQ(field.returns, 2);
}

TEST_F(InputCommandsTest, AccelerationSamplesNeedTheAccelerometer) {
    std::vector<double> zs;
    auto* l = EventListenerAcceleration::create([&](Acceleration* a, Event*) { zs.push_back(a->z); });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, target);
    EXPECT_FALSE(run("accel 0 0 -1")["accelerometer"].asBool());
    Director::getInstance()->getEventDispatcher()->setAccelerometerEnabled(true);
    EXPECT_TRUE(run("accel 0.1 0.2 -0.9")["accelerometer"].asBool());
    // One sample arrived, so the -1 sent while the accelerometer was off was neither delivered nor
    // kept for later.
    EXPECT_EQ(zs, (std::vector<double>{-0.9}));
}

}  // namespace

namespace {

TEST_F(InputCommandsTest, WindowEventsFeedTheQueue) {
    struct Field : TextInputTarget {
        std::string text;
        void insertText(const std::string& s) override { text += s; }
        void deleteBackward() override {
            if (!text.empty()) text.pop_back();
        }
        // Return leaves a mark in the text itself, so its place among the typed characters can be
        // checked.
        void insertReturn() override { text += "|"; }
    } field;
    WindowInput& w = WindowInput::instance();
    w.touch(0, WindowInput::Phase::BEGAN, {3, 4});
    w.touch(0, WindowInput::Phase::ENDED, {3, 4});
    w.key(7, true);  // no focus: the game hears key 7 go down
    w.text("lost");
    step(1);
    ASSERT_EQ(seen.size(), 2u);  // both phases arrive at the next frame start, in order
    EXPECT_EQ(seen[0].phase, "began");
    EXPECT_EQ(seen[1].phase, "ended");
    EXPECT_EQ(keys, (std::vector<int>{7}));
    w.key(7, false);  // and come up when the window's key does
    step(1);
    EXPECT_EQ(keys, (std::vector<int>{7, -7}));
    field.takeFocus();
    keys.clear();
    w.text("abc");
    w.key(7, true);  // with focus it edits the field instead
    w.key(7, false);
    w.key(35, true);  // and Return ends its entry
    w.key(35, false);
    step(1);
    // All five events are handled in one frame, in order: "abc" is typed, key 7 removes the c, and
    // key 35 adds the mark.
    EXPECT_EQ(field.text, "ab|");
    EXPECT_TRUE(keys.empty()) << "a key whose press the field took comes up for no one";
    field.releaseFocus();
    w.key(35, true);  // without focus the game hears the enter key
    w.key(35, false);
    step(1);
    EXPECT_EQ(keys, (std::vector<int>{35, -35}));
}

}  // namespace

namespace {

// The window loses the keyboard with the phone's keys held: each comes up once, as the battle
// keys' touches are let go, and the key-ups the window sends later (or never) change nothing; pressed again, they
// go down afresh.
TEST_F(InputCommandsTest, AFocusLossLetsGoOfThePhoneKeysOnce) {
    WindowEvents window(nullptr, nullptr);
    // The event is zeroed before it is filled, so its repeat count is 0 and a key down reads as a
    // fresh press, not as auto-repeat.
    auto key = [&window](SDL_Keycode sym, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = sym;
        window.forward(e);
    };
    auto focusLost = [&window] {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        window.forward(e);
    };
    const SDL_Keycode phone[] = {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_RETURN};
    for (SDL_Keycode k : phone) key(k, true);
    step(1);
    // Escape, Backspace and Return reach the game as codes 6, 7 and 35.
    EXPECT_EQ(keys, (std::vector<int>{6, 7, 35}));

    keys.clear();
    focusLost();
    step(1);
    EXPECT_EQ(keys, (std::vector<int>{-6, -7, -35}));

    keys.clear();
    for (SDL_Keycode k : phone) key(k, false);  // the window's late key-ups
    focusLost();                                // and a second loss
    step(1);
    EXPECT_TRUE(keys.empty()) << "no key comes up twice";

    // The loss must also forget that the key was held; otherwise this press could be taken for one
    // already down.
    key(SDLK_ESCAPE, true);
    key(SDLK_ESCAPE, false);
    step(1);
    EXPECT_EQ(keys, (std::vector<int>{6, -6}));
}

}  // namespace
