// Escape in the window is the back key: the window's key events, as SDL hands them over, do on
// every screen what the command channel's `key back` does there, whether the key comes up a
// frame later or within the same frame. A text field with the focus takes the first Escape.
#include <gtest/gtest.h>
#include <json/json.h>

#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/Harness.h"
#include "engine/harness/SceneDump.h"
#include "engine/input/InputCommands.h"
#include "engine/input/TextInputTarget.h"
#include "engine/render/WindowEvents.h"
#include "engine/render/WindowInput.h"
#include "scenes/battle/BOSS_WEEK_SCENE.h"
#include "scenes/battle/C_AUTO_BATTLE_SCENE.h"
#include "scenes/battle/TEST_SCENE.h"
#include "scenes/lobby/LOBBY_SCENE_01.h"
#include "scenes/town/LOBBY_SCENE.h"
#include "state/C_DATA_MANAGER.h"
#include "ui/C_Button.h"
#include "tests/scenes/StageFixture.h"
#include "ui/C_POPUP_MGR.h"

namespace scenes_test {
namespace {

class WindowBackKeyTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        saved_ = eng::WindowInput::instance();
        eng::installInputCommands(eng::Harness::instance());  // `key back`, and the window's keys
    }
    void TearDown() override {
        eng::WindowInput::instance() = saved_;
        StageFixture::TearDown();
    }

    // The window's Escape going down, then up, as SDL reports the key; `frames` run in between.
    void escape(int framesBetween) {
        eng::WindowEvents window(nullptr, nullptr);
        SDL_Event e{};
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        e.type = SDL_KEYDOWN;
        window.forward(e);
        step(framesBetween);
        e.type = SDL_KEYUP;
        window.forward(e);
        step(2);
    }
    void keyBack() {
        Json::Value reply;
        Json::Reader().parse(eng::CommandChannel::instance().execute("key back"), reply);
        ASSERT_TRUE(reply["ok"].asBool()) << reply.toStyledString();
        step(1);
    }

    // A fresh hub whose first-day boxes have come and gone: only its kept chat window is open.
    void freshHub() {
        eng::Director* director = eng::Director::getInstance();
        if (director->getSceneStack().size() > 1) {
            director->popToRootScene();
            step(1);
        }
        C_POPUP_MGR::getInstance()->deleteAll();
        lobby = nullptr;
        quietHub();
    }
    // A tap on one of the hub's buttons, or on the node at a dump path.
    void tap(const std::string& what) {
        eng::Node* n = nullptr;
        if (what.find('/') == std::string::npos) n = button(what);
        else n = eng::SceneDump::findNode(what);
        ASSERT_NE(n, nullptr) << what;
        tapNode(n);
        advance(0.5);
    }

    // What the player sees of the key's work: the popups open (by value) and, in a fight, whether
    // it is paused.
    std::string shown() const {
        std::string out = "popups";
        for (Custom_Pop* p : C_POPUP_MGR::getInstance()->getPopupList()) out += " " + std::to_string(p->getPopIndex());
        eng::Node* layer = runningLayer();
        if (auto* fight = dynamic_cast<C_AUTO_BATTLE_SCENE*>(layer)) out += fight->isPaused() ? ", fight paused" : ", fight on";
        if (auto* story = dynamic_cast<TEST_SCENE*>(layer)) out += story->isPaused() ? ", stage paused" : ", stage on";
        return out;
    }

private:
    eng::WindowInput saved_;
};

TEST_F(WindowBackKeyTest, EscapeDoesWhatKeyBackDoesOnEveryScreen) {
    constexpr int kChat = C_POPUP_MGR::POPUP_CHATTING, kLeave = C_POPUP_MGR::POPUP_OK;
    auto popups = [](std::vector<int> values) {
        std::string out = "popups";
        for (int v : values) out += " " + std::to_string(v);
        return out;
    };
    struct Case {
        const char* screen;
        std::function<void()> open;
        std::string after;  // what shows once the key has done its work
    };
    const Case cases[] = {
        {"the hub with only its chat", [] {}, popups({kChat, kLeave})},
        {"the leave box", [this] { keyBack(); }, popups({kChat})},
        {"the equipment screen", [this] { tap("inventoryButton"); }, popups({kChat})},
        {"the character screen", [this] { tap("characterButton"); }, popups({kChat})},
        {"the rune screen", [this] { tap("runeButton"); }, popups({kChat})},
        {"the world map", [this] { tap("adventureButton"); }, popups({kChat})},
        {"the walkable town's equipment screen",
         [this] {
             eng::Director::getInstance()->pushScene(LOBBY_SCENE::scene());
             step(1);
             settle();
             advance(3);
             tap("LOBBY_SCENE/quick_layer/quick_bar/open_button");
             tap("LOBBY_SCENE/quick_layer/quick_menu/entry_3");
         },
         popups({kChat})},
        {"a story stage once its first room runs",
         [this] {
             enterStage();
             reachRoom1();
         },
         popups({kChat, kLeave}) + ", stage paused"},
        {"a week boss fight once its boss is in",
         [this] {
             dm->setBossWeekNum(2);
             dm->setBossWeekDifficulty(2, 3);
             eng::Director::getInstance()->pushScene(BOSS_WEEK_SCENE::scene());
             step(1);
             advance(3.5);
         },
         popups({kChat, kLeave}) + ", fight paused"},
    };
    struct Road {
        const char* name;
        std::function<void()> press;
    };
    const Road roads[] = {
        {"key back", [this] { keyBack(); }},
        {"Escape, up a frame later", [this] { escape(1); }},
        {"Escape, up within the frame", [this] { escape(0); }},
    };
    for (const Case& c : cases)
        for (const Road& r : roads) {
            SCOPED_TRACE(std::string(c.screen) + ", " + r.name);
            freshHub();
            c.open();
            if (HasFatalFailure()) return;
            ASSERT_NE(shown(), c.after) << "the screen is open";
            r.press();
            EXPECT_EQ(shown(), c.after);
        }
}

// The name box opens with its field taking the typing: the first Escape puts the field away, as
// the phone's back key first puts its keyboard away, and the next one closes the box.
TEST_F(WindowBackKeyTest, AFieldWithTheFocusTakesTheFirstEscape) {
    freshHub();
    tap("nameChangeBox");
    ASSERT_NE(eng::TextInputTarget::focused(), nullptr) << "the name field takes the typing";
    const size_t open = C_POPUP_MGR::getInstance()->getPopupList().size();
    escape(1);
    EXPECT_EQ(eng::TextInputTarget::focused(), nullptr);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupList().size(), open) << "the box stays";
    escape(1);
    EXPECT_EQ(C_POPUP_MGR::getInstance()->getPopupList().size(), open - 1) << "the box closed";
}

}  // namespace
}  // namespace scenes_test
