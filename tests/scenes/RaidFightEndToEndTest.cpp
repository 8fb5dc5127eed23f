// Two players on one shared raid boss through the real game and its local server, seeded with a
// raid boss of 2,000,000 HP, a weak world boss and five bots on the raid's board (900..100): the
// first player's fight climbs the board, falls, is paid by its damage and reports it; the second
// finds the boss lowered by that damage and the first player on the board, passes it, and its
// report lowers the boss again; then the world boss falls to the second player and, defeated,
// is not offered again; last, a third player of level 98 in its kit fells what is left of the raid's
// boss, and the server keeps its report.
#include <gtest/gtest.h>
#include <json/json.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

class RaidFightEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSeed() const override {
        return testing_support::sourceDir() + "/tests/fixtures/raid_board_seed.json";
    }
    // The fights run on the headless game's quick clock: the server takes their reports as they come,
    // and from the low-levelled players A and B too.
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings(true) + "}"; }
    // Player A plays in the fixture's folder; players B and C start afresh on the same server folder.
    void playAsAnotherPlayer(const std::string& folder) {
        quit();
        startGame(dir.file(folder), serverFolder(), serverSeed(), kGameSeed);
    }
    Json::Value state() { return send("fight state")["fight"]; }
    // The dump as text, read from a file (the reply line stays short).
    std::string dumpText() {
        send("dump-json " + dir.file("dump.json"));
        std::ifstream in(dir.file("dump.json"));
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // The English text of a key, as the data set's text sources give it.
    static std::string text(const std::string& key) {
        const std::string t = testing_support::dataText(key);
        if (t.empty()) ADD_FAILURE() << "no text for " << key;
        return t.empty() ? key : t;
    }
    // The running scene's tree from the dump.
    Json::Value sceneTree() {
        Json::Value root;
        std::istringstream in(dumpText());
        EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &root, nullptr));
        return root["scene"];
    }
    // The board's rows that stand over one of the fight's panels or outside the window.
    static std::vector<std::string> misplacedRows(const Json::Value& scene) {
        struct Box {
            double x, y, w, h;
        };
        auto box = [](const Json::Value* n) {
            const Json::Value& b = (*n)["bounds"];
            return Box{b[0].asDouble(), b[1].asDouble(), b[2].asDouble(), b[3].asDouble()};
        };
        auto meets = [](const Box& a, const Box& b) {
            return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        };
        std::vector<std::string> out;
        const Json::Value* root = testing_support::findNamed(scene, "Scene");
        const Box window = root ? box(root) : Box{0, 0, 0, 0};
        for (int i = 0; i <= 5; ++i) {
            const Json::Value* row = testing_support::findNamed(scene, "damage_" + std::to_string(i));
            const Json::Value* strip = row ? testing_support::findNamed(*row, "strip") : nullptr;
            if (!strip) {
                out.push_back("damage_" + std::to_string(i) + " missing");
                continue;
            }
            const Box r = box(strip);
            std::vector<std::string> panels{"ability_panel", "gauge_frame"};
            for (int k = 0; k < 6; ++k) panels.push_back("skill_back_" + std::to_string(k));
            for (const std::string& panel : panels)
                if (const Json::Value* p = testing_support::findNamed(scene, panel); p && meets(r, box(p)))
                    out.push_back("damage_" + std::to_string(i) + " over " + panel);
            if (r.x < window.x || r.y < window.y || r.x + r.w > window.x + window.w || r.y + r.h > window.y + window.h)
                out.push_back("damage_" + std::to_string(i) + " outside the window");
        }
        return out;
    }
    // The board's row of the player, or null.
    static Json::Value playerRow(const Json::Value& fight) {
        for (const Json::Value& r : fight["board"])
            if (r["player"].asBool()) return r;
        return Json::Value();
    }
    // Steps a second at a time until the player's row reads `place`; false after `seconds`.
    bool climbTo(const std::string& place, int seconds) {
        for (int i = 0; i < seconds; ++i) {
            if (playerRow(state())["place"].asString() == place) return true;
            send("advance 1");
        }
        return playerRow(state())["place"].asString() == place;
    }
    // From the raid's result popup home, once its report settled: the raid's board as the server
    // then gives it.
    Json::Value homeToTheBoard() {
        EXPECT_TRUE(send("server wait 5")["settled"].asBool());
        send("tap_node RAID_SCENE/result_popup/home_button");
        EXPECT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
        send("popup_close all");
        send("server send rank_raid");
        EXPECT_TRUE(send("server wait 5")["settled"].asBool());
        return send("server")["server"]["rank_raid"];
    }
    // From the start reply to the raid fight on screen with its board built.
    // Returns the boss's HP as the fight shows it before the first blow.
    double enterRaid() {
        EXPECT_TRUE(send("fight raid 0")["sent"].asBool());
        EXPECT_TRUE(send("server wait 5")["settled"].asBool());
        EXPECT_TRUE(send("run_until scene RAID_SCENE 10")["met"].asBool()) << "the start reply pushes the raid";
        const Json::Value f = state();
        EXPECT_EQ(f["boss_code"].asInt(), 19);
        EXPECT_DOUBLE_EQ(f["boss_max_hp"].asDouble(), 2000000);
        send("advance 3");
        EXPECT_TRUE(state()["board_built"].asBool());
        return f["boss_hp"].asDouble();
    }
};

TEST_F(RaidFightEndToEnd, TwoPlayersLowerOneBossAndShareItsBoard) {
    // --- Player A, level 3: its first three seconds stay under the weakest bot.
    ASSERT_TRUE(bootToHub());
    send("progress exp 0 246");
    EXPECT_DOUBLE_EQ(enterRaid(), 2000000);
    Json::Value f = state();
    ASSERT_EQ(f["board"].size(), 6u);
    const char* bots[] = {"Bot_Ash", "Bot_Elm", "Bot_Oak", "Bot_Yew", "Bot_Fir"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(f["board"][i]["name"].asString(), bots[i]);
        EXPECT_EQ(f["board"][i]["place"].asString(), std::to_string(i + 1) + ".");
    }
    EXPECT_NE(playerRow(f)["place"].asString(), "1.");
    const std::string nameA = playerRow(f)["name"].asString();
    EXPECT_TRUE(climbTo("1.", 300)) << "the player's damage passes the best bot";
    EXPECT_EQ(misplacedRows(sceneTree()), std::vector<std::string>{}) << "the board stands clear of the panels";
    EXPECT_TRUE(send("screenshot " + dir.file("raid_board.png"))["ok"].asBool());
    {
        // The boss and the hero on the field: their figures under the top bar, their bars clear
        // above the skill cells (they hung behind the first and the third).
        const Json::Value d = send("dump-json")["dump"];
        const Json::Value* cell = find(d["scene"], "skill_back_2");
        const Json::Value* bar = find(d["scene"], "top_bar");
        ASSERT_TRUE(cell && bar);
        const double cells = (*cell)["bounds"][1].asDouble() + (*cell)["bounds"][3].asDouble();
        int fighters = 0;
        for (const Json::Value& u : d["sections"]["battle"]["units"]) {
            if (u["type"].asInt() != 19 && u["type"].asInt() != 5) continue;
            ++fighters;
            EXPECT_GE(u["bar_box"][1].asDouble(), cells);
            EXPECT_GT(u["bar_box"][3].asDouble(), 0);
            EXPECT_LE(u["figure_box"][1].asDouble() + u["figure_box"][3].asDouble(), (*bar)["bounds"][1].asDouble());
        }
        EXPECT_EQ(fighters, 2);
    }

    // The hero falls: the defeat banner, popup 44 with the raid's defeat title, the reward written.
    const Json::Value before = send("save_file dia grocery_008_values grocery_018_values")["values"];
    ASSERT_TRUE(send("run_until log \"auto battle defeat\" 3000")["met"].asBool()) << "the boss outlasts the hero";
    send("advance 1.6");
    EXPECT_NE(dumpText().find("defeat.png"), std::string::npos);
    send("advance 1.2");
    f = state();
    EXPECT_TRUE(f["result_popup"].asBool());
    EXPECT_NE(dumpText().find(text("TEXT_POP_RAID_18")), std::string::npos);
    EXPECT_TRUE(send("screenshot " + dir.file("raid_result.png"))["ok"].asBool());
    // A's damage lies in the first step (below 10,000): 10 diamonds, 1 mythril, none of material 18.
    const Json::Value after = send("save_file dia grocery_008_values grocery_018_values")["values"];
    const double x = f["reported_damage"].asDouble();
    EXPECT_GT(x, 900);
    ASSERT_LT(x, 10000);
    EXPECT_DOUBLE_EQ(after["dia"].asDouble(), before["dia"].asDouble() + 10);
    EXPECT_DOUBLE_EQ(after["grocery_008_values"].asDouble(), before["grocery_008_values"].asDouble() + 1);
    EXPECT_DOUBLE_EQ(after["grocery_018_values"].asDouble(), before["grocery_018_values"].asDouble());
    EXPECT_DOUBLE_EQ(x, static_cast<double>(static_cast<long long>(x))) << "whole";
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    send("tap_node RAID_SCENE/result_popup/home_button");
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());

    // --- Player B, level 10, on the same server.
    playAsAnotherPlayer("game_b");
    ASSERT_TRUE(bootToHub());
    send("progress exp 0 2500");
    EXPECT_DOUBLE_EQ(enterRaid(), 2000000 - x) << "A's report lowered the shared pool";
    f = state();
    EXPECT_EQ(f["board"][0]["name"].asString(), nameA);
    EXPECT_DOUBLE_EQ(f["board"][0]["damage"].asDouble(), x);
    EXPECT_NE(playerRow(f)["place"].asString(), "1.");
    EXPECT_TRUE(climbTo("1.", 600)) << "B passes A";
    f = state();
    EXPECT_EQ(f["board"][1]["name"].asString(), nameA);
    EXPECT_EQ(f["board"][1]["place"].asString(), "2.");
    ASSERT_TRUE(send("run_until log \"auto battle defeat\" 3000")["met"].asBool());
    send("advance 3");
    const double y = state()["reported_damage"].asDouble();
    const Json::Value ranked = homeToTheBoard();
    ASSERT_GE(ranked.size(), 2u);
    EXPECT_DOUBLE_EQ(ranked[0]["damage"].asDouble(), y);
    EXPECT_EQ(ranked[1]["user_name"].asString(), nameA);
    EXPECT_DOUBLE_EQ(ranked[1]["damage"].asDouble(), x);
    EXPECT_DOUBLE_EQ(enterRaid(), 2000000 - x - y);
    f = state();
    EXPECT_DOUBLE_EQ(f["board"][1]["damage"].asDouble(), x);
    EXPECT_DOUBLE_EQ(f["board"][0]["damage"].asDouble(), y);
    send("fight end");
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    send("popup_close all");

    // --- The world boss falls to B: victory, its clear title, material 23 written; then it is
    // not offered again.
    const double m23 = send("save_file grocery_023_values")["values"]["grocery_023_values"].asDouble();
    EXPECT_TRUE(send("fight worldboss")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(send("run_until scene WORLDBOSS_SCENE 10")["met"].asBool());
    ASSERT_TRUE(send("run_until log \"auto battle clear\" 600")["met"].asBool()) << "the weak world boss falls";
    // The boss's fall plays at half speed: the banner and the popup come by the fight's clock.
    EXPECT_TRUE(send("run_until node WORLDBOSS_SCENE/ui_layer/victory.png 30")["met"].asBool());
    ASSERT_TRUE(send("run_until node WORLDBOSS_SCENE/result_popup 30")["met"].asBool());
    EXPECT_NE(dumpText().find(text("TEXT_POP_WORLDBOSS_21")), std::string::npos);
    EXPECT_TRUE(send("screenshot " + dir.file("world_boss_result.png"))["ok"].asBool());
    EXPECT_GE(send("save_file grocery_023_values")["values"]["grocery_023_values"].asDouble(), m23);
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    send("tap_node WORLDBOSS_SCENE/result_popup/home_button");
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    send("popup_close all");
    send("fight worldboss");
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    send("advance 1.5");
    EXPECT_NE(dumpText().find(text("TEXT_POP_WORLDBOSS_23")), std::string::npos);
    EXPECT_EQ(state(), Json::Value(Json::objectValue)) << "no fight";

    // --- Player C, level 98 in its kit: it fells what is left of the raid's boss in a few
    // seconds, and the server keeps its honest report (a hero of that level deals some 300,000 a
    // second) as the new first of the board; the boss is then down for the day.
    playAsAnotherPlayer("game_c");
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kitOf(98));
    EXPECT_DOUBLE_EQ(enterRaid(), 2000000 - x - y);
    ASSERT_TRUE(send("run_until log \"auto battle clear\" 300")["met"].asBool()) << "the boss falls to C";
    EXPECT_TRUE(send("run_until node RAID_SCENE/result_popup 60")["met"].asBool());
    const double z = state()["reported_damage"].asDouble();
    // The fight's own total (its reward's) counts the blows before the boss's criticals, so it may
    // fall short of what the boss had left; the report carries all of it (the board below).
    EXPECT_GT(z, 0.5 * (2000000 - x - y));
    const Json::Value board = homeToTheBoard();
    ASSERT_GE(board.size(), 2u);
    EXPECT_DOUBLE_EQ(board[0]["damage"].asDouble(), 2000000 - x - y)
        << "C's report was kept, counted for what the boss had left";
    EXPECT_DOUBLE_EQ(board[1]["damage"].asDouble(), y);
    EXPECT_TRUE(send("fight raid 0")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    send("advance 1.5");
    EXPECT_EQ(state(), Json::Value(Json::objectValue)) << "no raid: its boss is down";

    // The screenshots, copied to THORNWICK_SHOTS_DIR when that is set (for a look by eye).
    testing_support::keepShots(dir, {"raid_board.png", "raid_result.png", "world_boss_result.png"});
}

}  // namespace
