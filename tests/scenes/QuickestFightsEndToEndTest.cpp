// The quickest fights the game plays, through the real game and its local server with the
// server's own bounds on a fight's length: the strongest hero (level 99 in the best kit, every
// potion at its top) against the weakest foe of each fight the server times (the default seed's
// first raid and its world boss, a level-1 bot in the ranked and the endless arena, the first
// guild boss at its first difficulty). The server's clock stands still and steps on a second at
// each whole second of the game's, so it reads each fight as the whole seconds the game played
// it in, from the start's reply to the result: the least any real fight's reading can be (a
// reply reaches the game later than the server sent it). Every report is kept. The mirror meets
// the player's own copy, an even fight on the arenas' own clock, long past their bound.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "data/generated/TableScales.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/StatFigures.h"

namespace {

class QuickestFightsEndToEnd : public testing_support::PlayedGameTest {
protected:
    // The default seed's raids and world boss, and one level-1 bot for the arenas.
    std::string serverSeed() const override {
        Json::Value seed;
        seed["bosses"] = testing_support::defaultServerSeed()["bosses"];
        Json::Value bot;
        bot["name"] = "Sparring_Reed";
        bot["level"] = 1;
        bot["power_max"] = 10;
        seed["bots"].append(bot);
        const std::string file = dir.file("seed.json");
        std::ofstream(file) << Json::FastWriter().write(seed);
        return file;
    }
    // The server's own fight bounds; its day stands away from either turn.
    std::string serverSettings() const override { return "{" + testing_support::middayMember() + "}"; }
    bool serverTestMode() const override { return true; }

    void SetUp() override {
        PlayedGameTest::SetUp();
        ASSERT_TRUE(bootToHub());
        dressKit(table_scales::kBestKit);
        for (int k = 0; k < 6; ++k) send("progress potion " + std::to_string(k) + " 50 199");
        ASSERT_EQ(clock(0), "0") << "the server's clock stands still";
    }
    // The server's clock at `second` past where it stood still.
    std::string clock(int64_t second) { return serverTest("clock", "still=1&offset=" + std::to_string(second)); }
    // From a start whose reply the game has just taken, on to each next half second of game time
    // since the reply, each step's requests answered before the server's clock goes on to the
    // game's whole seconds since the reply, until `reported` holds: the whole seconds the server
    // read the report at. The clock then stands a second past the fight, for the next.
    int64_t playUntil(const std::function<bool()>& reported, double limit = 60) {
        const double from = send("step 0")["time"].asDouble();
        double since = 0;
        int64_t second = 0;
        while (since < limit) {
            send("advance " + std::to_string((std::floor(since * 2 + 1e-6) + 1) / 2 - since));
            EXPECT_TRUE(send("server settle 10")["settled"].asBool());
            if (reported()) {
                m_second += second + 1;
                clock(m_second);
                return second;
            }
            since = send("step 0")["time"].asDouble() - from;
            second = static_cast<int64_t>(std::floor(since + 1e-6));
            EXPECT_EQ(clock(m_second + second), std::to_string(m_second + second));
        }
        ADD_FAILURE() << "no report within " << limit << " s";
        return -1;
    }
    // Starts a raid or the world boss (`what`) and plays it, on automatic potions and skills, to
    // its report; the report's whole seconds.
    int64_t sharedBoss(const std::string& what, const std::string& scene) {
        send("fight " + what);
        EXPECT_TRUE(send("server settle 10")["settled"].asBool());
        bool automatic = false;
        const int64_t read = playUntil([&] {
            const Json::Value f = send("fight state")["fight"];
            if (!automatic && f["started"].asBool()) automatic = autoSkills(scene);
            return !f["outcome"].asString().empty();
        });
        EXPECT_EQ(send("fight state")["fight"]["outcome"].asString(), "clear");
        m_reported = send("fight state")["fight"]["reported_damage"].asDouble();
        send("fight end");
        EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 20"));
        send("popup_close all", true);
        return read;
    }
    // Opens an arena by its requests and plays its fight to the win's report; its whole seconds.
    int64_t arena(const std::string& scene, const std::vector<std::string>& requests) {
        for (const std::string& r : requests) {
            send("server send " + r);
            EXPECT_TRUE(send("server settle 10")["settled"].asBool());
            if (&r != &requests.back()) send("popup_close all", true);
        }
        bool automatic = false;
        const int64_t read = playUntil([&] {
            const Json::Value a = send("arena")["arena"]["scene"];
            if (!automatic && a["started"].asBool()) automatic = autoSkills(scene, true);
            return a["report_sent"].asBool() || a["phase"].asString() == "beaten";
        });
        EXPECT_TRUE(send("arena")["arena"]["scene"]["report_sent"].asBool()) << scene << " won";
        EXPECT_TRUE(met("run_until node " + scene + "/PopupBattle/#3 30"));
        send("tap_node " + scene + "/PopupBattle/#3", true);
        EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
        EXPECT_TRUE(send("server settle 10")["settled"].asBool());
        send("popup_close all", true);
        return read;
    }
    // The server's standing of an arena as the game then asks for it: its wins.
    int winsIn(const std::string& request, const std::string& arena) {
        send("server send " + request);
        EXPECT_TRUE(send("server settle 10")["settled"].asBool());
        return send("arena")["arena"]["standings"][arena]["win"].asInt();
    }
    // The board a raid or world-boss ranking request brings back (`rank_raid`, `rank_worldboss`).
    Json::Value board(const std::string& request) {
        send("server send " + request);
        EXPECT_TRUE(send("server settle 10")["settled"].asBool());
        return send("server")["server"][request];
    }
    // THORNWICK_STAT_FIGURES=1 prints each fight's reading.
    static void print(const std::string& fight, int64_t read) {
        if (testing_support::statFigures()) std::printf("%s: read as %lld s\n", fight.c_str(), static_cast<long long>(read));
    }

    int64_t m_second = 0;     // where the server's clock stands, past where it stood still
    double m_reported = 0;    // the last shared-boss report's damage
};

TEST_F(QuickestFightsEndToEnd, EveryReportOfTheQuickestFightsIsKept) {
    // The raid and the world boss report at their first clear check; the boss is down by then.
    struct Boss {
        const char *start, *scene, *board;
    } bosses[] = {{"raid 0", "RAID_SCENE", "rank_raid"}, {"worldboss", "WORLDBOSS_SCENE", "rank_worldboss"}};
    for (const Boss& b : bosses) {
        SCOPED_TRACE(b.start);
        const int64_t read = sharedBoss(b.start, b.scene);
        print(b.start, read);
        EXPECT_LE(read, 4) << "the quickest fight the scene plays";
        const Json::Value rows = board(b.board);
        ASSERT_EQ(rows.size(), 1u) << "the report stands on the board";
        EXPECT_DOUBLE_EQ(rows[0]["damage"].asDouble(), m_reported);
        EXPECT_GT(m_reported, 0);
    }

    // The arenas report a second and a half after their first win check.
    struct Arena {
        const char* scene;
        std::vector<std::string> requests;
        const char *standing, *name;
    } arenas[] = {
        {"PVP_SCENE", {"pvp_opponent_now", "pvp_start"}, "pvp_standing", "ranked"},
        {"PVP_INFINITY_SCENE", {"pvp_infinity_next"}, "pvp_infinity_standing", "endless"},
    };
    for (const Arena& a : arenas) {
        SCOPED_TRACE(a.scene);
        const int wins = winsIn(a.standing, a.name);
        const int64_t read = arena(a.scene, a.requests);
        print(a.scene, read);
        EXPECT_LE(read, 6) << "the quickest fight the scene plays";
        EXPECT_EQ(winsIn(a.standing, a.name), wins + 1) << "the server scored the win";
    }

    // The guild boss walks in before it is fought; its clear comes well after its bound.
    send("guild send make Quickest");
    ASSERT_TRUE(send("server settle 10")["settled"].asBool());
    const std::string cleared = testing_support::dataText("TEXT_POP_GUILD_113");
    auto clearKept = [&] {
        const Json::Value guild = send("guild");
        for (const Json::Value& n : guild["guild"]["notices"])
            if (n["kind"].asString() == "text_box" && n["text"].asString() == cleared) return true;
        return false;
    };
    send("fight guild 0 1");
    const int64_t read = playUntil(clearKept);
    print("guild boss", read);
    EXPECT_TRUE(clearKept()) << "the server kept the clear";
    EXPECT_EQ(quit(), 0);
}

}  // namespace
