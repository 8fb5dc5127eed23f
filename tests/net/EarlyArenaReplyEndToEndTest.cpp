// A fight's start reply that reaches a returning player's title, before the hub has loaded the
// save: the real game and its local server seeded with one bot, a raid and the world boss, the
// ranked arena's opponent and start, the raid's start and the world boss's asked for from the
// title, as a quick hand in the window could. No fight may open over a store that never loaded
// the player's values, and the gold, diamonds and entries on disk stay what they were.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/SavedFiles.h"

namespace {

using testing_support::Script;

TEST(EarlyArenaReplyEndToEnd, AStartReplyAtTheTitleOpensNoFightAndKeepsTheSavedGoldAndDiamonds) {
    testing_support::TempDir dir;
    // The arena fixture's bot beside the raid fixture's bosses.
    Json::Value merged = testing_support::savedJson(testing_support::sourceDir() + "/tests/fixtures/raid_seed.json");
    merged["bots"] = testing_support::savedJson(testing_support::sourceDir() + "/tests/fixtures/arena_seed.json")["bots"];
    const std::string seed = dir.file("seed.json");
    std::ofstream(seed) << merged.toStyledString();

    // A new player signs in: the server knows the account, the save holds the first run's gift.
    // Its hero grows to level 30 and the server learns it, so the raid and the world boss are open
    // to it.
    Script first;
    first.add("advance 10");
    first.add("tap_node C_MAINLOADING/signin_button");
    const int intro = first.add("run_until scene Intro_Scene 5");
    first.add("server wait 60");
    const int grown = first.add("progress exp 0 70000");
    first.add("server send sync");
    first.add("server wait 10");
    first.add("quit");
    const testing_support::GameRun signedIn = testing_support::playScript(dir, first, "", seed);
    ASSERT_GT(signedIn.replies.size(), static_cast<size_t>(intro)) << signedIn.err;
    ASSERT_TRUE(signedIn.replies[intro]["met"].asBool()) << signedIn.err;
    ASSERT_EQ(signedIn.replies[grown]["progress"]["heroes"][0]["level"].asInt(), 30) << signedIn.err;
    const Json::Value before = testing_support::savedJson(dir.file("game/user_data.json"));
    ASSERT_GT(before["user_number"].asInt(), 0) << "signed in";
    ASSERT_GT(before["dia"].asDouble(), 0) << "the first run's gift";
    ASSERT_GT(before["gold"].asDouble(), 0);

    // Back at the title: each fight asked for and started before anything loads the save.
    struct Start {
        std::vector<const char*> lines;
        const char* scene;
    };
    const Start starts[] = {
        {{"server send pvp_opponent", "server wait 10", "server send pvp_start"}, "PVP_SCENE"},
        {{"server send raid_start"}, "RAID_SCENE"},
        {{"server send worldboss_start"}, "WORLDBOSS_SCENE"},
    };
    Script back;
    back.add("advance 2");
    std::vector<int> opened, stillTitle;
    for (const Start& start : starts) {
        for (const char* line : start.lines) back.add(line);
        back.add("server wait 10");
        opened.push_back(back.add(std::string("run_until scene ") + start.scene + " 5"));
        stillTitle.push_back(back.add("run_until scene C_MAINLOADING 1"));
    }
    const int values = back.add("save_file gold dia");
    back.add("server send sync");
    back.add("server wait 10");
    const int logged = back.add("log 400");
    back.add("quit");
    const testing_support::GameRun title = testing_support::playScript(dir, back, "", seed);
    const std::vector<Json::Value>& r = title.replies;
    ASSERT_GT(r.size(), static_cast<size_t>(logged)) << title.err;
    const std::string log = r[logged].toStyledString();
    EXPECT_NE(log.find("onPostPvpUserInfo completed"), std::string::npos) << "the server answered the opponent's request";
    for (size_t i = 0; i < std::size(starts); ++i) {
        SCOPED_TRACE(starts[i].scene);
        EXPECT_FALSE(r[opened[i]]["met"].asBool()) << "no fight over the title";
        EXPECT_TRUE(r[stillTitle[i]]["met"].asBool()) << "still the title";
        EXPECT_NE(log.find(std::string(starts[i].scene) + " dropped: its reply came before the hub was up"),
                  std::string::npos)
            << log;
    }
    EXPECT_NE(log.find("the progress sync not sent: the save is not loaded yet"), std::string::npos);
    EXPECT_EQ(r[values]["values"]["gold"].asDouble(), before["gold"].asDouble());
    EXPECT_EQ(r[values]["values"]["dia"].asDouble(), before["dia"].asDouble());

    // And the file the game left at its end.
    const Json::Value after = testing_support::savedJson(dir.file("game/user_data.json"));
    EXPECT_EQ(after["gold"].asDouble(), before["gold"].asDouble());
    EXPECT_EQ(after["dia"].asDouble(), before["dia"].asDouble());
    EXPECT_EQ(after["competition_count_00"], before["competition_count_00"]);
    EXPECT_EQ(after["pvp_enter_count"], before["pvp_enter_count"]);
    EXPECT_EQ(after["raid_count_00"], before["raid_count_00"]);
    EXPECT_EQ(after["worldboss_count"], before["worldboss_count"]);
}

}  // namespace
