// A player's copy as two players meet it through the real game and its local server: the first
// plays into the hub, where the game sends its hero's totals by itself; the second, on the same
// server, asks for a ranked opponent, finds the first one's totals in its slot and faces a fighter
// with the first one's HP.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

TEST(ArenaCopyEndToEnd, TheSecondPlayerMeetsTheFirstOnesTotals) {
    testing_support::TempDir first, second;
    // A bot of no level is nobody's opponent and keeps the built-in sparring bots away: the first
    // player is the only one the second can meet.
    const std::string seed = first.file("seed.json");
    std::ofstream(seed) << R"({"bots": [{"name": "Idle_Bot", "level": 0}]})";

    Script a;
    const std::vector<int> roadA = testing_support::addBootRoad(a);
    a.add("server wait 10");
    const int own = a.add("progress");
    const int name = a.add("save_file user_name");
    a.add("quit");
    const testing_support::GameRun runA = testing_support::playScript(first, a, "--seed 7", seed);
    ASSERT_GT(runA.replies.size(), static_cast<size_t>(name)) << runA.err;
    for (int i : roadA) ASSERT_TRUE(runA.replies[i]["met"].asBool()) << i << runA.err;
    const Json::Value totals = runA.replies[own]["progress"]["hero_totals"];
    const std::string firstName = runA.replies[name]["values"]["user_name"].asString();
    ASSERT_FALSE(firstName.empty());
    ASSERT_GT(totals["hp"].asDouble(), 0);

    // The second player's game keeps a save of its own and plays on the first one's server.
    ASSERT_EQ(symlink(first.file("server").c_str(), second.file("server").c_str()), 0);
    Script b;
    const std::vector<int> roadB = testing_support::addBootRoad(b);
    b.add("server send pvp_opponent");
    b.add("server wait 10");
    const int slot = b.add("arena");
    b.add("server send pvp_start");
    b.add("server wait 10");
    const int opened = b.add("run_until scene PVP_SCENE 5");
    b.add("advance 0.5");
    const int facing = b.add("arena");
    b.add("quit");
    const testing_support::GameRun runB = testing_support::playScript(second, b, "--seed 8", seed);
    ASSERT_GT(runB.replies.size(), static_cast<size_t>(facing)) << runB.err;
    for (int i : roadB) ASSERT_TRUE(runB.replies[i]["met"].asBool()) << i << runB.err;

    const Json::Value& arena = runB.replies[slot]["arena"];
    ASSERT_EQ(arena["ranked_slot"].asString(), firstName) << arena;
    for (const char* m : {"hp", "mp", "atk_min", "atk_max", "atk_magic", "def", "def_magic", "crt", "crt_dmg", "pen",
                          "acc", "dod", "die"})
        EXPECT_DOUBLE_EQ(arena["ranked_slot_totals"][m].asDouble(), totals[m].asDouble()) << m;

    ASSERT_TRUE(runB.replies[opened]["met"].asBool()) << runB.err;
    const Json::Value& opponent = runB.replies[facing]["arena"]["scene"]["opponent"];
    EXPECT_EQ(opponent["class"].asString(), "C_PVP_USER");
    EXPECT_DOUBLE_EQ(opponent["hp"].asDouble(), totals["hp"].asDouble()) << "the fighter stands on the first one's HP";
}

}  // namespace
