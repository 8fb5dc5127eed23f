#include <json/json.h>

#include <atomic>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <thread>

#include "server/core/PlayerTotals.h"
#include "server/core/Seed.h"

#include "tests/server/ServerFixture.h"
#include "tests/server/core/ArenaCopyCheck.h"
#include "tests/support/PlayRun.h"

using namespace server_test;
using arena_test::expectWellFormedCopy;
using srv::ArenaCopy;
using srv::PlayerTotals;

namespace {

constexpr const char* kArenaKey = "arenakeyab";

class ArenaScripts : public ServerFixture {
protected:
    std::string extraSettings() const override {
        return std::string(R"({"arena_result_key": ")") + kArenaKey + R"(", "arena": {)" + arenaSettings() + "}}";
    }
    virtual std::string arenaSettings() const { return ""; }
    void SetUp() override {
        ServerFixture::SetUp();
        shiftClock(noonOffset());
        // These tests report at once; ArenaFightLength holds the arenas' own shortest fights.
        for (const char* arena : {"arena_ranked", "arena_endless", "arena_mirror"})
            ctx().settings.document["fights"]["shortest_seconds"][arena] = 0;
    }
    void at(int64_t seconds) { shiftClock(noonOffset() + seconds); }

    std::string opponent(const TestAccount& a) { return call("get_pvp_user_info.php?", a.triple() + "&pvp_user_num=0"); }
    std::string start(const TestAccount& a) { return call("pvp_battle_start.php?", a.triple()); }
    std::string win(const TestAccount& a, const char* script = "pvp_battle_result.php?", const std::string& key = kArenaKey) {
        return call(script, a.triple() + "&result_key=" + key);
    }
    Json::Value standing(const TestAccount& a) {
        return parseJson(call("my_pvp_ranking_info.php?", "channel=1&" + a.triple()));
    }
    Json::Value standingOf(const TestAccount& a, const char* script) {
        return parseJson(call(script, "channel=1&" + a.pair()));
    }
    static std::string power(int level = 30) {
        return "&user_level=" + std::to_string(level) + "&attack_power=12000&attack_power_max=15000";
    }
    // The account's progress sync: its level, the power of the hero it plays and the best any of
    // its heroes ever had.
    void sync(const TestAccount& a, int level, double now, std::optional<double> best = {}) {
        const auto whole = [](double p) { return std::to_string(std::llround(p)); };
        ASSERT_EQ(call("user_data_update.php?", a.triple() + "&user_level=" + std::to_string(level) +
                                                  "&attack_power_now=" + whole(now) +
                                                  "&attack_power_max=" + whole(best.value_or(now))),
                  R"({"Result":"user_data_update_complete","Time_Scale":0})");
    }
};

TEST_F(ArenaScripts, RankedFightWonOnceCountsOnce) {
    TestAccount a = newAccount();
    Json::Value opp = parseJson(opponent(a));
    expectWellFormedCopy(opp);
    EXPECT_NE(opp["user_name"].asString(), a.name);
    EXPECT_EQ(start(a), "pvp_battle_start");
    EXPECT_EQ(win(a), "ok");
    EXPECT_EQ(win(a), "no_open_battle") << "a second result for the same fight";
    Json::Value s = standing(a);
    EXPECT_EQ(s["win"].asInt(), 1);
    EXPECT_EQ(s["lose"].asInt(), 0);
    EXPECT_EQ(s["rank_point"].asInt(), 1020);
    EXPECT_EQ(s["suc_win"].asInt(), 1);
    EXPECT_EQ(s["suc_win_max"].asInt(), 1);
    EXPECT_EQ(s["total_pvp_count"].asInt(), 1);
    EXPECT_EQ(s["my_pvp_rank"].asInt(), 1);
    EXPECT_GE(s["rank_grade"].asInt(), 1);
    for (const char* m : {"rank_point", "win", "lose", "rank_grade", "suc_win", "suc_win_max", "total_pvp_count", "my_pvp_rank"})
        EXPECT_TRUE(s[m].isIntegral()) << m;
}

TEST_F(ArenaScripts, ResultsThatDoNotCount) {
    TestAccount a = newAccount(), b = newAccount();
    TestAccount wrong = a;
    wrong.uuid = b.uuid;
    TestAccount stale = a;
    stale.backupId = b.backupId;
    EXPECT_EQ(win(a), "no_open_battle") << "no start";
    opponent(a);
    ASSERT_EQ(start(a), "pvp_battle_start");
    struct Case {
        TestAccount who;
        const char* script;
        std::string key, reply;
    } cases[] = {
        {wrong, "pvp_battle_result.php?", kArenaKey, "not_useing_name_uuid"},
        {stale, "pvp_battle_result.php?", kArenaKey, "not_useing_name_uuid"},
        {a, "pvp_battle_result.php?", "arenakeyaa", "result_key_error"},
        {a, "pvp_battle_result.php?", "", "result_key_error"},
        {a, "pvp_battle_result.php?", "arenakeyabc", "result_key_error"},
        {a, "pvp_infinity_battle_result.php?", kArenaKey, "no_open_battle"},  // the fight is a ranked one
        {a, "pvp_mirror_battle_result.php?", kArenaKey, "no_open_battle"},
        {b, "pvp_battle_result.php?", kArenaKey, "no_open_battle"},  // someone else's fight
    };
    for (const auto& c : cases) EXPECT_EQ(win(c.who, c.script, c.key), c.reply) << c.script << " " << c.key;
    EXPECT_EQ(standing(a)["win"].asInt(), 0);
    EXPECT_EQ(win(a), "ok") << "the refused reports left the fight open";
}

TEST_F(ArenaScripts, AFightWithoutAReportedWinIsLost) {
    // The server's clock runs on between the calls: a grace of a minute keeps a stalled test
    // machine from moving a call past it.
    ctx().settings.document["arena"]["grace_seconds"] = 60;
    TestAccount a = newAccount();
    opponent(a);
    // At the next start.
    ASSERT_EQ(start(a), "pvp_battle_start");
    ASSERT_EQ(start(a), "pvp_battle_start");
    EXPECT_EQ(standing(a)["lose"].asInt(), 1);
    // At the standing request, but not within the grace: a result still on its way counts.
    at(100);
    EXPECT_EQ(standing(a)["lose"].asInt(), 2);
    ASSERT_EQ(start(a), "pvp_battle_start");
    at(102);
    EXPECT_EQ(standing(a)["lose"].asInt(), 2);
    EXPECT_EQ(win(a), "ok");
    Json::Value s = standing(a);
    EXPECT_EQ(s["lose"].asInt(), 2);
    EXPECT_EQ(s["win"].asInt(), 1);
    // Too old to report (the ten minutes and a margin for the calls' own time).
    ASSERT_EQ(start(a), "pvp_battle_start");
    at(102 + 660);
    EXPECT_EQ(win(a), "no_open_battle");
    s = standing(a);
    EXPECT_EQ(s["lose"].asInt(), 3);
    EXPECT_EQ(s["suc_win"].asInt(), 0);
    EXPECT_EQ(s["suc_win_max"].asInt(), 1);
    EXPECT_EQ(s["rank_point"].asInt(), 1000 - 10 - 10 + 20 - 10);
}

TEST_F(ArenaScripts, OpponentIsNeverSelfNorThePreviousOne) {
    TestAccount a = newAccount(), b = newAccount();
    // b becomes a candidate once it has reported a level.
    call("pvp_mirror_battle_start.php?", b.triple() + power(30));
    std::string previous = parseJson(call("get_pvp_user_info_init.php?", a.pair() + "&pvp_backup_user_num=0"))["user_name"].asString();
    std::set<std::string> seen;
    for (int i = 0; i < 30; ++i) {
        std::string name = parseJson(opponent(a))["user_name"].asString();
        ASSERT_FALSE(name.empty());
        EXPECT_NE(name, a.name);
        EXPECT_NE(name, previous) << "round " << i;
        seen.insert(name);
        previous = name;
    }
    EXPECT_GE(seen.size(), 2u);
    // The init form serves the stored current opponent until a new one is drawn.
    EXPECT_EQ(parseJson(call("get_pvp_user_info_init.php?", a.pair() + "&pvp_backup_user_num=0"))["user_name"].asString(), previous);
}

TEST_F(ArenaScripts, IdentityFailuresAnswerEachScriptsToken) {
    TestAccount a = newAccount(), b = newAccount();
    const std::string wrongPair = "user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid;
    const std::string wrongTriple = wrongPair + "&backup_id=" + a.backupId;
    const std::string staleTriple = a.pair() + "&backup_id=" + b.backupId;
    struct Case {
        const char* script;
        std::string body, reply;
    } cases[] = {
        {"get_pvp_user_info_init.php?", wrongPair + "&pvp_backup_user_num=0", "post_no_data"},
        {"get_pvp_user_info.php?", wrongTriple + "&pvp_user_num=0", "uuid error"},
        {"get_pvp_user_info.php?", staleTriple + "&pvp_user_num=0", "uuid error"},
        {"get_pvp_user_info.php?", "user_num=5&user_uuid=x&backup_id=y&pvp_user_num=0", "uuid error"},
        {"pvp_battle_start.php?", wrongTriple, "not_useing_name_uuid"},
        {"pvp_battle_start.php?", staleTriple, "not_useing_name_uuid"},
        {"my_pvp_ranking_info.php?", "channel=1&" + wrongTriple, "post_no_data"},
        {"my_pvp_ranking_info.php?", "channel=1&" + staleTriple, "post_no_data"},
        {"get_pvp_infinity_user_info.php?", wrongPair + "&pvp_user_num=-1", "post_no_data"},
        {"pvp_infinity_battle_start.php?", wrongTriple + power(), "not_useing_name_uuid"},
        {"pvp_mirror_battle_start.php?", staleTriple + power(), "not_useing_name_uuid"},
        {"pvp_infinity_battle_result.php?", wrongTriple + "&result_key=" + kArenaKey, "not_useing_name_uuid"},
        {"pvp_mirror_battle_result.php?", wrongTriple + "&result_key=" + kArenaKey, "not_useing_name_uuid"},
        {"my_pvp_infinity_ranking_info.php?", "channel=1&" + wrongPair, "post_no_data"},
        {"my_pvp_mirror_ranking_info.php?", "channel=1&" + wrongPair, "post_no_data"},
        {"rank_list_pvp.php?", "channel=1&" + wrongPair, "post_no_data"},
        {"rank_list_pvp_infinity.php?", "channel=1&" + wrongPair, "post_no_data"},
        {"rank_list_pvp_mirror.php?", "channel=1&" + wrongPair, "post_no_data"},
        // Uncalled and without a uuid: answered, changing nothing.
        {"pvp_rank_update.php?", "user_num=" + std::to_string(a.userNum) + "&pvp_result=1", "ok"},
        {"pvp_infinity_rank_update.php?", "user_num=" + std::to_string(a.userNum) + "&pvp_result=0", "ok"},
        {"pvp_my_data_update.php?", "", "ok"},
    };
    for (const auto& c : cases) EXPECT_EQ(call(c.script, c.body), c.reply) << c.script;
    for (const char* s : {"my_pvp_infinity_ranking_info.php?", "my_pvp_mirror_ranking_info.php?"})
        EXPECT_EQ(standingOf(a, s)["win"].asInt(), 0) << s;
    EXPECT_EQ(standing(a)["win"].asInt(), 0);
}

TEST_F(ArenaScripts, StartNeedsACurrentOpponent) {
    TestAccount a = newAccount();
    std::string refusal = start(a);
    EXPECT_NE(refusal, "pvp_battle_start");
    EXPECT_NE(refusal, "");
    EXPECT_EQ(call("pvp_infinity_battle_start.php?", a.triple() + power()), refusal);
    EXPECT_EQ(win(a), "no_open_battle");
}

TEST_F(ArenaScripts, EndlessChainGrowsStrongerAndStartsOverAfterALoss) {
    TestAccount a = newAccount();
    call("pvp_mirror_battle_start.php?", a.triple() + power(40));  // reports level and power
    auto next = [&] { return parseJson(call("get_pvp_infinity_user_info.php?", a.pair() + "&pvp_user_num=-1")); };
    Json::Value first = next();
    expectWellFormedCopy(first);
    double before = first["attack_power"].asDouble();
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(call("pvp_infinity_battle_start.php?", a.triple() + power(40)), "pvp_infinity_battle_start");
        ASSERT_EQ(win(a, "pvp_infinity_battle_result.php?"), "ok");
        Json::Value n = next();
        EXPECT_GT(n["attack_power"].asDouble(), before) << "win " << i + 1;
        before = n["attack_power"].asDouble();
    }
    Json::Value s = standingOf(a, "my_pvp_infinity_ranking_info.php?");
    EXPECT_EQ(s["win"].asInt(), 3);
    EXPECT_EQ(s["suc_win"].asInt(), 3);
    // A fight with no win reported: the next fetch after the grace starts the chain over.
    ASSERT_EQ(call("pvp_infinity_battle_start.php?", a.triple() + power(40)), "pvp_infinity_battle_start");
    at(30);
    Json::Value restart = next();
    EXPECT_LT(restart["attack_power"].asDouble(), before);
    s = standingOf(a, "my_pvp_infinity_ranking_info.php?");
    EXPECT_EQ(s["lose"].asInt(), 1);
    EXPECT_EQ(s["suc_win"].asInt(), 0);
    EXPECT_EQ(s["suc_win_max"].asInt(), 3);
    EXPECT_EQ(standing(a)["win"].asInt(), 0) << "the ranked standing is its own";
}

TEST_F(ArenaScripts, MirrorFightsAndBoards) {
    TestAccount a = newAccount(), b = newAccount();
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(call("pvp_mirror_battle_start.php?", a.triple() + power()), "pvp_mirror_battle_start");
        ASSERT_EQ(win(a, "pvp_mirror_battle_result.php?"), "ok");
    }
    ASSERT_EQ(call("pvp_mirror_battle_start.php?", b.triple() + power()), "pvp_mirror_battle_start");
    ASSERT_EQ(win(b, "pvp_mirror_battle_result.php?"), "ok");
    EXPECT_EQ(win(b, "pvp_mirror_battle_result.php?"), "no_open_battle");

    Json::Value board = parseJson(call("rank_list_pvp_mirror.php?", "channel=1&" + b.pair()));
    ASSERT_EQ(board["pvp_mirror_rank"].size(), 2u);
    EXPECT_EQ(board["pvp_mirror_rank"][0]["user_name"].asString(), a.name);
    EXPECT_EQ(board["pvp_mirror_rank"][0]["win"].asInt(), 2);
    EXPECT_EQ(board["pvp_mirror_rank"][1]["user_name"].asString(), b.name);
    Json::Value sb = standingOf(b, "my_pvp_mirror_ranking_info.php?");
    EXPECT_EQ(sb["my_pvp_rank"].asInt(), 2);
    EXPECT_EQ(sb["total_pvp_count"].asInt(), 2);
    // Nobody has fought a ranked or endless fight: those boards are empty, and so is a's place.
    EXPECT_EQ(parseJson(call("rank_list_pvp.php?", "channel=1&" + a.pair()))["pvp_rank"].size(), 0u);
    EXPECT_EQ(parseJson(call("rank_list_pvp_infinity.php?", "channel=1&" + a.pair()))["pvp_infinity_rank"].size(), 0u);
    EXPECT_EQ(standing(a)["my_pvp_rank"].asInt(), 0);
}

TEST_F(ArenaScripts, BannedPlayersAreNeitherOpponentsNorRanked) {
    TestAccount a = newAccount(), b = newAccount();
    call("pvp_mirror_battle_start.php?", b.triple() + power(30));
    win(b, "pvp_mirror_battle_result.php?");
    auto r = post("moderation", "user_num=" + std::to_string(b.userNum) + "&forever=1", "/__test/");
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    for (int i = 0; i < 15; ++i) EXPECT_NE(parseJson(opponent(a))["user_name"].asString(), b.name);
    EXPECT_EQ(parseJson(call("rank_list_pvp_mirror.php?", "channel=1&" + a.pair()))["pvp_mirror_rank"].size(), 0u);
}

TEST_F(ArenaScripts, ParallelResultsForOneFightCountOnce) {
    TestAccount a = newAccount();
    opponent(a);
    ASSERT_EQ(start(a), "pvp_battle_start");
    std::atomic<int> counted{0}, other{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            httplib::Client c("127.0.0.1", port_);
            auto r = c.Post("/thornwick/pvp_battle_result.php?", a.triple() + "&result_key=" + kArenaKey, "text/plain");
            if (r && r->body == "ok")
                ++counted;
            else if (!r || r->body != "no_open_battle")
                ++other;
        });
    for (auto& th : threads) th.join();
    EXPECT_EQ(counted.load(), 1);
    EXPECT_EQ(other.load(), 0);
    EXPECT_EQ(standing(a)["win"].asInt(), 1);
}

// A fresh server's own sparring opponents carry names a player reads as names.
TEST_F(ArenaScripts, TheBuiltInOpponentsHavePlayersNames) {
    TestAccount a = newAccount();
    std::set<std::string> seen;
    for (int i = 0; i < 20; ++i) seen.insert(parseJson(opponent(a))["user_name"].asString());
    ASSERT_GE(seen.size(), 2u);
    for (const std::string& name : seen) {
        EXPECT_EQ(name.find('_'), std::string::npos) << name;
        EXPECT_EQ(name.find("Sparring"), std::string::npos) << name;
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(name[0]))) << name;
    }
}

// Bots from a seed are the opponents; the built-in sparring bots stay away.
TEST_F(ArenaScripts, SeededBotsAreTheOpponents) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("seed.json")) << R"({"bots": [{"name": "Seed_Knight", "level": 30, "power_max": 9000},
                                                         {"name": "Seed_Archer", "level": 35, "power_max": 11000}]})";
    srv::Seed::apply(*ctx().db, dir.file("seed.json"), serverNow());
    TestAccount a = newAccount();
    std::set<std::string> seen;
    for (int i = 0; i < 10; ++i) seen.insert(parseJson(opponent(a))["user_name"].asString());
    EXPECT_EQ(seen, (std::set<std::string>{"Seed_Knight", "Seed_Archer"}));
    Json::Value knight;
    for (int i = 0; i < 10 && knight.isNull(); ++i) {
        Json::Value o = parseJson(opponent(a));
        if (o["user_name"].asString() == "Seed_Knight") knight = o;
    }
    ASSERT_FALSE(knight.isNull());
    EXPECT_EQ(knight["user_level"].asInt(), 30);
    EXPECT_EQ(knight["attack_power"].asDouble(), 9000.0);
    EXPECT_EQ(knight["rank_point"].asInt(), 1000);
}

// A seeded bot's arena standings show on the arena rankings; an arena outside 0..2 refuses the seed.
TEST_F(ArenaScripts, SeededStandingsAreRanked) {
    testing_support::TempDir dir;
    std::ofstream(dir.file("seed.json")) << R"({"bots": [
        {"name": "Rank_A", "level": 30, "power_max": 9000,
         "arena": [{"arena": 0, "rank_point": 1500, "win": 9, "lose": 2, "suc_win": 3, "suc_win_max": 5},
                   {"arena": 1, "rank_point": 700, "win": 4, "lose": 4}]},
        {"name": "Rank_B", "level": 31, "power_max": 9100, "arena": [{"arena": 0, "rank_point": 1800, "win": 12, "lose": 1}]}]})";
    srv::Seed::apply(*ctx().db, dir.file("seed.json"), serverNow());
    TestAccount a = newAccount();
    const Json::Value ranked = parseJson(call("rank_list_pvp.php?", "channel=1&" + a.pair()))["pvp_rank"];
    ASSERT_GE(ranked.size(), 2u);
    EXPECT_EQ(ranked[0]["user_name"].asString(), "Rank_B");
    EXPECT_EQ(ranked[0]["rank_point"].asInt(), 1800);
    EXPECT_EQ(ranked[1]["user_name"].asString(), "Rank_A");
    EXPECT_EQ(ranked[1]["win"].asInt(), 9);
    const Json::Value endless = parseJson(call("rank_list_pvp_infinity.php?", "channel=1&" + a.pair()))["pvp_infinity_rank"];
    ASSERT_GE(endless.size(), 1u);
    EXPECT_EQ(endless[0]["user_name"].asString(), "Rank_A");
    EXPECT_EQ(endless[0]["rank_point"].asInt(), 700);

    std::ofstream(dir.file("bad.json")) << R"({"bots": [{"name": "Rank_C", "arena": [{"arena": 3}]}]})";
    EXPECT_THROW(srv::Seed::apply(*ctx().db, dir.file("bad.json"), serverNow()), std::runtime_error);
}

// The default seed's bots are the candidates: five at every hero level, each made up as the hero
// of its level in its level's kit.
class DefaultSeedArena : public ArenaScripts {
protected:
    void SetUp() override {
        ArenaScripts::SetUp();
        srv::Seed::apply(*ctx().db, testing_support::defaultServerSeedFile(), serverNow());
    }
};

// The search matches the hero that fights: the one the player plays now, not the best any of its
// heroes ever had. Every opponent drawn for it, ranked and endless, fights with about its power
// (a bot as the kit of its level: level 13 for the level-20 hero of 2,765, level 50 for the
// level-50 one); before, the best power was matched, and they met level-66 and level-85 bots.
TEST_F(DefaultSeedArena, EveryOpponentDrawnFightsWithThePowerOfTheHeroThePlayerPlays) {
    const double bestKit50 = PlayerTotals::power(PlayerTotals::ofKit(table_scales::bestKitAt(50)));
    struct Case {
        const char* what;
        int level;
        double now, best;
    } cases[] = {
        {"the chosen second hero of an account whose first is level 90", 20, 2765, 311070},
        {"a level-50 hero back in its level's kit after the best kit", 50, ArenaCopy::madeUpPower(50), bestKit50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TestAccount a = newAccount();
        sync(a, c.level, c.now, c.best);
        for (int i = 0; i < 5; ++i) {
            for (const std::string& reply : {opponent(a), call("get_pvp_infinity_user_info.php?", a.pair() + "&pvp_user_num=-1")}) {
                const Json::Value o = parseJson(reply);
                ASSERT_TRUE(o.isObject()) << reply;
                const int level = o["user_level"].asInt();
                EXPECT_NEAR(ArenaCopy::madeUpPower(level) / c.now, 1, 0.25) << o["user_name"] << " of level " << level;
            }
        }
    }
}

// The arenas with their own shortest fights: the quickest win the game plays reports 6.6 s after
// its start. A win reported sooner closes its fight uncounted, so starts and results at request
// speed farm nothing; one reported after a real fight's length counts.
class ArenaFightLength : public ArenaScripts {
protected:
    void SetUp() override {
        ArenaScripts::SetUp();
        ctx().settings.document.removeMember("fights");
        // More early starts than a day's entries: the day's count is EachArenaStopsAtItsDailyEntries'.
        ctx().settings.document["arena"]["daily_battles"] = 0;
    }
};

TEST_F(ArenaFightLength, AWinCountsOnlyAfterTheShortestFight) {
    TestAccount a = newAccount();
    opponent(a);
    struct Arena {
        const char* start;
        std::string form;
        const char* started;
        const char* result;
        const char* standing;
    } arenas[] = {
        {"pvp_battle_start.php?", "", "pvp_battle_start", "pvp_battle_result.php?", "my_pvp_ranking_info.php?"},
        {"pvp_infinity_battle_start.php?", power(), "pvp_infinity_battle_start", "pvp_infinity_battle_result.php?",
         "my_pvp_infinity_ranking_info.php?"},
        {"pvp_mirror_battle_start.php?", power(), "pvp_mirror_battle_start", "pvp_mirror_battle_result.php?",
         "my_pvp_mirror_ranking_info.php?"},
    };
    auto standingIn = [&](const Arena& arena) { return parseJson(call(arena.standing, "channel=1&" + a.triple())); };
    call("get_pvp_infinity_user_info.php?", a.pair() + "&pvp_user_num=-1");
    for (const Arena& arena : arenas) {
        SCOPED_TRACE(arena.start);
        const int64_t pointsBefore = standingIn(arena)["rank_point"].asInt64();
        for (int i = 0; i < 20; ++i) {
            ASSERT_EQ(call(arena.start, a.triple() + arena.form), arena.started);
            ASSERT_EQ(win(a, arena.result), "fight_too_short");
        }
        EXPECT_EQ(win(a, arena.result), "no_open_battle") << "the early result closed its fight";
        Json::Value farmed = standingIn(arena);
        EXPECT_EQ(farmed["win"].asInt(), 0);
        EXPECT_LE(farmed["rank_point"].asInt64(), pointsBefore);

        ASSERT_EQ(call(arena.start, a.triple() + arena.form), arena.started);
        passTime(6);
        EXPECT_EQ(win(a, arena.result), "ok");
        EXPECT_EQ(standingIn(arena)["win"].asInt(), 1);
    }
}

// A standing request (or the next endless opponent) beside a fight still inside its shortest
// length settles nothing: the win reported after the fight's length counts. A fight past its
// length and the grace with no win reported is lost at the standing.
TEST_F(ArenaFightLength, AStandingRequestLeavesAFightInsideItsShortestLengthOpen) {
    TestAccount a = newAccount();
    opponent(a);
    call("get_pvp_infinity_user_info.php?", a.pair() + "&pvp_user_num=-1");
    struct Arena {
        const char* start;
        std::string form;
        const char* result;
        const char* standing;
    } arenas[] = {
        {"pvp_battle_start.php?", "", "pvp_battle_result.php?", "my_pvp_ranking_info.php?"},
        {"pvp_infinity_battle_start.php?", power(), "pvp_infinity_battle_result.php?", "my_pvp_infinity_ranking_info.php?"},
        {"pvp_mirror_battle_start.php?", power(), "pvp_mirror_battle_result.php?", "my_pvp_mirror_ranking_info.php?"},
    };
    auto standingIn = [&](const Arena& arena) { return parseJson(call(arena.standing, "channel=1&" + a.triple())); };
    for (const Arena& arena : arenas) {
        SCOPED_TRACE(arena.start);
        ASSERT_NE(call(arena.start, a.triple() + arena.form).find("start"), std::string::npos);
        passTime(4);
        EXPECT_EQ(standingIn(arena)["lose"].asInt(), 0);
        call("get_pvp_infinity_user_info.php?", a.pair() + "&pvp_user_num=-1");
        passTime(3);
        EXPECT_EQ(win(a, arena.result), "ok");
        Json::Value s = standingIn(arena);
        EXPECT_EQ(s["win"].asInt(), 1);
        EXPECT_EQ(s["lose"].asInt(), 0);

        ASSERT_NE(call(arena.start, a.triple() + arena.form).find("start"), std::string::npos);
        passTime(20);
        EXPECT_EQ(standingIn(arena)["lose"].asInt(), 1) << "a fight past its length and the grace";
    }
}

// Each arena stops at the fights a server day the game gives: the ranked arena at thirty, the
// endless arena at its fifty entries and the mirror at its ten, each counted on its own and for
// each account; the next server day starts over, and the settings may cap one arena alone.
TEST_F(ArenaScripts, EachArenaStopsAtItsDailyEntries) {
    TestAccount a = newAccount(), b = newAccount();
    for (const TestAccount* who : {&a, &b}) {
        opponent(*who);
        call("get_pvp_infinity_user_info.php?", who->pair() + "&pvp_user_num=-1");
    }
    struct Arena {
        const char* start;
        std::string form;
        const char* started;
        int entries;
    } arenas[] = {
        {"pvp_battle_start.php?", "", "pvp_battle_start", 30},
        {"pvp_infinity_battle_start.php?", power(), "pvp_infinity_battle_start", 50},
        {"pvp_mirror_battle_start.php?", power(), "pvp_mirror_battle_start", 10},
    };
    for (const Arena& arena : arenas) {
        SCOPED_TRACE(arena.start);
        for (int i = 0; i < arena.entries; ++i) ASSERT_EQ(call(arena.start, a.triple() + arena.form), arena.started) << i;
        EXPECT_EQ(call(arena.start, a.triple() + arena.form), "No arena battles are left today.");
        EXPECT_EQ(call(arena.start, b.triple() + arena.form), arena.started) << "another account";
    }
    at(86400);
    for (const Arena& arena : arenas)
        EXPECT_EQ(call(arena.start, a.triple() + arena.form), arena.started) << arena.start << ": a new server day";

    ctx().settings.document["arena"]["daily_battles"]["mirror"] = 2;
    EXPECT_EQ(call("pvp_mirror_battle_start.php?", a.triple() + power()), "pvp_mirror_battle_start");
    EXPECT_EQ(call("pvp_mirror_battle_start.php?", a.triple() + power()), "No arena battles are left today.");
    EXPECT_EQ(start(a), "pvp_battle_start") << "the ranked arena keeps its own cap";
    EXPECT_EQ(call("pvp_infinity_battle_start.php?", a.triple() + power()), "pvp_infinity_battle_start")
        << "and the endless its own";
}

class CappedArena : public ArenaScripts {
    std::string arenaSettings() const override { return R"("daily_battles": 2)"; }
};

TEST_F(CappedArena, DailyCapRefusesWithAText) {
    TestAccount a = newAccount();
    opponent(a);
    EXPECT_EQ(start(a), "pvp_battle_start");
    EXPECT_EQ(start(a), "pvp_battle_start");
    std::string refusal = start(a);
    EXPECT_NE(refusal, "pvp_battle_start");
    EXPECT_FALSE(refusal.empty());
    EXPECT_EQ(win(a), "no_open_battle") << "the refused start opened nothing";
    at(86400);
    EXPECT_EQ(start(a), "pvp_battle_start");
}

// --- a player's own totals

// A level-30 hero's totals as the game reports them, every one set apart from the others (the
// hero's sums give no MP and no weight); a value of "" leaves the member out.
std::string totalsForm(const std::map<std::string, std::string>& changes = {}) {
    std::map<std::string, std::string> v = {
        {"user_level", "30"}, {"hp", "5200"},      {"mp", "0"},         {"atk_min", "210"},   {"atk_max", "320"},
        {"atk_magic", "150"}, {"def", "21.5"},     {"def_magic", "15.2"}, {"crt", "12.25"},  {"crt_dmg", "151"},
        {"pen", "14.5"},      {"acc", "96.5"},     {"dod", "12.75"},    {"die", "0.45"},      {"hp_res", "0.012"},
        {"mp_res", "0"},      {"die_def", "0.3"},  {"crt_def", "2.5"},  {"crt_dmg_def", "5"}, {"weight", "0"},
        {"pen_magic", "10.5"}};
    for (const auto& [m, x] : changes) v[m] = x;
    std::string out;
    for (const auto& [m, x] : v)
        if (!x.empty()) out += "&" + m + "=" + enc(x);
    return out;
}

// Totals as a report's fields, at `level`; every number written so it reads back as the same double.
std::map<std::string, std::string> fieldsOf(const Json::Value& t, int level) {
    std::map<std::string, std::string> v = {{"user_level", std::to_string(level)}};
    char text[32];
    for (const std::string& m : t.getMemberNames()) {
        std::snprintf(text, sizeof text, "%.17g", t[m].asDouble());
        v[m] = text;
    }
    return v;
}

// Totals only the top level can gather, reported at `level`.
std::map<std::string, std::string> pastTheBoundAt(int level) { return fieldsOf(arena_test::pastTheBoundOf(level), level); }

class ArenaTotals : public ArenaScripts {
protected:
    void SetUp() override {
        ArenaScripts::SetUp();
        // A seeded bot of no level is nobody's opponent and keeps the built-in ones away: the
        // accounts of the test are the only candidates.
        testing_support::TempDir dir;
        std::ofstream(dir.file("seed.json")) << R"({"bots": [{"name": "Idle_Bot", "level": 0}]})";
        srv::Seed::apply(*ctx().db, dir.file("seed.json"), serverNow());
    }
    std::string report(const TestAccount& a, const std::map<std::string, std::string>& changes = {}) {
        return call("pvp_my_data_update.php?", a.triple() + totalsForm(changes));
    }
    // A player with a level on the server: a candidate for the others.
    TestAccount candidate() {
        TestAccount a = newAccount();
        call("pvp_mirror_battle_start.php?", a.triple() + power(30));
        return a;
    }
};

// One account reports its hero's totals; another meets exactly those as its opponent. Until the
// report the server still answers, with a copy it made up.
TEST_F(ArenaTotals, TheReportedTotalsAreTheCopyAnotherPlayerMeets) {
    TestAccount a = candidate(), b = newAccount();
    Json::Value before = parseJson(opponent(b));
    ASSERT_EQ(before["user_name"].asString(), a.name);
    expectWellFormedCopy(before);
    EXPECT_NE(before["hp"].asDouble(), 5200.0) << "made up: nothing was reported";

    ASSERT_EQ(report(a), "ok");
    auto current = [&] { return parseJson(call("get_pvp_user_info_init.php?", b.pair() + "&pvp_backup_user_num=0")); };
    Json::Value met = current();
    ASSERT_EQ(met["user_name"].asString(), a.name);
    expectWellFormedCopy(met);
    const std::pair<const char*, double> kSent[] = {
        {"hp", 5200},  {"mp", 0},        {"atk_min", 210}, {"atk_max", 320},   {"atk_magic", 150}, {"def", 21.5},
        {"def_magic", 15.2}, {"crt", 12.25}, {"crt_dmg", 151}, {"pen", 14.5},   {"acc", 96.5},      {"dod", 12.75},
        {"die", 0.45}, {"hp_res", 0.012}, {"mp_res", 0},   {"crt_def", 2.5},   {"crt_dmg_def", 5}};
    for (const auto& [m, v] : kSent) EXPECT_EQ(met[m].asDouble(), v) << m;
    EXPECT_EQ(met["user_level"].asInt(), 30);
    EXPECT_GT(met["attack_power"].asDouble(), 0);
    EXPECT_EQ(met["select_skill"], before["select_skill"]) << "the skills and looks stay the made-up ones";

    // A later report, once the hero has grown, replaces the earlier one; the endless chain meets it
    // as it stands too.
    sync(a, 31, 15000);
    ASSERT_EQ(report(a, {{"hp", "6100"}, {"user_level", "31"}}), "ok");
    EXPECT_EQ(current()["hp"].asDouble(), 6100.0);
    Json::Value endless = parseJson(call("get_pvp_infinity_user_info.php?", b.pair() + "&pvp_user_num=-1"));
    EXPECT_EQ(endless["user_name"].asString(), a.name);
    EXPECT_EQ(endless["hp"].asDouble(), 6100.0);
    EXPECT_EQ(endless["user_level"].asInt(), 31);
}

// Totals no hero of the game can have are refused whole: the copy the others meet stays the last
// one that was a hero's. So does one sent for an account by anyone but its own device.
TEST_F(ArenaTotals, AForgedReportIsRefusedAndTheLastGoodCopyStays) {
    TestAccount a = candidate(), b = newAccount(), other = newAccount();
    ASSERT_EQ(report(a), "ok");
    TestAccount stale = a;
    stale.backupId = other.backupId;
    struct Case {
        const char* what;
        std::map<std::string, std::string> changes;
    } cases[] = {
        {"a stat left out", {{"atk_max", ""}}},
        {"a stat that is no number", {{"acc", "lots"}}},
        {"a negative stat", {{"dod", "-3"}}},
        {"no HP", {{"hp", "0"}}},
        {"crits past every blow", {{"crt", "150"}}},
        {"instant kills past every blow", {{"die", "101"}}},
        {"a level past the table's", {{"user_level", "100"}}},
        {"no level", {{"user_level", ""}}},
        {"more power than any hero has", {{"hp", "1e13"}}},
        {"an attack past any hero's", {{"atk_min", "1e12"}, {"atk_max", "1e12"}}},
        {"a level-5 hero with a power only the top level gathers", pastTheBoundAt(5)},
    };
    for (const Case& c : cases) EXPECT_EQ(report(a, c.changes), "copy_refused") << c.what;
    EXPECT_EQ(call("pvp_my_data_update.php?", stale.triple() + totalsForm({{"hp", "9999"}})), "not_useing_name_uuid");
    EXPECT_EQ(call("pvp_my_data_update.php?", a.pair() + totalsForm({{"hp", "9999"}})), "not_useing_name_uuid")
        << "no backup id";
    // An older game's bare request is answered as it always was, and changes nothing.
    EXPECT_EQ(call("pvp_my_data_update.php?", ""), "ok");

    Json::Value met = parseJson(opponent(b));
    ASSERT_EQ(met["user_name"].asString(), a.name);
    EXPECT_EQ(met["hp"].asDouble(), 5200.0);
    EXPECT_EQ(met["atk_max"].asDouble(), 320.0);
    EXPECT_EQ(met["crt"].asDouble(), 12.25);
}

// The forged copies of a sender who knows the bounds: no attack with every defence past any hero's,
// one stat alone taking all the room the power leaves, a level or a power past the account's own.
// Each is refused, with its reason in the log, and never served: the honest copy of the best kit
// stays the one the others meet.
TEST_F(ArenaTotals, ForgedCopiesAreRefusedAndTheBestKitStands) {
    TestAccount a = newAccount(), b = newAccount();
    constexpr int kLevel = table_scales::kTopLevel;
    const Json::Value honest = srv::PlayerTotals::ofKit(table_scales::bestKitAt(kLevel));
    const double power = srv::PlayerTotals::power(honest);
    const srv::PlayerTotals::LevelBound bound = srv::PlayerTotals::boundAt(kLevel);
    // Synced well past the kit's power, so the stats' own bounds do the refusing below.
    sync(a, kLevel, bound.power);
    ASSERT_EQ(report(a, fieldsOf(honest, kLevel)), "ok");
    auto met = [&] { return parseJson(call("get_pvp_user_info_init.php?", b.pair() + "&pvp_backup_user_num=0")); };
    auto expectHonest = [&](const char* after) {
        const Json::Value m = met();
        ASSERT_EQ(m["user_name"].asString(), a.name) << after;
        for (const char* s : {"hp", "atk_max", "def", "dod", "acc"})
            EXPECT_EQ(m[s].asDouble(), honest[s].asDouble()) << s << " after " << after;
        EXPECT_EQ(m["user_level"].asInt(), kLevel) << after;
    };
    expectHonest("the honest report");

    // One stat grown until the power reaches its bound (a hair short of it): the power lets it by.
    auto alone = [&](const char* stat) {
        Json::Value t = honest;
        Json::Value step = honest;
        step[stat] = honest[stat].asDouble() + 1;
        const double slope = srv::PlayerTotals::power(step) - power;
        t[stat] = honest[stat].asDouble() + (bound.power * (1 - 1e-6) - power) / slope;
        EXPECT_LE(srv::PlayerTotals::power(t), bound.power) << stat;
        return fieldsOf(t, kLevel);
    };
    Json::Value unarmed = honest;
    for (const char* s : {"atk_min", "atk_max", "atk_magic"}) unarmed[s] = 0;
    for (const char* s : {"def", "def_magic", "dod", "acc", "pen", "crt_dmg"}) unarmed[s] = 1e15;
    struct Case {
        const char* what;
        std::map<std::string, std::string> fields;
        const char* reason;
    } cases[] = {
        {"no attack, every defence at 1e15", fieldsOf(unarmed, kLevel), "def past any hero's of level 99"},
        {"dodge alone at the power's bound", alone("dod"), "dod past any hero's of level 99"},
        {"defence alone at the power's bound", alone("def"), "def past any hero's of level 99"},
        {"accuracy alone at the power's bound", alone("acc"), "acc past any hero's of level 99"},
    };
    // Refused, and the reason the log gives for it.
    auto refusedFor = [&](const std::map<std::string, std::string>& fields) {
        const size_t before = logLines().size();
        const std::string answer = report(a, fields);
        const std::vector<std::string> log = logLines();
        for (size_t i = before; i < log.size(); ++i)
            if (log[i].find("refused: ") != std::string::npos) return answer + " " + log[i].substr(log[i].find("refused: ") + 9);
        return answer;
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusedFor(c.fields), std::string("copy_refused ") + c.reason) << c.what;
        expectHonest(c.what);
    }

    // The account's own level and power: a report may pass neither (another hero of the account
    // syncs a lower level; the hero it plays counts a low power).
    sync(a, 50, bound.power);
    EXPECT_EQ(refusedFor(fieldsOf(honest, kLevel)), "copy_refused a level past the account's own, 50");
    expectHonest("a level past the account's own");
    sync(a, kLevel, power / 10);
    EXPECT_EQ(refusedFor(fieldsOf(honest, kLevel)).substr(0, 48), "copy_refused a power far past the account's own,");
    expectHonest("a power past the account's own");
    // Synced again as it stands, the same report is kept.
    sync(a, kLevel, power);
    EXPECT_EQ(report(a, fieldsOf(honest, kLevel)), "ok");
}

// What an older server kept is held to the bounds in force when it is served: a stored copy no
// hero can have is never met, a made-up one stands in its place.
TEST_F(ArenaTotals, AStoredCopyPastTheBoundsIsNeverServed) {
    TestAccount a = candidate(), b = newAccount();
    ASSERT_EQ(report(a), "ok");
    Json::Value stored = parseJson(call("get_pvp_user_info_init.php?", b.pair() + "&pvp_backup_user_num=0"));
    ASSERT_EQ(stored["hp"].asDouble(), 5200.0);
    // What an older server kept: no attack and defences at 1e15.
    ctx().db->write([&] {
        auto st = ctx().db->prepare(
            "UPDATE arena_totals SET totals_json = json_set(totals_json, '$.atk_min', 0, '$.atk_max', 0, '$.atk_magic', 0, "
            "'$.def', 1e15, '$.dod', 1e15) WHERE user_num = ?");
        st.bind(1, a.userNum);
        st.run();
        return 0;
    });
    const Json::Value met = parseJson(call("get_pvp_user_info_init.php?", b.pair() + "&pvp_backup_user_num=0"));
    ASSERT_EQ(met["user_name"].asString(), a.name);
    EXPECT_LT(met["dod"].asDouble(), 1000);
    EXPECT_GT(met["atk_max"].asDouble(), 0);
    EXPECT_NE(met["hp"].asDouble(), 5200.0) << "made up, not the stored record";
}

// A copy is matched by what it fights as, and handed out only so, whatever its account synced
// since. Uploaded at level 99, then synced at level 1, it is no level-1 searcher's opponent (before,
// it was drawn by its sync and served as uploaded); the level-99 searcher who drew it meets it
// again as it was, and once its account uploads a level-1 hero in its place, the draw is made
// again and brings a level-98 bot (before, the level-1 copy was served in its place).
TEST_F(ArenaTotals, ACopyFightsAsItWasMatchedWhateverItsAccountSyncedSince) {
    // Six bots of level 1, so the five nearest stand at that level with the one just met left out;
    // five of level 98.
    testing_support::TempDir dir;
    Json::Value seed;
    for (int level : {1, 98})
        for (int i = 0; i < (level == 1 ? 6 : 5); ++i) {
            Json::Value bot;
            bot["name"] = "Bot_" + std::to_string(level) + "_" + std::to_string(i);
            bot["level"] = level;
            bot["power_max"] = ArenaCopy::madeUpPower(level);
            seed["bots"].append(bot);
        }
    std::ofstream(dir.file("seed.json")) << seed;
    srv::Seed::apply(*ctx().db, dir.file("seed.json"), serverNow());

    const Json::Value top = PlayerTotals::ofKit(table_scales::kitOf(99)), first = PlayerTotals::ofKit(table_scales::kitOf(1));
    TestAccount x = newAccount(), high = newAccount(), low = newAccount();
    sync(x, 99, PlayerTotals::power(top));
    ASSERT_EQ(report(x, fieldsOf(top, 99)), "ok");
    sync(high, 99, PlayerTotals::power(top));
    bool drawn = false;
    for (int i = 0; i < 100 && !drawn; ++i) drawn = parseJson(opponent(high))["user_name"].asString() == x.name;
    ASSERT_TRUE(drawn) << "the level-99 copy is among the level-99 searcher's nearest";

    sync(x, 1, 70);
    sync(low, 1, 70);
    for (int i = 0; i < 40; ++i) {
        const Json::Value o = parseJson(opponent(low));
        EXPECT_NE(o["user_name"].asString(), x.name) << "draw " << i;
        EXPECT_EQ(o["user_level"].asInt(), 1) << "draw " << i;
    }
    auto current = [&] { return parseJson(call("get_pvp_user_info_init.php?", high.pair() + "&pvp_backup_user_num=0")); };
    Json::Value met = current();
    EXPECT_EQ(met["user_name"].asString(), x.name);
    EXPECT_EQ(met["user_level"].asInt(), 99);
    EXPECT_EQ(met["hp"].asDouble(), top["hp"].asDouble());

    sync(x, 1, PlayerTotals::power(first));
    ASSERT_EQ(report(x, fieldsOf(first, 1)), "ok");
    met = current();
    EXPECT_NE(met["user_name"].asString(), x.name);
    EXPECT_EQ(met["user_level"].asInt(), 98) << "its level-1 hero is no level-99 searcher's opponent";
    EXPECT_EQ(current()["user_name"], met["user_name"]) << "the new draw is the current opponent";
}

// The totals a player reports are held to the hero it plays, the one the search matches it by:
// while its level-20 hero counts 2,765, that level's kit (7,041) is past its room, however strong
// its other hero; once the hero counts the kit's power, they are kept.
TEST_F(ArenaTotals, AReportIsHeldToTheHeroThePlayerPlays) {
    TestAccount a = newAccount();
    const Json::Value kit = PlayerTotals::ofKit(table_scales::kitOf(20));
    sync(a, 20, 2765, 311070);
    EXPECT_EQ(report(a, fieldsOf(kit, 20)), "copy_refused");
    sync(a, 20, PlayerTotals::power(kit), 311070);
    EXPECT_EQ(report(a, fieldsOf(kit, 20)), "ok");
}

class GuildMemberRecord : public ArenaScripts {
protected:
    TestAccount player(const std::string& name) { return namedAccount(name); }
    std::string g(const std::string& script, const TestAccount& who, const std::string& rest = "") {
        auto r = guildPost(script, who, rest);
        EXPECT_TRUE(r);
        return r ? r->body : "";
    }
    std::string gngi(const TestAccount& who) {
        Json::Value v = parseJson(g("guild_info.php?", who));
        return "guild_name=" + enc(v["guild_name"].asString()) + "&guild_id=" + v["guild_id"].asString();
    }
    std::string key(const TestAccount& member, const TestAccount& asker) {
        Json::Value list = parseJson(g("guild_member_list.php?", asker, gngi(asker)));
        for (const auto& m : list["guild_member_list"])
            if (m["user_name"].asString() == member.name) return m["user_uuid"].asString();
        return "";
    }
    static std::string stats() {
        return "user_level=30&user_attack_power_now=1000&user_attack_power_max=1200&costume_type=0&costume_num=1";
    }
};

TEST_F(GuildMemberRecord, OnlyWithinTheSameGuild) {
    TestAccount boss = player("RecordBoss"), ann = player("RecordAnn"), other = player("OtherBoss");
    ASSERT_EQ(g("guild_make.php?", boss, "guild_name=Lanterns&" + stats()), "possible_name");
    ASSERT_EQ(g("guild_search_join.php?", ann, "guild_name=Lanterns&" + stats()), "guild_auto_search_join_complate");
    ASSERT_EQ(g("guild_make.php?", other, "guild_name=Candles&" + stats()), "possible_name");
    call("pvp_mirror_battle_start.php?", ann.triple() + power(44));
    const std::string annKey = key(ann, boss);
    ASSERT_FALSE(annKey.empty());

    Json::Value rec = parseJson(g("guild_member_info.php?", boss, gngi(boss) + "&guild_member_name=RecordAnn&guild_member_uuid=" + annKey));
    expectWellFormedCopy(rec);
    EXPECT_EQ(rec["user_name"].asString(), "RecordAnn");
    EXPECT_EQ(rec["user_level"].asInt(), 44);
    EXPECT_EQ(rec["guild_name"].asString(), "Lanterns");

    TestAccount impostor = boss;
    impostor.name = "RecordAnn";
    struct Case {
        TestAccount asker;
        std::string rest, reply;
    } cases[] = {
        {other, gngi(other) + "&guild_member_name=RecordAnn&guild_member_uuid=" + annKey, "no_guild_member_info_data"},
        {other, gngi(boss) + "&guild_member_name=RecordAnn&guild_member_uuid=" + annKey, "no_guild_member_info_data"},
        {boss, gngi(boss) + "&guild_member_name=RecordAnn&guild_member_uuid=" + ann.uuid, "no_guild_member_info_data"},
        {boss, gngi(boss) + "&guild_member_name=RecordBoss&guild_member_uuid=" + annKey, "no_guild_member_info_data"},
        {boss, gngi(boss) + "&guild_member_name=OtherBoss&guild_member_uuid=" + key(other, other), "no_guild_member_info_data"},
        {boss, "guild_name=Candles&guild_id=x&guild_member_name=RecordAnn&guild_member_uuid=" + annKey, "no_guild_member_info_data"},
        {impostor, gngi(boss) + "&guild_member_name=RecordAnn&guild_member_uuid=" + annKey, "no_user_data"},
    };
    for (const auto& c : cases) EXPECT_EQ(g("guild_member_info.php?", c.asker, c.rest), c.reply) << c.asker.name << " " << c.rest;

    ASSERT_EQ(g("guild_member_drop.php?", ann, gngi(ann)), "guild_member_drop_complate");
    EXPECT_EQ(g("guild_member_info.php?", boss, gngi(boss) + "&guild_member_name=RecordAnn&guild_member_uuid=" + annKey),
              "no_guild_member_info_data")
        << "a member who left";
}

// A data folder from before the copies kept what they fight as: its kept totals gain their level
// and power (none for a record no hero can have, whose copy is made up), and a current opponent
// drawn before keeps its place until its next re-serve draws again.
TEST(ArenaStorage, AnOlderDataFolderGainsTheCopiesFigures) {
    Json::Value honest = PlayerTotals::ofKit(table_scales::kitOf(30));
    honest["user_level"] = 30;
    Json::Value forged = honest;
    forged["dod"] = 1e15;
    testing_support::TempDir dir;
    srv::ServerOptions o = server_test::olderDataFolder(dir,
        "CREATE TABLE arena_totals (user_num INTEGER PRIMARY KEY, totals_json TEXT NOT NULL, updated_at INTEGER NOT NULL);"
        "INSERT INTO arena_totals VALUES (7, '" + Json::FastWriter().write(honest) + "', 100);"
        "INSERT INTO arena_totals VALUES (8, '" + Json::FastWriter().write(forged) + "', 100);"
        "CREATE TABLE arena_standing (user_num INTEGER NOT NULL, arena INTEGER NOT NULL, "
        "rank_point INTEGER NOT NULL DEFAULT 0, win INTEGER NOT NULL DEFAULT 0, lose INTEGER NOT NULL DEFAULT 0, "
        "suc_win INTEGER NOT NULL DEFAULT 0, suc_win_max INTEGER NOT NULL DEFAULT 0, "
        "current_opponent INTEGER NOT NULL DEFAULT 0, previous_opponent INTEGER NOT NULL DEFAULT 0, "
        "chain_step INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (user_num, arena));"
        "INSERT INTO arena_standing (user_num, arena, rank_point, current_opponent) VALUES (9, 0, 1040, 7);");
    server_test::eachOfTwoStarts(o, [&](srv::Database& db, int start) {
        // Each kept row as "user level/power", and the standing as "rank point/current/drawn for".
        const std::string rows = db.read([&] {
            std::string out;
            auto st = db.prepare("SELECT user_num, COALESCE(level, -1), COALESCE(power, -1) FROM arena_totals ORDER BY user_num");
            while (st.step()) out += std::to_string(st.i64(0)) + " " + std::to_string(st.i64(1)) + "/" + std::to_string(std::llround(st.f64(2))) + "; ";
            auto standing = db.prepare("SELECT rank_point, current_opponent, matched_for FROM arena_standing");
            while (standing.step())
                out += std::to_string(standing.i64(0)) + "/" + std::to_string(standing.i64(1)) + "/" + std::to_string(standing.f64(2));
            return out;
        });
        EXPECT_EQ(rows, "7 30/" + std::to_string(std::llround(PlayerTotals::power(honest))) + "; 8 -1/-1; 1040/7/0.000000")
            << "start " << start;
    });
}

}  // namespace
