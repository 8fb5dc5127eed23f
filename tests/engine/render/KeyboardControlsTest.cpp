// The keyboard on the on-screen controls: direction keys hold and push a touch on the stick,
// a bound key holds a touch on its button, nothing touches a control that does not show, and
// while a text field has the focus its keys go to the field only.
#include "engine/render/KeyboardControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/InputCommands.h"
#include "engine/render/WindowInput.h"
#include "engine/ui/EditBox.h"
#include "tests/support/EngineFixture.h"

namespace {

using eng::KeyboardControls;
using eng::WindowInput;
using Phase = WindowInput::Phase;

struct Sent {
    int id;
    Phase phase;
    float x, y;
};

class KeyboardControlsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        saved_ = WindowInput::instance();
        eng::installWindowInput();  // keys and typed text as the window hands them on
        WindowInput::instance().touch = [this](int id, Phase p, const eng::Vec2& at) { sent.push_back({id, p, at.x, at.y}); };
        scene = runScene();
        stick = place(scene, "joystick", 90, 50, 0, 0);
        attack = place(scene, "attack_button", 400, 50, 60, 60);
        KeyboardControls& keys = KeyboardControls::instance();
        keys.clear();
        keys.setStick("joystick", 40);
        keys.bindKey("j", "attack_button");
        keys.bindKey("space", "attack_button");
    }
    void TearDown() override {
        KeyboardControls::instance().clear();
        WindowInput::instance() = saved_;
        EngineFixture::TearDown();
    }
    static eng::Node* place(eng::Node* parent, const char* name, float x, float y, float w, float h) {
        eng::Node* n = eng::Node::create();
        n->setName(name);
        n->setContentSize(eng::Size(w, h));
        n->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        n->setPosition(x, y);
        parent->addChild(n);
        return n;
    }
    static void expectSent(const Sent& s, int id, Phase p, float x, float y) {
        EXPECT_EQ(s.id, id);
        EXPECT_EQ(s.phase, p);
        EXPECT_NEAR(s.x, x, 0.01f);
        EXPECT_NEAR(s.y, y, 0.01f);
    }

    std::vector<Sent> sent;
    eng::Scene* scene = nullptr;
    eng::Node* stick = nullptr;
    eng::Node* attack = nullptr;

private:
    WindowInput saved_;
};

TEST_F(KeyboardControlsTest, DirectionKeysHoldTheStickAndPushItTheirWay) {
    constexpr int kStick = KeyboardControls::kStickTouch;
    const float diagonal = 40 / std::sqrt(2.0f);
    EXPECT_TRUE(KeyboardControls::instance().key("d", true));
    ASSERT_EQ(sent.size(), 2u);
    expectSent(sent[0], kStick, Phase::BEGAN, 90, 50);
    expectSent(sent[1], kStick, Phase::MOVED, 130, 50);
    KeyboardControls::instance().key("up", true);  // arrows and WASD mix
    ASSERT_EQ(sent.size(), 3u);
    expectSent(sent[2], kStick, Phase::MOVED, 90 + diagonal, 50 + diagonal);
    KeyboardControls::instance().key("d", false);
    expectSent(sent.back(), kStick, Phase::MOVED, 90, 90);
    KeyboardControls::instance().key("down", true);  // opposite keys cancel: the stick is let go
    expectSent(sent.back(), kStick, Phase::ENDED, 90, 50);
    const size_t before = sent.size();
    KeyboardControls::instance().key("down", false);
    KeyboardControls::instance().key("up", false);
    ASSERT_EQ(sent.size(), before + 3) << "down alone pushes again, then both up let go";
    expectSent(sent.back(), kStick, Phase::ENDED, 90, 50);
}

TEST_F(KeyboardControlsTest, ABoundKeyHoldsATouchOnItsButtonBesideTheStick) {
    KeyboardControls& keys = KeyboardControls::instance();
    keys.key("a", true);
    EXPECT_TRUE(keys.key("j", true));
    keys.key("j", true);  // a second down while held adds nothing
    EXPECT_TRUE(keys.key("j", false));
    ASSERT_EQ(sent.size(), 4u);
    const int button = sent[2].id;
    EXPECT_NE(button, KeyboardControls::kStickTouch) << "its own touch, so moving and striking go together";
    EXPECT_NE(button, 0) << "and not the mouse's";
    expectSent(sent[2], button, Phase::BEGAN, 400, 50);
    expectSent(sent[3], button, Phase::ENDED, 400, 50);
    EXPECT_FALSE(keys.key("q", true)) << "an unbound key is left to the window";
}

TEST_F(KeyboardControlsTest, NothingTouchesAControlThatDoesNotShowAndLosingFocusLetsGo) {
    KeyboardControls& keys = KeyboardControls::instance();
    attack->setVisible(false);
    keys.key("space", true);
    keys.key("space", false);
    EXPECT_TRUE(sent.empty());
    attack->setVisible(true);
    keys.key("space", true);
    keys.key("w", true);
    ASSERT_EQ(sent.size(), 3u);
    keys.releaseAll();
    ASSERT_EQ(sent.size(), 5u);
    EXPECT_EQ(sent[3].phase, Phase::ENDED);
    EXPECT_EQ(sent[4].phase, Phase::ENDED);
    keys.key("w", false);
    keys.key("space", false);
    EXPECT_EQ(sent.size(), 5u) << "the keys' own ups after that send nothing";
}

TEST_F(KeyboardControlsTest, WhileATextFieldHasTheFocusItsKeysGoToTheFieldOnly) {
    KeyboardControls& keys = KeyboardControls::instance();
    std::vector<int> heard;  // keys the screen hears
    auto* listener = eng::EventListenerKeyboard::create();
    listener->onKeyPressed = [&heard](eng::KeyCode c, eng::Event*) { heard.push_back(static_cast<int>(c)); };
    eng::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
    eng::ui::EditBox* field = eng::ui::EditBox::create(eng::Size(100, 20), "");
    field->setPosition(240, 160);
    scene->addChild(field);

    keys.key("d", true);  // held from before the field takes the focus
    ASSERT_EQ(sent.size(), 2u);
    field->openKeyboard();
    // The window hands every key to the controls and its typed text to the input sink.
    for (const char* k : {"w", "a", "s", "j", "space", "1"}) EXPECT_FALSE(keys.key(k, true)) << k;
    WindowInput::instance().text("wasj 1");
    step(1);
    EXPECT_EQ(field->getText(), "wasj 1");
    EXPECT_EQ(sent.size(), 2u) << "no push of the stick and no press of a button";
    for (const char* k : {"w", "a", "s", "j", "space", "1"}) keys.key(k, false);
    EXPECT_EQ(sent.size(), 2u) << "their ups send nothing either";
    keys.key("d", false);  // the key held from before still lets go when it comes up
    ASSERT_EQ(sent.size(), 3u);
    expectSent(sent[2], KeyboardControls::kStickTouch, Phase::ENDED, 90, 50);

    // Escape puts the field away, as the phone's back key puts its keyboard away, and the screen
    // hears no back key; what was typed before it reaches the field first.
    WindowInput::instance().text("!");
    WindowInput::instance().key(static_cast<int>(eng::KeyCode::KEY_BACK), true);
    WindowInput::instance().key(static_cast<int>(eng::KeyCode::KEY_BACK), false);
    step(1);
    EXPECT_EQ(field->getText(), "wasj 1!");
    EXPECT_FALSE(field->isEditing());
    EXPECT_TRUE(heard.empty());

    // With no field focused the keys drive the controls again, and Escape is the back key.
    EXPECT_TRUE(keys.key("j", true));
    ASSERT_EQ(sent.size(), 4u);
    expectSent(sent[3], sent[3].id, Phase::BEGAN, 400, 50);
    WindowInput::instance().key(static_cast<int>(eng::KeyCode::KEY_BACK), true);
    WindowInput::instance().key(static_cast<int>(eng::KeyCode::KEY_BACK), false);
    step(1);
    EXPECT_EQ(heard, std::vector<int>{static_cast<int>(eng::KeyCode::KEY_BACK)});
    EXPECT_EQ(field->getText(), "wasj 1!");
}

}  // namespace
