// The fights' searches and starts where no hub is up to open them over, on the real game and its
// local server seeded with one bot, a raid and the world boss: a new player's intro and first-run
// tutorial battle, and a returning player's title before the hub has loaded the save, as a quick
// hand in the window (or the command channel) could send them. None goes out, so the server opens
// no fight, spends no entry of the day and settles no loss; nothing opens over the boot scenes and
// the gold, diamonds, entries and time stamps on disk stay what they were. Then the same player
// with no server at all: the arena's, the raid's and the world boss's buttons end their wait box
// in "Fail" and tell the player the mode needs the server.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/SavedFiles.h"
#include "tests/support/ServerDatabase.h"

namespace {

using testing_support::Script;

// Every search and start the command channel sends, with the name its refusal logs.
struct Ask {
    const char* request;
    const char* name;
};
const Ask kAsks[] = {
    {"pvp_opponent", "PopupCompetition"},       {"pvp_opponent_now", "PopupCompetition"},
    {"pvp_start", "PVP_SCENE"},                 {"pvp_mirror_start", "MIRROR_SCENE"},
    {"pvp_infinity_next", "PVP_INFINITY_SCENE"}, {"raid_start", "RAID_SCENE"},
    {"worldboss_start", "WORLDBOSS_SCENE"},
};

// Sends every search and start where `scene` runs; the indices of the checks that follow.
struct Asked {
    int stillThere, client, logged;
};
Asked askEverything(Script& s, const std::string& scene) {
    for (const Ask& a : kAsks) s.add(std::string("server send ") + a.request);
    s.add("server wait 10");
    s.add("advance 1.5");
    return {s.add("run_until scene " + scene + " 1"), s.add("server"), s.add("log 300")};
}

// What one such round left: no scene pushed, no arena hub, every request refused by name.
void expectNothingAsked(const std::vector<Json::Value>& r, const Asked& at, const std::string& why) {
    EXPECT_TRUE(r[at.stillThere]["met"].asBool()) << "nothing opened over it";
    for (const Json::Value& n : r[at.client]["server"]["notices"]) {
        EXPECT_NE(n["kind"].asString(), "scene") << n["text"];
        EXPECT_FALSE(n["kind"].asString() == "popup" && n["value"].asInt() == 98) << "no arena hub";
    }
    const std::string log = r[at.logged].toStyledString();
    for (const Ask& a : kAsks)
        EXPECT_NE(log.find(std::string(a.name) + " not asked for: it could not open here (" + why + ")"),
                  std::string::npos)
            << a.request << "\n" << log;
    for (const char* sent : {"onPostPvpUserInfo", "onPostPvpStart", "onPostPvpMirrorStart", "onPostRaidStart",
                             "onPostWorldBossStart", "onPostPvpInfinityUserInfo"})
        EXPECT_EQ(log.find(std::string(sent) + " completed"), std::string::npos) << sent << " went out";
}

TEST(EarlyArenaReplyEndToEnd, NoSearchOrStartGoesOutOverTheBootScenesAndOfflineTheModesSayTheyNeedTheServer) {
    testing_support::TempDir dir;
    // The arena fixture's bot beside the raid fixture's bosses.
    Json::Value merged = testing_support::savedJson(testing_support::sourceDir() + "/tests/fixtures/raid_seed.json");
    merged["bots"] = testing_support::savedJson(testing_support::sourceDir() + "/tests/fixtures/arena_seed.json")["bots"];
    const std::string seed = dir.file("seed.json");
    std::ofstream(seed) << merged.toStyledString();
    const std::string db = dir.file("server") + "/game.sqlite3";
    const char* kNoFights = "SELECT COUNT(*) FROM battle";

    // A new player signs in and asks for every fight over the intro and the tutorial battle, then
    // goes on to the hub and grows past the arena's level.
    Script first;
    std::vector<int> reached = testing_support::addBootRoad(first);
    {
        // The boot road's lines, with the rounds put in once each boot scene runs.
        Script withRounds;
        std::vector<int> moved;
        Asked intro{}, tutorial{};
        for (size_t i = 0; i < first.lines.size(); ++i) {
            const int at = withRounds.add(first.lines[i]);
            for (int r : reached)
                if (r == static_cast<int>(i)) moved.push_back(at);
            if (first.lines[i] == "run_until scene Intro_Scene 5") {
                withRounds.add("server wait 60");  // the first login's reply
                intro = askEverything(withRounds, "Intro_Scene");
            }
            if (first.lines[i] == "run_until scene INTRO_BATTLE_SCENE 10")
                tutorial = askEverything(withRounds, "INTRO_BATTLE_SCENE");
        }
        for (const char* line : {"progress exp 0 100000", "server send sync", "server wait 10"}) withRounds.add(line);
        withRounds.add("quit");
        const testing_support::GameRun run = testing_support::playScript(dir, withRounds, "", seed);
        ASSERT_TRUE(testing_support::expectRunOk(run, withRounds, moved)) << run.err;
        {
            SCOPED_TRACE("the intro");
            expectNothingAsked(run.replies, intro, "the hub is not up");
        }
        {
            SCOPED_TRACE("the tutorial battle");
            expectNothingAsked(run.replies, tutorial, "the hub is not up");
        }
    }
    EXPECT_EQ(testing_support::serverQueryInt(db, kNoFights), 0) << "the server opened no fight";
    const Json::Value before = testing_support::savedJson(dir.file("game/user_data.json"));
    ASSERT_GT(before["user_number"].asInt(), 0) << "signed in";
    ASSERT_GT(before["dia"].asDouble(), 0) << "the first run's gift";

    // The time stamps a returning player's save holds.
    Json::Value stamps = testing_support::savedJson(dir.file("game/user_time_data.json"));
    if (!stamps.isObject()) stamps = Json::Value(Json::objectValue);
    stamps["data_load_time"] = 1111;
    stamps["data_save_time"] = 2222;
    stamps["rank_reset_time"] = 3333;
    std::ofstream(dir.file("game/user_time_data.json")) << stamps.toStyledString();

    // Back at the title: every fight asked for before anything loads the save. The ranking window
    // opened there counts its lists' life from the reset time and stamps a new one at its first
    // tick: from a store that never read the stamp.
    Script back;
    back.add("advance 2");
    const Asked title = askEverything(back, "C_MAINLOADING");
    back.add("popup 36");
    back.add("advance 2");
    back.add("popup_close all");
    const int stampLog = back.add("log 100");
    back.add("quit");
    const testing_support::GameRun atTitle = testing_support::playScript(dir, back, "", seed);
    ASSERT_GT(atTitle.replies.size(), static_cast<size_t>(stampLog)) << atTitle.err;
    expectNothingAsked(atTitle.replies, title, "the save is not loaded yet");
    EXPECT_NE(atTitle.replies[stampLog].toStyledString().find("\\\"rank_reset_time\\\" not written"), std::string::npos)
        << atTitle.replies[stampLog];
    EXPECT_EQ(testing_support::serverQueryInt(db, kNoFights), 0) << "the server opened no fight";
    EXPECT_EQ(testing_support::serverQueryInt(db, "SELECT COUNT(*) FROM arena_standing WHERE lose > 0"), 0)
        << "no loss settled";

    const Json::Value after = testing_support::savedJson(dir.file("game/user_data.json"));
    for (const char* key : {"gold", "dia", "competition_count_00", "competition_count_01", "pvp_enter_count",
                            "raid_count_00", "worldboss_count"})
        EXPECT_EQ(after[key], before[key]) << key;
    const Json::Value times = testing_support::savedJson(dir.file("game/user_time_data.json"));
    EXPECT_EQ(times["data_load_time"].asInt(), 1111);
    EXPECT_EQ(times["data_save_time"].asInt(), 2222);
    EXPECT_EQ(times["rank_reset_time"].asInt(), 3333);

    // The same player with no server to reach, in the hub: the arena button, the raid's and the
    // world boss's entries. Each wait box shows "Fail" when its five seconds are up, and then the
    // player reads why.
    Script offline;
    for (const char* line : {"advance 10", "tap 240 135", "run_until scene Loading_Scene 5",
                             "run_until scene LOBBY_SCENE_01 10", "advance 6", "popup_close all"})
        offline.add(line);
    struct Button {
        const char* line;
        int failed = 0, told = 0;
    };
    Button buttons[] = {{"hub arena"}, {"fight raid 0"}, {"fight worldboss"}};
    for (Button& b : buttons) {
        offline.add(b.line);
        offline.add("advance 5.2");
        b.failed = offline.add("dump-json");
        offline.add("server wait 5");
        // The box closes 0.6 s after its "Fail"; the text box stays 2 s.
        offline.add("advance 1");
        b.told = offline.add("dump-json");
        offline.add("advance 3");
    }
    offline.add("quit");
    const testing_support::GameRun alone = testing_support::playOffline(dir, offline);
    ASSERT_GT(alone.replies.size(), static_cast<size_t>(buttons[2].told)) << alone.err;
    const std::string needsServer = testing_support::dataText("TEXT_MAIN_130");
    ASSERT_FALSE(needsServer.empty());
    for (const Button& b : buttons) {
        SCOPED_TRACE(b.line);
        const Json::Value& failed = alone.replies[b.failed]["dump"]["scene"];
        const Json::Value* box = testing_support::findNamed(failed, "PopupLoading");
        ASSERT_NE(box, nullptr) << "the wait box is up";
        EXPECT_EQ(testing_support::labelTexts(*box), std::vector<std::string>{"Fail"});
        EXPECT_EQ(testing_support::countText(Json::FastWriter().write(failed), needsServer), 0) << "not before it";
        const Json::Value& told = alone.replies[b.told]["dump"]["scene"];
        EXPECT_EQ(testing_support::findNamed(told, "PopupLoading"), nullptr) << "the wait box has closed";
        EXPECT_EQ(testing_support::countText(Json::FastWriter().write(told), needsServer), 1) << "then the player reads why";
    }
}

}  // namespace
