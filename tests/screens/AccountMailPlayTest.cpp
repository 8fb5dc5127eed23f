// The account, attendance and mail screens played through the command channel against the local
// server in test mode: the boot road to the hub, the day's attendance, a mail claim through the
// hub's mail button, receive-all, the nickname, a backup code moved to a fresh install, and a timed
// block counted down to its end.
#include <gtest/gtest.h>
#include <httplib.h>
#include <json/json.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

const char* kKeys[][2] = {{"client_key", "abcdefgh1234"},       {"game_setting_key", "qwert-12345"},
                          {"attendance_key", "attendkk42"},      {"arena_result_key", "arenakeyaa"},
                          {"raid_result_key", "raidkeyaaaa"},    {"tower_result_key", "towerkeyaa"}};

class AccountMailPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string overlay = serverDir.file("overlay.json");
        {
            std::ofstream out(overlay);
            out << "{";
            for (size_t i = 0; i < std::size(kKeys); ++i) out << (i ? "," : "") << "\"" << kKeys[i][0] << "\":\"" << kKeys[i][1] << "\"";
            out << "}";
        }
        const std::string line = server.start(testing_support::serverExecutable(),
                                              {"--data", serverDir.file("data"), "--port", "0", "--test-mode", "--settings", overlay});
        server.closeOutput();
        std::smatch m;
        ASSERT_TRUE(std::regex_search(line, m, std::regex("listening 127\\.0\\.0\\.1:(\\d+)"))) << line;
        port = std::stoi(m[1]);
    }

    // One run of the game on `folder` with the script; its replies.
    std::vector<Json::Value> play(const std::string& folder, const std::string& script) {
        std::filesystem::create_directories(dir.file(folder));
        std::ofstream(dir.file("cmds.txt")) << script << "quit\n";
        std::string env;
        for (const auto& k : kKeys) {
            std::string upper = k[0];
            for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            env += "THORNWICK_SETTING_" + upper + "=" + k[1] + " ";
        }
        env += "THORNWICK_SETTING_GAME_SERVER_TEST_URL=http://127.0.0.1:" + std::to_string(port) + "/thornwick/ ";
        env += "THORNWICK_SETTING_GUILD_SERVER_TEST_URL=http://127.0.0.1:" + std::to_string(port) + "/guild/ ";
        const std::string cmd = env + testing_support::gameExecutable() + " --headless --writable " + dir.file(folder) +
                                " --resources " + std::string(THORNWICK_SOURCE_DIR) + "/data --commands " +
                                dir.file("cmds.txt") + " 2>" + dir.file(folder + ".log");
        return testing_support::jsonObjectLines(testing_support::runShell(cmd, std::chrono::seconds(120)).out);
    }
    std::string test(const std::string& route, const std::string& body) {
        httplib::Client c("127.0.0.1", port);
        auto r = c.Post(("/__test/" + route).c_str(), body, "application/x-www-form-urlencoded");
        return r ? r->body : "";
    }
    Json::Value save(const std::string& folder) {
        std::ifstream in(dir.file(folder + "/user_data.json"));
        Json::Value v;
        Json::Reader().parse(in, v);
        return v;
    }
    // The reply that holds a dump, by its position among the dumps.
    static const Json::Value& dump(const std::vector<Json::Value>& replies, int nth) {
        static const Json::Value none;
        for (const Json::Value& r : replies)
            if (r.isMember("dump") && nth-- == 0) return r["dump"];
        return none;
    }
    // The first reply that holds `member`.
    static const Json::Value& reply(const std::vector<Json::Value>& replies, const char* member) {
        static const Json::Value none;
        for (const Json::Value& r : replies)
            if (r.isMember(member) && r[member].isObject()) return r[member];
        return none;
    }
    // An amount the store holds in memory (the save file is written later for some grants).
    static double money(const Json::Value& d, const char* what) {
        return d["sections"]["progress"]["currencies"][what].asDouble();
    }
    static bool hasPopup(const Json::Value& d, int value) {
        for (const Json::Value& p : d["sections"]["popups"])
            if (p["index"].asInt() == value) return true;
        return false;
    }
    // Every node of a dump tree with this name.
    static void findNodes(const Json::Value& n, const std::string& name, std::vector<Json::Value>& out) {
        if (!n.isObject()) return;
        if (n["name"].asString() == name) out.push_back(n);
        if (n["scene"].isObject()) findNodes(n["scene"], name, out);
        for (const Json::Value& c : n["children"]) findNodes(c, name, out);
    }
    static std::vector<Json::Value> nodes(const Json::Value& d, const std::string& name) {
        std::vector<Json::Value> out;
        findNodes(d, name, out);
        return out;
    }
    static int count(const Json::Value& d, const std::string& name) { return static_cast<int>(nodes(d, name).size()); }
    static bool isPng(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        char sig[4] = {};
        in.read(sig, 4);
        return std::string(sig + 1, 3) == "PNG";
    }

    testing_support::TempDir dir, serverDir;
    testing_support::ChildProcess server;
    int port = 0;
};

TEST_F(AccountMailPlayTest, AttendanceMailNicknameBackupAndBlock) {
    // --- A new player takes the boot road to the hub; the day's attendance opens the board,
    // whose reward the server mails; the mail button collects it.
    const std::string road = "advance 10\ntap_node C_MAINLOADING/signin_button\nrun_until scene Intro_Scene 5\n"
                             "server wait 10\nadvance 0.5\ntap_node Intro_Scene/skip_button\n"
                             "run_until scene Loading_Scene 5\nrun_until scene INTRO_BATTLE_SCENE 10\n"
                             "run_until scene Loading_Scene 20\nrun_until scene LOBBY_SCENE_01 10\n";
    // The guide's seven lines of a first visit, each tapped once it is written out.
    std::string guide;
    for (int i = 0; i < 7; ++i) guide += "tap 240 200\nadvance 2\n";
    const std::string box = "LOBBY_SCENE_01/PopupPost/";
    const std::string openMail = "server send gifts\nserver wait 5\ntap_node LOBBY_SCENE_01/topLayer/mailButton\n"
                                 "advance 1\nserver wait 5\nadvance 0.5\ntap_node " + box + "tab_gift\n";
    auto r1 = play("a", road + "advance 4\nserver wait 5\nadvance 0.5\nscreenshot " + dir.file("attendance.png") +
                            "\ndump-json\ntap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button\n" +
                            guide + openMail + "screenshot " + dir.file("mailbox.png") + "\ndump-json\n"
                            "tap_node " + box + "list_layer/list_box/gift_list/ui::Layout/post_slot/row_background/row_button\n"
                            "server wait 5\nadvance 0.5\ndump-json\ntap 20 20\nadvance 0.2\ndump-json\nserver\n");
    const Json::Value& board = dump(r1, 0);
    ASSERT_TRUE(board.isObject()) << r1.size();
    EXPECT_TRUE(hasPopup(board, 65)) << "the day's attendance opened the board";
    const auto checks = nodes(board, "day_01_check");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0]["visible"].asBool());
    ASSERT_FALSE(nodes(board, "day_02_check").empty());
    EXPECT_FALSE(nodes(board, "day_02_check")[0]["visible"].asBool());
    EXPECT_EQ(save("a")["attendance_value"].asInt(), 1);
    EXPECT_EQ(save("a")["attendance_reward_value"].asInt(), 1);
    EXPECT_TRUE(isPng(dir.file("attendance.png")));

    const Json::Value& mailbox = dump(r1, 1);
    EXPECT_FALSE(hasPopup(mailbox, 65));
    EXPECT_TRUE(hasPopup(mailbox, 35));
    EXPECT_EQ(count(mailbox, "post_slot"), 1) << "the day's reward waits as one gift";
    EXPECT_TRUE(isPng(dir.file("mailbox.png")));
    const double goldBefore = money(mailbox, "gold");

    const Json::Value& claimed = dump(r1, 2);
    EXPECT_DOUBLE_EQ(money(claimed, "gold"), goldBefore + 10000);
    EXPECT_TRUE(hasPopup(claimed, 154));
    EXPECT_EQ(count(claimed, "reward_box"), 1);
    const Json::Value& closed = dump(r1, 3);
    EXPECT_FALSE(hasPopup(closed, 154));
    EXPECT_EQ(count(closed, "post_slot"), 0) << "the gift tab is empty";
    const Json::Value& summary = reply(r1, "server");
    EXPECT_FALSE(summary["mail_badge"].asBool()) << Json::FastWriter().write(summary);
    const int userNum = summary["user_number"].asInt();
    ASSERT_GT(userNum, 0);

    // --- Two diamond gifts and one of every other currency: receive-all pays them in 7 cells.
    // Then the nickname box: the first name is free.
    const std::string un = "user_num=" + std::to_string(userNum);
    for (int i = 0; i < 2; ++i) ASSERT_GT(std::atoi(test("mail", un + "&gift_type=2&gift_value=50&title=t").c_str()), 0);
    for (int kind : {1, 3, 4, 5, 11, 12}) test("mail", un + "&gift_type=" + std::to_string(kind) + "&gift_value=3&title=t");
    const std::string back = "advance 10\ntap 240 135\nrun_until scene Loading_Scene 5\nrun_until scene LOBBY_SCENE_01 10\n"
                             "advance 4\nserver wait 5\n";
    auto r2 = play("a", back + openMail + "dump-json\ntap_node " + box + "receive_all_button\nserver wait 5\n"
                        "advance 0.5\nscreenshot " + dir.file("rewards.png") + "\ndump-json\ntap 20 20\n"
                        "tap_node " + box + "close_button\ntap_node LOBBY_SCENE_01/bottomLayer/nameChangeBox\n"
                        "advance 0.5\ntext tester\nreturn\n"
                        "tap_node LOBBY_SCENE_01/PopupChangeNickName/name_box/ok_button\nserver wait 5\nadvance 0.3\n"
                        "server wait 5\ndump-json\npopup 76\nadvance 0.3\ntap_node PopupSave/save_box/code_button\n"
                        "server wait 5\nadvance 0.5\nserver wait 5\nadvance 0.5\nplatform activity\n");
    const Json::Value& before = dump(r2, 0);
    ASSERT_TRUE(before.isObject()) << r2.size();
    EXPECT_EQ(count(before, "post_slot"), 8);
    const double diaBefore = money(before, "dia");
    const Json::Value& all = dump(r2, 1);
    EXPECT_DOUBLE_EQ(money(all, "dia"), diaBefore + 100);
    EXPECT_EQ(count(all, "post_slot"), 0);
    EXPECT_TRUE(hasPopup(all, 154));
    EXPECT_TRUE(isPng(dir.file("rewards.png")));
    const Json::Value& named = dump(r2, 2);
    EXPECT_FALSE(hasPopup(named, 106)) << "the accepted name closed the box";
    EXPECT_EQ(save("a")["user_name"].asString(), "tester");
    EXPECT_TRUE(save("a")["name_insert_first"].asBool());
    EXPECT_DOUBLE_EQ(money(named, "dia"), diaBefore + 100) << "the first name is free";
    const std::string code = save("a")["backup_code"].asString();
    ASSERT_EQ(code.size(), 10u) << code;
    std::string activity;
    for (const Json::Value& r : r2)
        if (r.isMember("calls")) activity = Json::FastWriter().write(r["calls"]);
    EXPECT_NE(activity.find("setClipboardText"), std::string::npos) << activity;
    EXPECT_NE(activity.find("10 bytes"), std::string::npos);

    // --- A fresh install restores that save by its code and restarts at the title.
    auto r3 = play("b", "advance 10\ndump-json\npopup 75\nadvance 0.3\n"
                        "tap_node PopupBackup/backup_box/code_field\ntext " + code + "\nreturn\n"
                        "tap_node PopupBackup/backup_box/restore_button\nserver wait 10\nadvance 1\nserver wait 10\n"
                        "advance 3\nserver wait 10\nadvance 10\ndump-json\n");
    const Json::Value& fresh = dump(r3, 0);
    ASSERT_TRUE(fresh.isObject());
    EXPECT_EQ(count(fresh, "backup_button"), 0) << "no restore button before a name is stored";
    const Json::Value& restored = dump(r3, 1);
    ASSERT_TRUE(restored.isObject()) << r3.size();
    EXPECT_EQ(save("b")["user_name"].asString(), "tester");
    EXPECT_EQ(count(restored, "C_MAINLOADING"), 1) << "back at the title";
    EXPECT_EQ(count(restored, "backup_button"), 1);

    // --- A timed block of 3 s counts down to its end; the notice's button ends the game. The block
    // is the restored account's (the first device's backup id went with the restore).
    ASSERT_EQ(test("moderation", un + "&game_block_seconds=3"), "ok");
    auto r4 = play("b", "advance 10\nserver send sync\nserver wait 5\nserver\npopup 70\nadvance 4.2\ndump-json\n"
                        "tap_node PopupBlock/block_box/block_button\nadvance 1\n");
    EXPECT_EQ(reply(r4, "server")["block_type"].asInt(), 2);
    const Json::Value& blocked = dump(r4, 0);
    const auto message = nodes(blocked, "block_message");
    ASSERT_EQ(message.size(), 1u);
    EXPECT_EQ(message[0]["extra"]["text"].asString(), "The block has ended. Please restart the game.")
        << Json::FastWriter().write(message[0]);
    EXPECT_TRUE(r4.back().isMember("exit")) << "the game ended";
    EXPECT_TRUE(r4[r4.size() - 2].isMember("node")) << "nothing ran after the button";
}

}  // namespace
