// The hub's back key after a fresh launch, through the command channel of the real executable:
// the guide's box closed by the popup command frees the key as its own close does, and after a
// closing of every popup (the hidden chat window with them) the key still closes the screen on
// top instead of asking to leave; over the chat window opened from the hub the key asks to leave
// and leaves the chat shown; a story stage left through its pause box before its first room
// started gives the hub its key back.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class LobbyBackKeyEndToEnd : public testing_support::PlayedGameTest {
protected:
    // A new player's boot road up to the hub of the first visit, where the guide's box (61) and
    // the attendance board (65) stand over the hidden chat window.
    bool launchToFirstHub() {
        std::vector<std::string> lines{"advance 10", "tap_node C_MAINLOADING/signin_button",
                                       "run_until scene Intro_Scene 5", "server wait 60", "advance 0.5",
                                       "tap_node Intro_Scene/skip_button", "run_until scene Loading_Scene 5",
                                       "run_until scene INTRO_BATTLE_SCENE 10"};
        for (const std::string& line : testing_support::leaveTutorialForHome()) lines.push_back(line);
        lines.insert(lines.end(), {"run_until scene Loading_Scene 20", "run_until scene LOBBY_SCENE_01 10"});
        for (const std::string& line : lines) {
            const Json::Value r = send(line, true);
            if (line.rfind("run_until", 0) == 0 && !r["met"].asBool()) return false;
        }
        send("advance 4");
        send("server wait 60");
        return true;
    }
    // The popup stack's values, oldest first.
    std::vector<int> popups() {
        std::vector<int> out;
        const Json::Value r = send("dump-json");
        for (const Json::Value& p : r["dump"]["sections"]["popups"]) out.push_back(p["index"].asInt());
        return out;
    }
    // Opens the shop over the hub and presses the back key once.
    void shopThenBack() {
        send("popup 25");
        send("advance 0.5");
        send("key 6");
        send("advance 0.5");
    }
};

constexpr int kChat = 149, kGuide = 61, kAttendance = 65;

TEST_F(LobbyBackKeyEndToEnd, TheGuidesBoxClosedByCommandFreesTheBackKey) {
    ASSERT_TRUE(launchToFirstHub());
    ASSERT_EQ(popups(), (std::vector<int>{kChat, kGuide, kAttendance}));
    send("popup_close");
    send("popup_close");
    ASSERT_EQ(popups(), std::vector<int>{kChat}) << "the guide's box went through its own close";
    shopThenBack();
    EXPECT_EQ(popups(), std::vector<int>{kChat}) << "the back key closed the shop";
    EXPECT_EQ(quit(), 0);
}

TEST_F(LobbyBackKeyEndToEnd, AfterEveryPopupClosedTheBackKeyStillClosesTheTopScreen) {
    ASSERT_TRUE(launchToFirstHub());
    send("popup_close all");
    ASSERT_TRUE(popups().empty());
    shopThenBack();
    EXPECT_TRUE(popups().empty()) << "the shop closed and no exit question opened";
    // With nothing open the key asks to leave, and asked again closes the question.
    send("key 6");
    send("advance 0.5");
    EXPECT_EQ(popups(), std::vector<int>{42});
    send("key 6");
    send("advance 0.5");
    EXPECT_TRUE(popups().empty());
    EXPECT_EQ(quit(), 0);
}

// The chat window opened from the hub never answers the back key: the key asks to leave over
// it, and asked again closes only the question, the chat still shown under it.
TEST_F(LobbyBackKeyEndToEnd, TheBackKeyOverTheChatWindowAsksToLeaveAndLeavesTheChatShown) {
    ASSERT_TRUE(launchToFirstHub());
    send("popup_close");
    send("popup_close");
    ASSERT_EQ(popups(), std::vector<int>{kChat});
    send("tap_node LOBBY_SCENE_01/topLayer/chatButton");
    send("advance 0.5");
    ASSERT_TRUE(send("chat")["chat"]["visible"].asBool());
    send("key 6");
    send("advance 0.5");
    EXPECT_EQ(popups(), (std::vector<int>{kChat, 42})) << "the leave box over the chat";
    EXPECT_TRUE(send("chat")["chat"]["visible"].asBool()) << "the chat stays shown under the box";
    send("key 6");
    send("advance 0.5");
    EXPECT_EQ(popups(), std::vector<int>{kChat}) << "the second key closed the leave box";
    EXPECT_TRUE(send("chat")["chat"]["visible"].asBool()) << "and left the chat shown";
    EXPECT_EQ(quit(), 0);
}

// The stage holds the back key from its start until its first room starts, about a second in: a
// player who pauses at once and goes home finds the hub's key working.
TEST_F(LobbyBackKeyEndToEnd, AStageLeftBeforeItsFirstRoomGivesTheHubItsBackKey) {
    ASSERT_TRUE(bootToHub());
    send("popup_close all");
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene TEST_SCENE 10")["met"].asBool());
    send("advance 0.2");
    EXPECT_EQ(send("stage")["stage"]["room"].asInt(), 0) << "no room has started yet";
    send("tap_node TEST_SCENE/ui_layer/pause_button");
    ASSERT_TRUE(send("run_until node TEST_SCENE/pause_popup/#1 5")["met"].asBool());
    send("tap_node TEST_SCENE/pause_popup/#1");
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    send("advance 1");
    ASSERT_TRUE(popups().empty());
    send("key 6");
    send("advance 0.5");
    EXPECT_EQ(popups(), std::vector<int>{42}) << "the back key asks to leave";
    EXPECT_EQ(quit(), 0);
}

}  // namespace
