// The chat as a player meets it, through the command channel: the start script runs both
// servers, the game signs up, opens its chat window, and talks with a second player.
#include <fcntl.h>
#include "tests/support/BuildPaths.h"
#include <gtest/gtest.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>

#include "engine/net/SIOClient.h"
#include "engine/net/SocketIO.h"
#include "tests/screens/chat/ChatFixture.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/ServerDatabase.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The report rows the game server stored, read from its database beside it.
int reportRows(const std::string& db) {
    return static_cast<int>(testing_support::serverQueryInt(db, "SELECT COUNT(*) FROM chat_report"));
}

int listeningPort(const std::string& log) {
    std::smatch m;
    return std::regex_search(log, m, std::regex("listening 127\\.0\\.0\\.1:(\\d+)")) ? std::stoi(m[1]) : 0;
}

// The game under scripts/play.sh, fed one command at a time through a FIFO.
class Game {
public:
    bool start(const testing_support::TempDir& dir, std::string& why) {
        fifo_ = dir.file("commands");
        if (mkfifo(fifo_.c_str(), 0600) != 0) return why = "mkfifo failed", false;
        // Read-write: opening never waits for the game, and the game's reads wait for our lines.
        fd_ = open(fifo_.c_str(), O_RDWR);
        if (fd_ < 0) return why = "cannot open the FIFO", false;
        write("step 1");
        setenv("THORNWICK_SERVER_DATA", dir.file("server").c_str(), 1);
        const std::string first = proc_.start(
            "/bin/bash", {testing_support::sourceDir() + "/scripts/play.sh", testing_support::binaryDir(), "--headless",
                          "--writable", dir.file("game"), "--commands", fifo_},
            testing_support::scaledLimit(std::chrono::seconds(90)));
        unsetenv("THORNWICK_SERVER_DATA");
        // The script's own notes come first; the game's first reply follows once both servers run.
        for (std::string line = first; !line.empty(); line = readLine(90 * testing_support::kBuildSlowdown))
            if (line[0] == '{') return true;
        return why = "the game did not answer", false;
    }
    ~Game() {
        if (fd_ >= 0) close(fd_);
    }
    // One command and its reply.
    Json::Value cmd(const std::string& line, int seconds = 60 * testing_support::kBuildSlowdown) {
        write(line);
        const std::string reply = readLine(seconds);
        out_ += reply;
        Json::Value v;
        Json::Reader().parse(reply, v);
        EXPECT_TRUE(v.isObject() && (v["ok"].asBool() || line == "quit")) << line << " -> " << reply;
        return v;
    }
    const std::string& output() const { return out_; }
    void waitExit() { proc_.stop(testing_support::scaledLimit(std::chrono::milliseconds(20000))); }

private:
    void write(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(fd_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    std::string readLine(int seconds) { return proc_.readLine(std::chrono::seconds(seconds)); }
    testing_support::ChildProcess proc_;
    std::string fifo_, out_;
    int fd_ = -1;
};

class ChatRoad : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        if (peer.client) peer.client->disconnect();
        eng::SocketIO::disconnectAll();
        EngineFixture::TearDown();
    }
    chat_test::Peer peer;
};

std::vector<std::string> sioEvents(const Json::Value& log, const std::string& direction, const std::string& event) {
    std::vector<std::string> out;
    for (const auto& e : log)
        if (e["direction"].asString() == direction && e["event"].asString() == event) out.push_back(e["data"].asString());
    return out;
}

// Steps the game in real time, a quarter second at a time, until `met` holds. Socket traffic
// is real, so a loaded machine only stretches the wait; the bound keeps a lost answer from
// hanging the test.
template <class Met>
bool waitUntil(Game& game, Met met, std::chrono::seconds bound = testing_support::scaledLimit(std::chrono::seconds(30))) {
    const auto end = std::chrono::steady_clock::now() + bound;
    while (!met()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        game.cmd("sio wait 0.25");
    }
    return true;
}

// True once the game's socket log holds an incoming `event` (the log is cleared with "sio clear").
bool heard(Game& game, const std::string& event) { return !sioEvents(game.cmd("sio log")["log"], "event", event).empty(); }

// Steps the game until its socket log holds an incoming `event`. The log is cleared before what
// brings the event, so an answer that came in during that very command still counts.
bool hears(Game& game, const std::string& event) {
    return waitUntil(game, [&] { return heard(game, event); });
}

TEST_F(ChatRoad, APlayerChatsBlocksUnblocksAndReportsAgainstBothServers) {
    testing_support::TempDir dir;
    Game game;
    std::string why;
    ASSERT_TRUE(game.start(dir, why)) << why << slurp(dir.file("server/server.log")) << slurp(dir.file("server/chat.log"));
    const int gamePort = listeningPort(slurp(dir.file("server/server.log")));
    const int chatPort = listeningPort(slurp(dir.file("server/chat.log")));
    ASSERT_GT(gamePort, 0);
    ASSERT_GT(chatPort, 0);

    // Boot: a fresh title signs in, and the game signs up with the game server.
    ASSERT_TRUE(game.cmd("run_until node C_MAINLOADING/language_button 60")["met"].asBool());
    game.cmd("signin ok");
    game.cmd("tap_node C_MAINLOADING/signin_button");
    game.cmd("advance 2");
    game.cmd("server wait 20");
    game.cmd("advance 2");
    ASSERT_NE(slurp(dir.file("game/user_data.json")).find("\"backup_id\""), std::string::npos);

    // The second player: an account of its own on the game server.
    Json::Value settings;
    Json::Reader().parse(slurp(dir.file("server/settings.json")), settings);
    httplib::Client http("127.0.0.1", gamePort);
    auto made = http.Post("/thornwick/user_name_first.php?",
                          "secret_key=" + settings["client_key"].asString() +
                              "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1",
                          "application/x-www-form-urlencoded");
    ASSERT_TRUE(made);
    Json::Value other;
    Json::Reader().parse(made->body, other);
    const std::string peerNum = std::to_string(other["user_num"].asInt());
    const std::string peerName = other["name"].asString();

    // The chat window as the hub keeps it: built, hidden.
    game.cmd("popup 149");
    game.cmd("chat hide");
    game.cmd("advance 4");
    ASSERT_TRUE(hears(game, "setNickName")) << game.cmd("sio log");
    Json::Value log = game.cmd("sio log")["log"];
    std::vector<std::string> order;
    for (const auto& e : log)
        if (e["direction"].asString() == "emit") order.push_back(e["event"].asString());
    EXPECT_EQ(order, (std::vector<std::string>{"setUserLevel", "setUserNum", "setUserCostumeKey", "setUserRank",
                                               "setUserDeviceId", "setNickName", "channel"}));
    EXPECT_EQ(sioEvents(log, "event", "setNickName"), (std::vector<std::string>{"setNickName ok"}));
    EXPECT_EQ(sioEvents(log, "emit", "setUserDeviceId"), (std::vector<std::string>{"<hidden>"}));

    peer.client = eng::SocketIO::connect("http://127.0.0.1:" + std::to_string(chatPort), peer);
    for (const char* ev : {"setNickName", "chatMessage", "mySaying", "channel"})
        peer.client->on(ev, [this, e = std::string(ev)](eng::SIOClient*, const std::string& d) { peer.heard.emplace_back(e, d); });
    peer.client->emit("setUserNum", peerNum);
    peer.client->emit("setUserDeviceId", other["backup_id"].asString());
    peer.client->emit("setNickName", "ClaimedName");
    peer.client->emit("channel", "1");
    ASSERT_TRUE(stepUntil([this] { return peer.count("setNickName") > 0; }));

    // A line while the window is hidden: a toast with the peer's stored name.
    game.cmd("sio clear");
    peer.client->emit("say", "hello there");
    ASSERT_TRUE(hears(game, "chatMessage"));
    Json::Value toasts = game.cmd("dump-json")["dump"]["sections"]["toasts"]["chats"];
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].asString(), "1 " + peerName + " : hello there");

    // Open the chat: it asks for channel 1 again and gets the buffer with the peer's line once.
    game.cmd("sio clear");
    game.cmd("chat show");
    ASSERT_TRUE(hears(game, "chatMessageBuffer"));
    EXPECT_EQ(sioEvents(game.cmd("sio log")["log"], "emit", "switch_channel"), (std::vector<std::string>{"1"}));
    Json::Value chat = game.cmd("chat")["chat"];
    ASSERT_EQ(chat["lines"].size(), 1u) << chat;
    EXPECT_EQ(chat["lines"][0]["user_name"].asString(), peerName);

    // Write a line: the peer hears it under the player's stored name.
    game.cmd("tap_node PopupChatting/chat_frame/chat_edit");
    game.cmd("text 가");
    game.cmd("return");
    ASSERT_TRUE(stepUntil([this] { return peer.count("chatMessage") > 0; }));
    Json::Value heard;
    Json::Reader().parse(peer.data("chatMessage")[0], heard);
    EXPECT_EQ(heard["user_saying"].asString(), "가");
    const std::string myName = heard["user_name"].asString();
    EXPECT_NE(myName, "ClaimedName");
    // One letter is not a line: nothing goes, it stays in the box.
    game.cmd("sio clear");
    game.cmd("tap_node PopupChatting/chat_frame/chat_edit");
    game.cmd("text a");
    game.cmd("return");
    EXPECT_TRUE(sioEvents(game.cmd("sio log")["log"], "emit", "say").empty());
    EXPECT_EQ(game.cmd("chat")["chat"]["edit_text"].asString(), "a");
    game.cmd("tap_node PopupChatting/chat_frame/chat_edit");
    game.cmd("backspace");
    // Two lines within a second: the server takes one.
    game.cmd("sio wait 1.2");
    game.cmd("sio clear");
    for (const char* line : {"first one", "second one"}) {
        game.cmd("tap_node PopupChatting/chat_frame/chat_edit");
        game.cmd(std::string("text ") + line);
        game.cmd("return");
    }
    // The answer to the first, then long enough for a second answer to show if there were one.
    ASSERT_TRUE(hears(game, "mySaying"));
    game.cmd("sio wait 1.5");
    log = game.cmd("sio log")["log"];
    EXPECT_EQ(sioEvents(log, "emit", "say").size(), 2u);
    EXPECT_EQ(sioEvents(log, "event", "mySaying").size(), 1u);

    // Another channel: the old lines go when the server confirms it.
    game.cmd("sio clear");
    game.cmd("tap_node PopupChatting/chat_frame/chat_channel");
    game.cmd("tap_node PopupChatting/PopupChattingChannelList/chat_list_box/chat_list_page/chat_list_rows/chat_channel_2");
    ASSERT_TRUE(hears(game, "chatMessageBuffer"));
    chat = game.cmd("chat")["chat"];
    EXPECT_EQ(chat["channel_label"].asString(), "CN:English");
    EXPECT_EQ(chat["entered_channel"].asInt(), 2);
    EXPECT_EQ(chat["lines"].size(), 0u);

    // Back on All, block the peer from its line.
    game.cmd("sio clear");
    game.cmd("tap_node PopupChatting/chat_frame/chat_channel");
    game.cmd("tap_node PopupChatting/PopupChattingChannelList/chat_list_box/chat_list_page/chat_list_rows/chat_channel_1");
    ASSERT_TRUE(hears(game, "chatMessageBuffer"));
    chat = game.cmd("chat")["chat"];
    ASSERT_GE(chat["lines"].size(), 1u);
    ASSERT_EQ(chat["lines"][0]["user_name"].asString(), peerName) << chat;
    game.cmd("screenshot " + dir.file("chat-window.png"));
    const std::string line0 = "PopupChatting/chat_frame/chat_line_box/chat_lines/chat_line_rows/C_Chatting_Slot/chat_line_bar/";
    game.cmd("sio clear");
    game.cmd("tap_node " + line0 + "chat_line_settings");
    game.cmd("tap_node " + line0 + "chat_line_block");
    ASSERT_TRUE(hears(game, "chatMessageBuffer"));
    game.cmd("advance 0.5");
    std::string save = slurp(dir.file("game/user_data.json"));
    EXPECT_NE(save.find(peerName), std::string::npos) << "the block list is saved";
    const Json::Value shown = game.cmd("chat")["chat"]["lines"];
    ASSERT_TRUE(shown.isArray());
    for (const auto& l : shown) EXPECT_NE(l["user_name"].asString(), peerName);
    // Its next line adds nothing and, hidden, raises no toast.
    game.cmd("chat hide");
    stepFor(1.1);
    peer.client->emit("say", "can you hear me");
    stepFor(0.5);
    game.cmd("sio wait 2 chatMessage");
    EXPECT_EQ(game.cmd("dump-json")["dump"]["sections"]["toasts"]["chats"].size(), 0u);
    const Json::Value shownHidden = game.cmd("chat")["chat"]["lines"];
    ASSERT_TRUE(shownHidden.isArray());
    for (const auto& l : shownHidden) EXPECT_NE(l["user_name"].asString(), peerName);

    // Unblock from the block list.
    game.cmd("chat show");
    game.cmd("tap_node PopupChatting/chat_frame/chat_block_list");
    game.cmd("screenshot " + dir.file("block-list.png"));
    game.cmd("tap_node PopupChatting/PopupChattingBlockList/chat_list_box/chat_list_page/chat_list_rows/C_Chatting_Block_Slot/chat_block_bar/chat_unblock");
    save = slurp(dir.file("game/user_data.json"));
    EXPECT_EQ(save.find(peerName), std::string::npos) << "the saved block list is empty";
    game.cmd("tap_node PopupChatting/PopupChattingBlockList/chat_list_close");

    // Report the peer's line: one report row on the game server.
    stepFor(1.1);
    game.cmd("sio clear");
    peer.client->emit("say", "report me");
    ASSERT_TRUE(hears(game, "chatMessage"));
    game.cmd("tap_node PopupChatting/chat_frame/chat_channel");
    game.cmd("screenshot " + dir.file("channel-list.png"));
    game.cmd("tap_node PopupChatting/PopupChattingChannelList/chat_list_close");
    chat = game.cmd("chat")["chat"];
    // The report goes for the peer's newest line, found by its line number.
    std::string peerLine;
    for (const auto& l : chat["lines"])
        if (l["user_name"].asString() == peerName) peerLine = l["index"].asString();
    ASSERT_FALSE(peerLine.empty()) << chat;
    const std::string reported = "PopupChatting/chat_frame/chat_line_box/chat_lines/chat_line_rows/#" + peerLine + "/chat_line_bar/";
    game.cmd("tap_node " + reported + "chat_line_settings");
    game.cmd("tap_node " + reported + "chat_line_report");
    game.cmd("server wait 60");
    EXPECT_EQ(reportRows(dir.file("server/game.sqlite3")), 1);

    game.cmd("chat hide");
    stepFor(1.1);
    game.cmd("sio clear");
    peer.client->emit("say", "toast again");
    ASSERT_TRUE(hears(game, "chatMessage"));
    game.cmd("screenshot " + dir.file("toast.png"));

    game.cmd("quit");
    game.waitExit();
    // Both servers went with the game.
    httplib::Client after("127.0.0.1", gamePort);
    after.set_connection_timeout(1, 0);
    EXPECT_FALSE(after.Post("/thornwick/test2.php", "", "text/plain"));
    httplib::Client chatAfter("127.0.0.1", chatPort);
    chatAfter.set_connection_timeout(1, 0);
    EXPECT_FALSE(chatAfter.Get("/"));

    // The backup id is in no output and no log.
    Json::Value saved;
    Json::Reader().parse(save, saved);
    const std::string backupId = saved["backup_id"].asString();
    ASSERT_FALSE(backupId.empty()) << save.substr(0, 300);
    for (const std::string& text : {game.output(), slurp(dir.file("server/server.log")), slurp(dir.file("server/chat.log"))})
        EXPECT_EQ(text.find(backupId), std::string::npos);

    for (const char* shot : {"chat-window.png", "block-list.png", "channel-list.png", "toast.png"}) {
        EXPECT_GT(slurp(dir.file(shot)).size(), 1000u) << shot;
        if (const char* keep = std::getenv("THORNWICK_CHAT_SHOTS"))
            std::ofstream(std::string(keep) + "/" + shot, std::ios::binary) << slurp(dir.file(shot));
    }
}

TEST_F(ChatRoad, TheHubsChatButtonOpensTheWindowItBuiltAndALineGoesOut) {
    testing_support::TempDir dir;
    Game game;
    std::string why;
    ASSERT_TRUE(game.start(dir, why)) << why;
    // The boot road of a new player into the hub; the first day's attendance board is closed.
    game.cmd("advance 10");
    game.cmd("tap_node C_MAINLOADING/signin_button");
    EXPECT_TRUE(game.cmd("run_until scene Intro_Scene 5")["met"].asBool());
    game.cmd("server wait 60");
    game.cmd("advance 0.5");
    game.cmd("tap_node Intro_Scene/skip_button");
    for (const char* scene : {"Loading_Scene 5", "INTRO_BATTLE_SCENE 10"})
        EXPECT_TRUE(game.cmd(std::string("run_until scene ") + scene)["met"].asBool()) << scene;
    for (const std::string& line : testing_support::leaveTutorialForHome()) game.cmd(line);
    for (const char* scene : {"Loading_Scene 20", "LOBBY_SCENE_01 10"})
        EXPECT_TRUE(game.cmd(std::string("run_until scene ") + scene)["met"].asBool()) << scene;
    game.cmd("advance 4");
    game.cmd("server wait 60");
    game.cmd("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
    // The guide's seven lines of a first visit, each tapped once it is written out.
    for (int i = 0; i < 7; ++i) {
        game.cmd("tap 240 200");
        game.cmd("advance 2");
    }
    // The hub built the window hidden; it identified itself 3 s later (the answer may be in
    // already, so the window's own state is what is waited for).
    Json::Value chat;
    waitUntil(game, [&] { return (chat = game.cmd("chat")["chat"])["input"].asBool(); });
    EXPECT_FALSE(chat["visible"].asBool());
    EXPECT_TRUE(chat["input"].asBool());

    // The answers may come in while the tap is still being handled, so the log since the clear
    // is what is waited on, not only what arrives during the wait.
    game.cmd("sio clear");
    game.cmd("tap_node LOBBY_SCENE_01/topLayer/chatButton");
    ASSERT_TRUE(waitUntil(game, [&] { return heard(game, "chatMessageBuffer"); }));
    EXPECT_EQ(sioEvents(game.cmd("sio log")["log"], "emit", "switch_channel"), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(game.cmd("chat")["chat"]["visible"].asBool());

    game.cmd("sio clear");
    game.cmd("tap_node LOBBY_SCENE_01/PopupChatting/chat_frame/chat_edit");
    game.cmd("text hello hub");
    game.cmd("return");
    ASSERT_TRUE(waitUntil(game, [&] { return heard(game, "mySaying"); }));
    chat = game.cmd("chat")["chat"];
    ASSERT_EQ(chat["lines"].size(), 1u);
    EXPECT_NE(chat["lines"][0]["text"].asString().find("hello hub"), std::string::npos);
    EXPECT_FALSE(chat["lines"][0]["settings"].asBool()) << "the player's own line";

    // The send button sends what is typed as Enter does (the server takes one line a second of
    // its own clock, so the frames run in real time for a while first).
    game.cmd("sio wait 1.2");
    game.cmd("sio clear");
    game.cmd("tap_node LOBBY_SCENE_01/PopupChatting/chat_frame/chat_edit");
    game.cmd("text sent by the button");
    EXPECT_EQ(game.cmd("chat")["chat"]["edit_text"].asString(), "sent by the button");
    game.cmd("tap_node LOBBY_SCENE_01/PopupChatting/chat_frame/chat_send");
    EXPECT_EQ(sioEvents(game.cmd("sio log")["log"], "emit", "say"), (std::vector<std::string>{"sent by the button"}));
    ASSERT_TRUE(waitUntil(game, [&] { return heard(game, "mySaying"); }));
    chat = game.cmd("chat")["chat"];
    ASSERT_EQ(chat["lines"].size(), 2u);
    EXPECT_NE(chat["lines"][1]["text"].asString().find("sent by the button"), std::string::npos)
        << Json::FastWriter().write(chat["lines"]);
    EXPECT_EQ(chat["edit_text"].asString(), "") << "the box is empty";

    game.cmd("tap_node LOBBY_SCENE_01/PopupChatting/chat_frame/chat_close");
    EXPECT_FALSE(game.cmd("chat")["chat"]["visible"].asBool());
    EXPECT_TRUE(game.cmd("chat")["chat"]["connected"].asBool()) << "hiding keeps the connection";
    game.cmd("quit");
    game.waitExit();
}

}  // namespace
