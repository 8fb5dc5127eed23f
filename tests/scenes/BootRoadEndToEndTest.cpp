// The boot road as a new player and then a returning player meet it, through the command channel
// of the real executable and the local game server the start script runs: title, intro, loading,
// tutorial battle, loading, hub; the exit question; a second start straight into the hub. A guest
// takes the same road to a stage on an account of its own; the tutorial's boxes show their text.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/visuals/ImageCodec.h"

#include "tests/support/CommandSession.h"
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
    testing_support::Script road;
    road.add("advance 10");  // the ready title
    road.add("tap_node C_MAINLOADING/signin_button");
    const int atIntro = road.add("run_until scene Intro_Scene 5");
    road.add("server wait 60");  // the first-login reply
    road.add("advance 0.5");     // the intro starts again
    const int account = road.add("dump-json");
    road.add("tap_node Intro_Scene/skip_button");
    std::vector<int> reached{atIntro, road.add("run_until scene Loading_Scene 5"),
                             road.add("run_until scene INTRO_BATTLE_SCENE 10")};
    for (const std::string& line : testing_support::leaveTutorialForHome()) road.add(line);
    reached.push_back(road.add("run_until scene Loading_Scene 20"));  // the tutorial ends
    reached.push_back(road.add("run_until scene LOBBY_SCENE_01 10"));
    road.add("advance 1");
    const int hubAtOne = road.add("dump-json");
    // The hub's first seconds as every new player meets them: the start-up requests answered
    // (their loading boxes would take the back key), the first day's attendance board closed and
    // the guide's seven lines tapped through.
    road.add("advance 4");
    road.add("server wait 60");
    road.add("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
    for (int i = 0; i < 7; ++i) {
        road.add("tap 240 200");
        road.add("advance 2");
    }
    road.add("advance 1");
    road.add("server wait 60");
    road.add("key 6");
    const int asked = road.add("dump-json");
    const int leave = road.add("tap_node LOBBY_SCENE_01/exit_popup/#2000");
    const int ended = road.add("advance 5");  // the upload's answer ends it
    road.add("dump");                         // never read: the game has ended
    const GameRun first = play(dir, road.text());
    const auto& r = first.replies;
    const size_t all = road.lines.size();
    ASSERT_GE(r.size(), all) << first.err.substr(0, 4000);
    for (size_t i = 0; i + 1 < all; ++i) EXPECT_TRUE(r[i]["ok"].asBool()) << i << " " << Json::FastWriter().write(r[i]);
    for (int i : reached) EXPECT_TRUE(r[i]["met"].asBool()) << i;

    const Json::Value& saved0 = r[account]["dump"]["sections"]["save"]["values"];
    EXPECT_FALSE(saved0["user_name"].asString().empty()) << Json::FastWriter().write(saved0);
    EXPECT_TRUE(saved0["is_name"].asBool());
    EXPECT_GT(saved0["user_number"].asInt(), 0);
    EXPECT_EQ(r[account]["dump"]["stack_layers"][0].asString(), "Intro_Scene");

    const Json::Value& hub = r[hubAtOne]["dump"];
    EXPECT_EQ(hub["stack_layers"][0].asString(), "LOBBY_SCENE_01");
    for (const char* path : {"LOBBY_SCENE_01/topLayer", "LOBBY_SCENE_01/topLayer/energy_box",
                             "LOBBY_SCENE_01/bottomLayer/adventureButton", "LOBBY_SCENE_01/bottomLayer/shopButton"})
        EXPECT_NE(node(hub, path), nullptr) << path;
    const Json::Value& saved = hub["sections"]["save"]["values"];
    EXPECT_TRUE(saved["is_intro_tutorial"].asBool());
    EXPECT_EQ(saved["now_game_position"].asInt(), 0);
    EXPECT_EQ(saved["quest_tutorial_achieve_num"].asInt(), 8);

    bool exitBox = false;
    for (const Json::Value& p : r[asked]["dump"]["sections"]["popups"]) exitBox |= p["class"].asString() == "PopupOk";
    EXPECT_TRUE(exitBox);

    EXPECT_TRUE(r.back().isMember("exit")) << Json::FastWriter().write(r.back());
    EXPECT_EQ(r.back()["exit"].asInt(), 0);
    EXPECT_EQ(r.size(), all) << "nothing runs after the exit";
    EXPECT_LT(r[ended]["frame"].asInt() - r[leave]["frame"].asInt(), 5 * 60) << "the answer came before the wait ran out";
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

// The first part of a new player's road: the ready title, then `control` (sign-in or guest), the
// intro restarted by the first-login reply and skipped, the loading scene and the tutorial battle.
// The indices of the run_until lines.
std::vector<int> addRoadToTheTutorial(testing_support::Script& s, const std::string& control) {
    s.add("advance 10");
    s.add("tap_node C_MAINLOADING/" + control);
    std::vector<int> reached{s.add("run_until scene Intro_Scene 5")};
    s.add("server wait 10");
    s.add("advance 0.5");
    s.add("tap_node Intro_Scene/skip_button");
    reached.push_back(s.add("run_until scene Loading_Scene 5"));
    reached.push_back(s.add("run_until scene INTRO_BATTLE_SCENE 10"));
    return reached;
}

bool popupClassOpen(const Json::Value& dumpReply, const std::string& cls) {
    for (const Json::Value& p : dumpReply["dump"]["sections"]["popups"])
        if (p["class"].asString() == cls) return true;
    return false;
}

TEST(BootRoadEndToEnd, AGuestPlaysOnAnAccountOfItsOwnFromTheTitleToAStage) {
    testing_support::TempDir dir;
    testing_support::Script s;
    std::vector<int> reached = addRoadToTheTutorial(s, "guest_button");
    const int intro = s.add("dump-json");
    for (const std::string& line : testing_support::leaveTutorialForHome()) s.add(line);
    for (const char* scene : {"Loading_Scene 20", "LOBBY_SCENE_01 10"})
        reached.push_back(s.add(std::string("run_until scene ") + scene));
    // The hub's first minutes: its start-up requests, then a progress sync and a backup-id check,
    // the two that check the account's identity.
    s.add("advance 4");
    s.add("server wait 5");
    s.add("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
    for (int i = 0; i < 7; ++i) {
        s.add("tap 240 200");
        s.add("advance 2");
    }
    s.add("server send sync");
    s.add("server send backup_check");
    s.add("server wait 5");
    const int server = s.add("server");
    const int hub = s.add("dump-json");
    s.add("stage_enter 1 1 0");
    reached.push_back(s.add("run_until scene TEST_SCENE 10"));
    s.add("advance 2");
    const int stage = s.add("stage");
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_TRUE(testing_support::expectRunOk(run, s, reached));
    const auto& r = run.replies;

    const Json::Value& account = r[intro]["dump"]["sections"]["save"]["values"];
    EXPECT_GT(account["user_number"].asInt(), 0) << "the guest has an account on the server";
    EXPECT_TRUE(account["is_name"].asBool());
    EXPECT_FALSE(account["user_name"].asString().empty());

    EXPECT_EQ(r[server]["server"]["block_type"].asInt(), 0) << testing_support::CommandSession::text(r[server]);
    for (const Json::Value& n : r[server]["server"]["notices"])
        EXPECT_FALSE(n["kind"].asString() == "popup" && n["value"].asInt() == 70) << "no block box";
    EXPECT_FALSE(popupClassOpen(r[hub], "PopupBlock"));
    EXPECT_EQ(r[hub]["dump"]["stack_layers"][0].asString(), "LOBBY_SCENE_01");

    EXPECT_EQ(r[stage]["stage"]["stage_type"].asInt(), 1) << testing_support::CommandSession::text(r[stage]);
    EXPECT_EQ(r[stage]["stage"]["stage"].asInt(), 1);
    EXPECT_FALSE(r[stage]["stage"]["hero"].isNull());
    EXPECT_EQ(run.err.find("This account is in use on another device"), std::string::npos);
    EXPECT_TRUE(saveFile(dir)["is_guest"].asBool());
    EXPECT_EQ(saveFile(dir)["user_number"].asInt(), account["user_number"].asInt());
}

// Pixels of a screenshot inside a dump's world bounds [x, y, w, h] (design points, origin at
// the bottom left, the 480 x 270 design frame drawn over the whole picture).
struct Ink {
    double white = 0;   // share of pure white pixels
    double letter = 0;  // of light neutral ones (the letters; the bubble behind them is coloured)
    double dark = 0;    // of near black ones (the letters' outline)
};

Ink inkWithin(const eng::DecodedImage& img, const Json::Value& bounds) {
    const double sx = img.width / 480.0, sy = img.height / 270.0;
    const int x0 = std::max(0, static_cast<int>(bounds[0].asDouble() * sx));
    const int x1 = std::min(img.width, static_cast<int>((bounds[0].asDouble() + bounds[2].asDouble()) * sx));
    const int y0 = std::max(0, static_cast<int>((270 - bounds[1].asDouble() - bounds[3].asDouble()) * sy));
    const int y1 = std::min(img.height, static_cast<int>((270 - bounds[1].asDouble()) * sy));
    Ink ink;
    long all = 0, white = 0, letter = 0, dark = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            const int lo = std::min({p[0], p[1], p[2]}), hi = std::max({p[0], p[1], p[2]});
            ++all;
            if (lo == 255) ++white;
            if (lo > 110 && hi - lo < 30) ++letter;
            if (hi < 60) ++dark;
        }
    if (all) ink = {static_cast<double>(white) / all, static_cast<double>(letter) / all, static_cast<double>(dark) / all};
    return ink;
}

TEST(BootRoadEndToEnd, EachTutorialBoxShowsItsTextOverTheBattle) {
    testing_support::TempDir dir;
    testing_support::Script s;
    const std::vector<int> reached = addRoadToTheTutorial(s, "signin_button");
    s.add("advance 9.5");
    std::vector<int> dumps;
    for (int box = 1; box <= 4; ++box) {
        s.add("advance 0.6");  // the dim layer has faded in
        dumps.push_back(s.add("dump-json"));
        s.add("screenshot " + dir.file("box_" + std::to_string(box) + ".png"));
        s.add("tap_node INTRO_BATTLE_SCENE/joystick_layer/tutorial_next_button");
    }
    s.add("quit");
    const testing_support::GameRun run = testing_support::playScript(dir, s, "--seed 7");
    ASSERT_TRUE(testing_support::expectRunOk(run, s, reached));
    for (int box = 1; box <= 4; ++box) {
        SCOPED_TRACE("box " + std::to_string(box));
        const Json::Value& dump = run.replies[dumps[box - 1]];
        EXPECT_EQ(dump["dump"]["sections"]["stage"]["tutorial_box"].asInt(), box);
        const Json::Value* label = testing_support::findNamed(dump["dump"]["scene"], "tutorial_text");
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE((*label)["extra"]["text"].asString().empty());
        std::ifstream in(dir.file("box_" + std::to_string(box) + ".png"), std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const eng::DecodedImage img = eng::ImageCodec::decode(bytes.data(), bytes.size());
        ASSERT_TRUE(img.ok());
        // The battle shows through the dim layer: the screen is not covered in white.
        Json::Value frame(Json::arrayValue);
        for (double v : {0.0, 0.0, 480.0, 270.0}) frame.append(v);
        EXPECT_LT(inkWithin(img, frame).white, 0.25);
        // The text: light letters with their dark outline inside the label's bounds, not white.
        const Ink text = inkWithin(img, (*label)["bounds"]);
        EXPECT_LT(text.white, 0.3) << text.white;
        EXPECT_GT(text.letter, 0.05) << text.letter;
        EXPECT_LT(text.letter, 0.5) << text.letter << ": the white letters stand on a dark bubble, not on a light one";
        EXPECT_GT(text.dark, 0.05) << text.dark;
    }
}

}  // namespace
