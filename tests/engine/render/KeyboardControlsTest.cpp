// The keyboard on the on-screen controls: direction keys hold and push a touch on the stick,
// a bound key holds a touch on its button, and nothing touches a control that does not show.
#include "engine/render/KeyboardControls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/WindowInput.h"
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
        saved_ = WindowInput::instance().touch;
        WindowInput::instance().touch = [this](int id, Phase p, const eng::Vec2& at) { sent.push_back({id, p, at.x, at.y}); };
        eng::Scene* scene = runScene();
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
        WindowInput::instance().touch = saved_;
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
    eng::Node* stick = nullptr;
    eng::Node* attack = nullptr;

private:
    std::function<void(int, Phase, const eng::Vec2&)> saved_;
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

}  // namespace
