// A player's copy as two players meet it through the real game and its local server: the first
// plays into the hub, where the game sends its hero's totals by itself; the second, on the same
// server, asks for a ranked opponent, finds the first one's totals in its slot and faces a fighter
// with the first one's HP. And the largest copy the server keeps, fought to the end.
#include <gtest/gtest.h>
#include <json/json.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "data/generated/TableScales.h"
#include "server/core/PlayerTotals.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/RawConnection.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/StatFigures.h"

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

// The largest copy the server keeps: every total at its own bound of the top level (the chances at
// every blow), HP and attacks as large as the power's bound then leaves them. Reported by a player
// the test signs up on the game's own server, it is the ranked opponent of the game's best-dressed
// hero, and the fight runs to its end (in the sanitizer build, with no report of any kind).
class LargestCopyEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSeed() const override {
        const std::string file = dir.file("idle_bot.json");
        std::ofstream(file) << R"({"bots": [{"name": "Idle_Bot", "level": 0}]})";
        return file;
    }
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings() + "}"; }

    // One request to the game's server; the reply's body.
    std::string post(int port, const std::string& script, const std::string& body) {
        testing_support::RawConnection c(port);
        EXPECT_TRUE(c.connected());
        c.send(testing_support::postRequest("/thornwick/" + script, body,
                                            "Content-Type: application/x-www-form-urlencoded\r\n"));
        const std::string reply = c.readReply();
        EXPECT_EQ(testing_support::replyStatus(reply), 200) << script << ": " << reply;
        const size_t at = reply.find("\r\n\r\n");
        return at == std::string::npos ? "" : reply.substr(at + 4);
    }
    static Json::Value parse(const std::string& text) {
        Json::Value v;
        std::istringstream in(text);
        Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr);
        return v;
    }
    static std::string number(double v) {
        char text[40];
        std::snprintf(text, sizeof text, "%.17g", v);
        return text;
    }
};

TEST_F(LargestCopyEndToEnd, ARankedFightAgainstTheLargestCopyTheServerKeepsRunsToItsEnd) {
    using srv::PlayerTotals;
    constexpr int kLevel = table_scales::kTopLevel;
    const PlayerTotals::LevelBound b = PlayerTotals::boundAt(kLevel);
    Json::Value largest(Json::objectValue);
    for (const char* m : PlayerTotals::kCopyMembers) largest[m] = PlayerTotals::mostOf(b, m);
    for (const char* m : PlayerTotals::kPowerOnlyMembers) largest[m] = PlayerTotals::mostOf(b, m);
    for (const char* m : {"crt", "die", "crt_def", "die_def"}) largest[m] = std::min(largest[m].asDouble(), 100.0);
    // HP and attacks make the power's products: they shrink in step until it fits its bound.
    const double shrink = b.power * (1 - 1e-6) / PlayerTotals::power(largest);
    for (const char* m : {"hp", "atk_min", "atk_max", "atk_magic"}) largest[m] = largest[m].asDouble() * std::min(shrink, 1.0);

    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kBestKit);
    const std::string base = send("server")["server"]["base_address"].asString();
    const int port = std::atoi(base.substr(base.rfind(':') + 1).c_str());
    ASSERT_GT(port, 0) << base;
    const std::string key = testing_support::savedJson(serverFolder() + "/settings.json")["client_key"].asString();
    ASSERT_FALSE(key.empty());

    // The player whose copy it is: signed up, synced at the top level with a power that leaves the
    // copy its room, and its report kept.
    const Json::Value a = parse(post(port, "user_name_first.php?",
                                     "secret_key=" + key + "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1"));
    const std::string triple = "user_num=" + a["user_num"].asString() + "&user_uuid=" + a["uuid"].asString() +
                               "&backup_id=" + a["backup_id"].asString();
    const std::string power = number(std::floor(b.power));
    ASSERT_NE(post(port, "user_data_update.php?",
                   triple + "&user_level=" + std::to_string(kLevel) + "&attack_power_now=" + power + "&attack_power_max=" + power)
                  .find("user_data_update_complete"),
              std::string::npos);
    std::string report = triple + "&user_level=" + std::to_string(kLevel);
    for (const std::string& m : largest.getMemberNames()) report += "&" + m + "=" + number(largest[m].asDouble());
    ASSERT_EQ(post(port, "pvp_my_data_update.php?", report), "ok");

    send("server send sync");
    send("server wait 10");
    send("server send pvp_opponent");
    send("server wait 10");
    const Json::Value slot = send("arena")["arena"];
    ASSERT_EQ(slot["ranked_slot"].asString(), a["name"].asString()) << slot;
    EXPECT_DOUBLE_EQ(slot["ranked_slot_totals"]["dod"].asDouble(), largest["dod"].asDouble());
    EXPECT_DOUBLE_EQ(slot["ranked_slot_totals"]["hp"].asDouble(), largest["hp"].asDouble());
    send("server send pvp_start");
    send("server wait 10");
    ASSERT_TRUE(met("run_until scene PVP_SCENE 5"));
    bool ended = false;
    double fought = 0;
    for (int i = 0; i < 1200 && !ended; ++i) {
        send("advance 0.25");
        const Json::Value f = send("arena")["arena"]["scene"];
        ended = f["hero"]["die"].asBool() || f["opponent"]["die"].asBool() || f["result_open"].asBool();
        if (f["fight_running"].asBool()) fought += 0.25;
    }
    if (testing_support::statFigures())
        std::printf("the largest copy (HP %.0f, dodge %.1f, defence %.1f) against the best kit: over in %.1f s\n",
                    largest["hp"].asDouble(), largest["dod"].asDouble(), largest["def"].asDouble(), fought);
    EXPECT_TRUE(ended) << "the fight runs to its end";
    EXPECT_EQ(quit(), 0);
}

}  // namespace
