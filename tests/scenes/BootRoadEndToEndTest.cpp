// The boot road as a new player and then a returning player meet it, through the command channel
// of the real executable and the local game server the start script runs: title, intro, loading,
// tutorial battle, loading, hub; the exit question; a second start straight into the hub.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ProcessRunner.h"

namespace {

struct GameRun {
    std::vector<Json::Value> replies;
    std::string err;
};

GameRun play(const testing_support::TempDir& dir, const std::string& script) {
    std::ofstream(dir.file("cmds.txt")) << script;
    const std::string cmd = "THORNWICK_SERVER_DATA=" + dir.file("server") + " " + testing_support::sourceDir() +
                            "/scripts/play.sh " + testing_support::binaryDir() + " --headless --writable " + dir.file("game") +
                            " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    GameRun r;
    r.replies = testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
    std::ifstream errIn(dir.file("err.log"));
    r.err.assign(std::istreambuf_iterator<char>(errIn), std::istreambuf_iterator<char>());
    return r;
}

// The node of the dump's tree at `path` ("LOBBY_SCENE_01/topLayer"), or null.
const Json::Value* node(const Json::Value& dump, const std::string& path) {
    const Json::Value* cur = &dump["scene"];
    size_t from = 0;
    while (from <= path.size()) {
        const size_t slash = path.find('/', from);
        const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
        const Json::Value* next = nullptr;
        for (const Json::Value& c : (*cur)["children"])
            if (c["name"].asString() == part || c["kind"].asString() == part) next = &c;
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    return cur;
}

Json::Value saveFile(const testing_support::TempDir& dir) {
    Json::Value root;
    std::ifstream in(dir.file("game/user_data.json"));
    Json::Reader().parse(in, root);
    return root;
}

TEST(BootRoadEndToEnd, ANewPlayerReachesTheHubAndLeavesItThenComesStraightBack) {
    testing_support::TempDir dir;
    // The tutorial battle is left at once through its pause popup (lines 9 to 17).
    ASSERT_EQ(testing_support::leaveTutorialForHome().size(), 9u);
    const GameRun first = play(dir,
                           "advance 10\n"                                   // 0 the ready title
                           "tap_node C_MAINLOADING/signin_button\n"         // 1
                           "run_until scene Intro_Scene 5\n"                // 2
                           "server wait 10\n"                               // 3 the first-login reply
                           "advance 0.5\n"                                  // 4 the intro starts again
                           "dump-json\n"                                    // 5
                           "tap_node Intro_Scene/skip_button\n"             // 6
                           "run_until scene Loading_Scene 5\n"              // 7
                           "run_until scene INTRO_BATTLE_SCENE 10\n" +     // 8
                           testing_support::leaveTutorialForHomeText() +    // 9..17
                           "run_until scene Loading_Scene 20\n"             // 18 the tutorial ends
                           "run_until scene LOBBY_SCENE_01 10\n"            // 19
                           "advance 1\n"                                    // 20
                           "dump-json\n"                                    // 21
                           "key 6\n"                                        // 22
                           "dump-json\n"                                    // 23
                           "tap_node LOBBY_SCENE_01/exit_popup/#2000\n"     // 24
                           "dump\n");                                       // never read: the game has ended
    const auto& r = first.replies;
    ASSERT_GE(r.size(), 26u) << first.err.substr(0, 4000);
    for (size_t i = 0; i < 25; ++i) EXPECT_TRUE(r[i]["ok"].asBool()) << i << " " << Json::FastWriter().write(r[i]);
    for (size_t i : {2u, 7u, 8u, 18u, 19u}) EXPECT_TRUE(r[i]["met"].asBool()) << i;

    const Json::Value& account = r[5]["dump"]["sections"]["save"]["values"];
    EXPECT_FALSE(account["user_name"].asString().empty()) << Json::FastWriter().write(account);
    EXPECT_TRUE(account["is_name"].asBool());
    EXPECT_GT(account["user_number"].asInt(), 0);
    EXPECT_EQ(r[5]["dump"]["stack_layers"][0].asString(), "Intro_Scene");

    const Json::Value& hub = r[21]["dump"];
    EXPECT_EQ(hub["stack_layers"][0].asString(), "LOBBY_SCENE_01");
    for (const char* path : {"LOBBY_SCENE_01/topLayer", "LOBBY_SCENE_01/topLayer/energy_box",
                             "LOBBY_SCENE_01/bottomLayer/adventureButton", "LOBBY_SCENE_01/bottomLayer/shopButton"})
        EXPECT_NE(node(hub, path), nullptr) << path;
    const Json::Value& saved = hub["sections"]["save"]["values"];
    EXPECT_TRUE(saved["is_intro_tutorial"].asBool());
    EXPECT_EQ(saved["now_game_position"].asInt(), 0);
    EXPECT_EQ(saved["quest_tutorial_achieve_num"].asInt(), 8);

    bool exitBox = false;
    for (const Json::Value& p : r[23]["dump"]["sections"]["popups"]) exitBox |= p["class"].asString() == "PopupOk";
    EXPECT_TRUE(exitBox);

    EXPECT_TRUE(r.back().isMember("exit")) << Json::FastWriter().write(r.back());
    EXPECT_EQ(r.back()["exit"].asInt(), 0);
    EXPECT_EQ(r.size(), 26u) << "nothing runs after the exit";
    EXPECT_TRUE(saveFile(dir)["is_intro_tutorial"].asBool());

    const GameRun second = play(dir,
                            "advance 10\n"
                            "tap 240 135\n"
                            "run_until scene Loading_Scene 5\n"
                            "run_until scene LOBBY_SCENE_01 10\n"
                            "dump-json\n"
                            "quit\n");
    const auto& s = second.replies;
    ASSERT_GE(s.size(), 5u) << second.err.substr(0, 4000);
    EXPECT_TRUE(s[2]["met"].asBool()) << "a returning player goes from the title to the loading scene";
    EXPECT_TRUE(s[3]["met"].asBool());
    EXPECT_EQ(s[4]["dump"]["stack_layers"][0].asString(), "LOBBY_SCENE_01");
    EXPECT_EQ(s.back()["exit"].asInt(), 0);
}

}  // namespace
