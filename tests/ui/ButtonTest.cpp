/*
 * Checks what a button does around a tap: the order of listener and click sound, the click effect,
 * the notification badge, the grey look and the placeholder for missing art. The tests put a
 * button at one fixed point of a layer, inject touches there, then read the results back from the
 * audio engine's list of playing sounds and from the layer's children.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/C_SOUND_MGR.h"
#include "engine/anim/SkeletonNode.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/InputInjector.h"
#include "engine/visuals/Program.h"
#include "engine/visuals/Sprite.h"
#include "tests/ui/UiFixture.h"
#include "ui/C_Button.h"

using namespace eng;
using eng::ui::TouchEventType;

namespace {

const char* kImage = "images/white-128x128.png";  // 128 x 128
const Vec2 kAt(300, 200);

// Runs with the audio device off, so sounds are judged by the engine's list of playing files and
// not by ear. The hub layer holds the buttons and doubles as the main scene layer where a test
// needs one.
class ButtonTest : public ui_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The engine is ended first so that it starts again without a device, and the sound
        // manager is reset so nothing carries over from an earlier test.
        AudioEngine::end();
        AudioEngine::setUseDevice(false);
        C_SOUND_MGR::getInstance()->resetForTest();
        hub = Layer::create();
        scene->addChild(hub);
    }
    void TearDown() override {
        C_SOUND_MGR::getInstance()->resetForTest();
        AudioEngine::end();
        UiFixture::TearDown();
    }
    C_Button* button(C_Button* b) {
        b->setPosition(kAt);
        b->setTouchEnabled(true);
        hub->addChild(b);
        return b;
    }
    // Counts instances of the file, so a sound started twice by one tap would show as 2.
    static int playingOf(const std::string& file) {
        int n = 0;
        for (const auto& s : AudioEngine::playing()) n += s.file == file;
        return n;
    }
    // Counts every skeleton node directly under the hub; buttons are not skeleton nodes and do not
    // add to it.
    int clickEffects() const {
        int n = 0;
        for (Node* c : hub->getChildren()) n += dynamic_cast<SkeletonNode*>(c) != nullptr;
        return n;
    }
    Layer* hub = nullptr;
};

TEST_F(ButtonTest, TheScreenHearsEndedBeforeTheClickSoundPlays) {
    C_Button* b = button(C_Button::create(kImage));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getSoundName(), "sounds/button1.mp3");
    std::vector<std::string> log;
    // Logs each event's number and adds "+sound" if the click sound is already playing when the
    // listener runs.
    b->addTouchEventListener([&](Ref*, TouchEventType t) {
        log.push_back(std::to_string(static_cast<int>(t)) + (playingOf("sounds/button1.mp3") ? "+sound" : ""));
    });
    InputInjector::tap(kAt);
    // Neither entry carries "+sound", yet one sound plays after the tap, so it started after the
    // listener had heard ENDED (2).
    EXPECT_EQ(log, (std::vector<std::string>{"0", "2"}));
    EXPECT_EQ(playingOf("sounds/button1.mp3"), 1);

    // Began on the button, ended off it: cancelled, and no sound.
    InputInjector::drag(kAt, Vec2(900, 500), 4);
    EXPECT_TRUE(log.back() == "3" || log.back() == "3+sound") << log.back() << " (the first click may still sound)";
    // Time passes so the first click's sound can finish; only then does a count of 0 prove that
    // the second cancelled drag was silent.
    step(90);
    InputInjector::drag(kAt, Vec2(900, 500), 4);
    EXPECT_EQ(playingOf("sounds/button1.mp3"), 0);
}

// A sound needs both a name and the switch on. Creating from an image supplies the name, while a
// plain button stays silent until it is given one.
TEST_F(ButtonTest, SoundNameAndSwitch) {
    struct Case {
        const char* name;
        bool made, setName, soundOn;
        int sounds;
    };
    const Case cases[] = {
        {"plain create: no sound name", false, false, true, 0},
        {"plain create with a name", false, true, true, 1},
        {"image create", true, false, true, 1},
        {"image create, sound off", true, false, false, 0},
    };
    for (const Case& c : cases) {
        // Effects from the previous case may still be playing and would be counted in this one.
        C_SOUND_MGR::getInstance()->stopAllEffects();
        C_Button* b = c.made ? C_Button::create(kImage) : C_Button::create();
        ASSERT_NE(b, nullptr);
        // Without an image the button has no size of its own, and the tap needs an area to hit.
        if (!c.made) b->setContentSize(Size(100, 100));
        if (c.setName) b->setSoundName("sounds/button1.mp3");
        b->setIsSound(c.soundOn);
        button(b);
        InputInjector::tap(kAt);
        EXPECT_EQ(playingOf("sounds/button1.mp3"), c.sounds) << c.name;
        b->removeFromParent();
    }
}

// The effect appears only when a main layer is set and the position is 0. It does not depend on
// the sound switch: "hub, sound off" expects 1 effect and 0 sounds.
TEST_F(ButtonTest, ClickEffectOnlyInTheHub) {
    C_DATA_MANAGER* dm = C_DATA_MANAGER::getInstance();
    struct Case {
        const char* name;
        bool layer;
        int position;
        bool soundOn;
        int effects, sounds;
    };
    const Case cases[] = {
        {"hub", true, 0, true, 1, 1},
        {"hub, sound off", true, 0, false, 1, 0},
        {"battle", true, 3, true, 0, 1},
        {"no main layer", false, 0, true, 0, 1},
    };
    for (const Case& c : cases) {
        C_SOUND_MGR::getInstance()->stopAllEffects();
        dm->setMainSceneLayer(c.layer ? hub : nullptr);
        dm->setNowPosition(c.position);
        C_Button* b = button(C_Button::create(kImage));
        b->setIsSound(c.soundOn);
        // Tapped off centre, at (310, 195), to tell the touch point from the button's own position
        // (300, 200).
        InputInjector::tap(kAt + Vec2(10, -5));
        EXPECT_EQ(clickEffects(), c.effects) << c.name;
        EXPECT_EQ(playingOf("sounds/button1.mp3"), c.sounds) << c.name;
        if (c.effects) {
            SkeletonNode* fx = nullptr;
            for (Node* n : hub->getChildren())
                if (auto* s = dynamic_cast<SkeletonNode*>(n)) fx = s;
            EXPECT_EQ(fx->getPosition(), kAt + Vec2(10, -5));
            EXPECT_FLOAT_EQ(fx->getScale(), 0.2f);
            EXPECT_EQ(fx->getLocalZOrder(), INT_MAX);
            // Just past one second; the effect must also be gone before the next case counts from
            // zero.
            advance(1.05);
            EXPECT_EQ(clickEffects(), 0) << "it removes itself after a second";
        }
        b->removeFromParent();
    }
    // The hub belongs to this test, so the data manager must not keep pointing to it.
    dm->setMainSceneLayer(nullptr);
}

// The listener takes the button's whole parent layer out of the scene while the release is still
// being handled. The click sound comes after the listener, so it must still play once the button
// has left the scene.
TEST_F(ButtonTest, AReleaseThatClosesTheButtonsPopupIsSafe) {
    C_Button* b = button(C_Button::create(kImage));
    b->addTouchEventListener([&](Ref*, TouchEventType t) {
        if (t == TouchEventType::ENDED) hub->removeFromParent();
    });
    step(1);
    InputInjector::tap(kAt);
    EXPECT_EQ(playingOf("sounds/button1.mp3"), 1);
}

TEST_F(ButtonTest, NotificationBadge) {
    C_Button* b = button(C_Button::create(kImage));
    b->setNotifyScale(2);
    b->setNotifyPosition({5, 5});
    EXPECT_EQ(b->getNotify(), nullptr) << "no badge before the first setIsNotify";
    EXPECT_FALSE(b->getIsNotify());

    // The first call creates the badge even when it is told to hide it.
    b->setIsNotify(false);
    ASSERT_NE(b->getNotify(), nullptr);
    EXPECT_FALSE(b->getIsNotify()) << "made hidden";
    EXPECT_EQ(b->getNotify()->getPosition(), Vec2(127, 127));
    EXPECT_EQ(b->getNotify()->getLocalZOrder(), INT_MAX);
    EXPECT_EQ(b->getNotify()->getContentSize(), Size(16, 16));

    struct Step {
        bool show;
        bool expected;
    };
    // Showing twice in a row checks that a repeated call does not toggle the badge.
    for (Step s : {Step{true, true}, Step{true, true}, Step{false, false}, Step{true, true}}) {
        b->setIsNotify(s.show);
        EXPECT_EQ(b->getIsNotify(), s.expected);
    }
    Sprite* badge = b->getNotify();
    b->setIsNotify(true);
    EXPECT_EQ(b->getNotify(), badge) << "one badge only";
    // Changes now reach the existing badge at once. On the 128 x 128 button the offset gives 128 -
    // 10 = 118 and 128 + 4 = 132.
    b->setNotifyScale(0.5f);
    b->setNotifyPosition({-10, 4});
    EXPECT_FLOAT_EQ(badge->getScale(), 0.5f);
    EXPECT_EQ(badge->getPosition(), Vec2(118, 132));
}

// Grey is only a different colour program on the normal renderer, so the tap must still reach the
// listener, and switching it off brings the normal program back.
TEST_F(ButtonTest, GreyLookKeepsTheButtonTouchable) {
    C_Button* b = button(C_Button::create(kImage));
    b->setGray(true);
    ASSERT_NE(b->getRendererNormal()->getProgramState(), nullptr);
    EXPECT_EQ(b->getRendererNormal()->getProgramState()->getProgram()->getColorOp(), ColorOp::GRAY);
    int ended = 0;
    b->addTouchEventListener([&](Ref*, TouchEventType t) { ended += t == TouchEventType::ENDED; });
    InputInjector::tap(kAt);
    EXPECT_EQ(ended, 1);
    b->setGray(false);
    EXPECT_EQ(b->getRendererNormal()->getProgramState()->getProgram()->getColorOp(), ColorOp::NORMAL);

    C_Button::create()->setGray(true);  // no image: nothing to grey
}

// Covers both sources, an image file and a sprite frame name; either way the button keeps its
// default click sound.
TEST_F(ButtonTest, AnImageThatCannotBeLoadedGivesThePlaceholderButton) {
    // A screen never loses a button to missing art: it shows the labelled placeholder and works.
    for (C_Button* b : {C_Button::create("no/such/image.png"),
                        C_Button::create("frame_in_no_list.png", "", "", eng::ui::TextureResType::PLIST)}) {
        ASSERT_NE(b, nullptr);
        ASSERT_NE(b->getRendererNormal(), nullptr);
        EXPECT_TRUE(b->getRendererNormal()->isPlaceholder());
        EXPECT_EQ(b->getSoundName(), C_Button::kClickSound);
    }
    EXPECT_NE(C_Button::create("06_notification.png", "", "", eng::ui::TextureResType::PLIST), nullptr);
}

}  // namespace
