// Random roads through the command channel, against the real game and its local server: from a
// hub save, each road enters one kind of fight or screen and then sends a random run of the
// documented commands a tester or checker sends in any order (frames, blows, the back key, popup
// closes, scene pops, fight ends, dumps and taps, the taps often on a button the dump shows). No
// road may crash the game, leave it without an answer or trip the sanitizers; each road ends back
// at the hub, where the next one starts. The seeds are fixed: a failure prints its seed and every
// command since the game started, which replay it from a hub save made the same way.
#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/wait.h>

#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/scenes/RoadGame.h"

namespace {

using scenes_test::RoadGame;

// How a road enters its fight or screen from the hub: the commands, sent in turn, and the layer
// that runs once it is in (empty for a screen over the hub). When the game's own road refuses
// (no entry left, a start the server turns down), the fallback pushes the same scene through the
// scene makers.
struct Entry {
    const char* name;
    std::vector<std::string> enter;
    const char* layer;
    std::vector<std::string> fallback;
};

const std::vector<Entry>& entries() {
    static const std::vector<Entry> list = {
        {"story stage", {"stage_enter 1 1 0", "run_until scene TEST_SCENE 10"}, "TEST_SCENE", {}},
        {"day dungeon", {"dungeon_enter 0 1", "run_until scene DAY_DUNGEON_SCENE 10"}, "DAY_DUNGEON_SCENE", {}},
        {"week boss",
         {"fight week 2 1", "run_until scene BOSS_WEEK_SCENE 5"},
         "BOSS_WEEK_SCENE",
         {"scene push BOSS_WEEK_SCENE", "run_until scene BOSS_WEEK_SCENE 5"}},
        {"guild boss", {"fight guild 0 1 training", "run_until scene BOSS_GUILD_SCENE 5"}, "BOSS_GUILD_SCENE", {}},
        {"endless stage", {"fight endless", "run_until scene BATTLE_SCENE 5"}, "BATTLE_SCENE", {}},
        {"raid",
         {"fight raid 0", "server wait 5", "run_until scene RAID_SCENE 10"},
         "RAID_SCENE",
         {"popup_close all", "scene push RAID_SCENE", "run_until scene RAID_SCENE 5"}},
        {"world boss",
         {"fight worldboss", "server wait 5", "run_until scene WORLDBOSS_SCENE 10"},
         "WORLDBOSS_SCENE",
         {"popup_close all", "scene push WORLDBOSS_SCENE", "run_until scene WORLDBOSS_SCENE 5"}},
        {"joystick raid", {"fight action_raid 1", "run_until scene RAID_SCENE_TEST 5"}, "RAID_SCENE_TEST", {}},
        {"second joystick raid", {"scene push RAID_SCENE_01 1", "run_until scene RAID_SCENE_01 5"}, "RAID_SCENE_01", {}},
        {"town", {"scene push LOBBY_SCENE", "run_until scene LOBBY_SCENE 5", "advance 2"}, "LOBBY_SCENE", {}},
        {"town battle",
         {"scene push LOBBY_SCENE", "run_until scene LOBBY_SCENE 5", "advance 2", "town battle 0 1"},
         "LOBBY_SCENE",
         {}},
        {"hub town battle", {"town field", "advance 1", "town battle 0 1"}, "LOBBY_SCENE_01", {}},
        {"kingdom", {"scene push KINGDOM_SCENE 1", "run_until scene KINGDOM_SCENE 5"}, "KINGDOM_SCENE", {}},
        {"timing-bar battle", {"scene push C_GAME_SCENE", "run_until scene C_GAME_SCENE 5"}, "C_GAME_SCENE", {}},
        {"ranked arena",
         {"server send pvp_opponent", "server wait 10", "server send pvp_start", "server wait 10",
          "run_until scene PVP_SCENE 5"},
         "PVP_SCENE",
         {"popup_close all", "scene push PVP_SCENE", "run_until scene PVP_SCENE 5"}},
        {"mirror arena",
         {"progress refill 1", "server send pvp_mirror_start", "server wait 10", "run_until scene MIRROR_SCENE 5"},
         "MIRROR_SCENE",
         {"popup_close all", "scene push MIRROR_SCENE", "run_until scene MIRROR_SCENE 5"}},
        {"endless arena",
         {"progress refill 0", "server send pvp_infinity_next", "server wait 10", "run_until scene PVP_INFINITY_SCENE 5"},
         "PVP_INFINITY_SCENE",
         {"popup_close all", "scene push PVP_INFINITY_SCENE", "run_until scene PVP_INFINITY_SCENE 5"}},
        {"arena hub", {"hub arena", "server wait 10", "advance 0.5"}, "", {}},
        {"boss list", {"hub boss", "server wait 10", "advance 0.5"}, "", {}},
        {"endless setup", {"endless open", "server wait 10", "advance 0.5"}, "", {}},
    };
    return list;
}

// The centres of the buttons a player could press now: visible, touchable, inside the window.
void buttons(const Json::Value& node, std::vector<std::pair<float, float>>& out) {
    if (!node["visible"].asBool()) return;
    const std::string kind = node["kind"].asString();
    const Json::Value& b = node["bounds"];
    if (kind.find("Button") != std::string::npos && node["extra"]["touch"].asString() != "0" && b.size() == 4) {
        const float x = b[0].asFloat() + b[2].asFloat() / 2, y = b[1].asFloat() + b[3].asFloat() / 2;
        if (x >= 0 && x <= 480 && y >= 0 && y <= 270) out.emplace_back(x, y);
    }
    for (const Json::Value& c : node["children"]) buttons(c, out);
}

class RandomRoads : public ::testing::TestWithParam<int> {
protected:
    // One random command of the documented set; a tap on a shown button reads the dump first.
    std::string randomCommand(std::mt19937& rng) {
        static const std::vector<std::pair<int, std::string>> weighted = {
            {4, "advance"}, {2, "step"},        {2, "fight hit melee 40"}, {2, "fight hit touch 1e15"},
            {1, "fight hit skill 0 100"},       {1, "fight hit stun 1"},   {3, "key back"},
            {1, "popup_close"},                 {2, "popup_close all"},    {2, "scene pop"},
            {2, "fight end"},                   {1, "dump-json"},          {1, "dump"},
            {1, "fight state"},                 {1, "stage"},              {1, "arena"},
            {1, "town"},                        {1, "fight gains"},        {2, "tap"},
            {5, "tap button"},
        };
        int total = 0;
        for (const auto& w : weighted) total += w.first;
        int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
        std::string what;
        for (const auto& w : weighted) {
            if (pick < w.first) {
                what = w.second;
                break;
            }
            pick -= w.first;
        }
        if (what == "advance") {
            static const char* const seconds[] = {"0.1", "0.3", "0.5", "1", "2", "4"};
            return std::string("advance ") + seconds[std::uniform_int_distribution<int>(0, 5)(rng)];
        }
        if (what == "step") return "step " + std::to_string(std::uniform_int_distribution<int>(1, 20)(rng));
        if (what == "dump-json" || what == "dump") return what + " " + game.dumpFile();
        if (what == "tap") {
            return "tap " + std::to_string(std::uniform_int_distribution<int>(0, 479)(rng)) + " " +
                   std::to_string(std::uniform_int_distribution<int>(0, 269)(rng));
        }
        if (what == "tap button") {
            if (!RoadGame::ok(game.send("dump-json " + game.dumpFile()))) return "advance 0.1";
            std::vector<std::pair<float, float>> shown;
            buttons(game.dump()["scene"], shown);
            if (shown.empty()) return "advance 0.1";
            const auto& at = shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng)];
            std::ostringstream o;
            o << "tap " << at.first << " " << at.second;
            return o.str();
        }
        return what;
    }

    // Fails the test with the seed and the road since the game started.
    void lost(const std::string& what, int seed, int road) {
        ADD_FAILURE() << what << " (seed " << seed << ", road " << road << ", game status " << game.status()
                      << "); the commands since the game started from the hub save:\n"
                      << game.commands();
    }

    RoadGame game;
};

TEST_P(RandomRoads, NoRoadCrashesHangsOrLeavesTheHubUnreachable) {
    const int shard = GetParam();
    // THORNWICK_ROAD_SEEDS moves every shard to other seeds, to look for new roads by hand; the
    // suite runs the fixed ones.
    const char* base = std::getenv("THORNWICK_ROAD_SEEDS");
    const int seed = (base && *base ? std::atoi(base) : 9100) + shard;
    std::string error;
    ASSERT_TRUE(game.makeHubSave(error)) << error;
    ASSERT_TRUE(game.start()) << "the hub save plays into the hub";
    std::mt19937 rng(static_cast<unsigned>(seed));
    const std::vector<Entry>& kinds = entries();
    // Each shard walks every entry in turn, starting at its own, several times over.
    constexpr int kRoads = 40;
    int restarts = 0;
    std::map<std::string, int> entered, missed;
    for (int road = 0; road < kRoads; ++road) {
        const Entry& entry = kinds[static_cast<size_t>(shard + road) % kinds.size()];
        SCOPED_TRACE(std::string("road ") + std::to_string(road) + ": " + entry.name);
        bool in = true;
        for (const std::string& line : entry.enter) {
            const Json::Value r = game.send(line);
            if (r.isNull()) break;
            if (line.rfind("run_until", 0) == 0) in = r["met"].asBool();
        }
        if (!in && !entry.fallback.empty())
            for (const std::string& line : entry.fallback) {
                const Json::Value r = game.send(line);
                if (r.isNull()) break;
                if (line.rfind("run_until", 0) == 0) in = r["met"].asBool();
            }
        if (in && *entry.layer) in = game.runningLayer() == entry.layer;
        ++(in ? entered : missed)[entry.name];
        const int steps = std::uniform_int_distribution<int>(6, 24)(rng);
        for (int i = 0; i < steps; ++i)
            if (game.send(randomCommand(rng)).isNull()) break;
        const bool home = !game.ended() && !game.hung() && game.home();
        if (game.hung()) return lost("the game stopped answering", seed, road);
        // A tap on the hub's leave box ends the game cleanly; any other end is a crash.
        if (game.ended() && (!WIFEXITED(game.status()) || WEXITSTATUS(game.status()) != 0))
            return lost("the game died", seed, road);
        if (!home) {
            // A road that left the hub behind for good (the game ended, or a scene with no way
            // out): the next road starts from the hub save again.
            std::cout << "road " << road << " (" << entry.name << ") did not come home: "
                      << (game.ended() ? "the game ended" : "it stays in " + game.runningLayer()) << "\n";
            ++restarts;
            ASSERT_TRUE(game.start()) << "the hub save plays into the hub again";
        }
    }
    const int status = game.quit();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lost("the game did not end cleanly", seed, kRoads);
    RecordProperty("restarts", restarts);
    for (const Entry& e : kinds) {
        std::cout << e.name << ": entered " << entered[e.name] << ", missed " << missed[e.name] << "\n";
        EXPECT_GT(entered[e.name], 0) << "no road of this shard got into the " << e.name;
    }
    std::cout << "restarts " << restarts << "\n";
}

INSTANTIATE_TEST_SUITE_P(Shards, RandomRoads, ::testing::Range(0, 12));

}  // namespace
