// The arenas as a player reaches them, through the real game and its local server seeded with one
// bot: the ranked opponent asked for, the start reply opening the ranked arena over the hub, the
// VS introduction, the auto button, the fight run by itself to a reported win, the result box
// and the way home with the standing the server scored; then the mirror arena after the day's
// refill, and the endless arena going straight on to a next opponent that is not there.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ServerDatabase.h"

namespace {

using testing_support::Script;

const Json::Value& arenaOf(const Json::Value& reply) { return reply["arena"]; }

// The level 2,000 experience lifts a new hero to.
constexpr int kHeroLevel = 7;

TEST(ArenaEndToEnd, TheRankedArenaIsWonReportedAndScoredThenTheMirrorAndTheEndlessArenas) {
    testing_support::TempDir dir;
    testing_support::writeHeadlessFightSettings(dir);  // the wins come on the headless game's quick clock
    Script s;
    const std::vector<int> road = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    // The seeded bot is the progression's hero of its level in that level's kit; the player's hero,
    // some levels higher, spends its free points as the kit of its own level does.
    s.add("progress exp 0 2000");
    const int levelled = s.add("progress");
    const table_scales::Kit& kit = table_scales::kitOf(kHeroLevel);
    for (int slot = 0; slot < 6; ++slot)
        s.add("progress stat 0 " + std::to_string(slot) + " " + std::to_string(kit.points[slot]));
    s.add("server send sync");
    s.add("server wait 10");
    const int potionsBefore = s.add("save_file potion_ea_00 potion_ea_01 potion_ea_02");
    s.add("server send pvp_opponent");
    s.add("server wait 10");
    const int slot = s.add("arena");
    s.add("server send pvp_start");
    s.add("server wait 10");
    const int opened = s.add("run_until scene PVP_SCENE 5");
    s.add("advance 0.9");
    const int vs = s.add("dump-json");
    s.add("screenshot " + dir.file("vs.png"));
    s.add("advance 3");
    s.add("tap_node PVP_SCENE/ui_layer/gauge_frame/auto_button");
    s.add("tap_node PVP_SCENE/ui_layer/gauge_frame/auto_button");
    const int autoTwice = s.add("arena");
    s.add("screenshot " + dir.file("fight.png"));
    // The world zoomed in: the fighters on the field's earth (the README's arena picture).
    s.add("advance 2.5");
    s.add("screenshot " + dir.file("field.png"));
    const int field = s.add("dump-json");
    const int reported = s.add("run_until log \"onPostPvpResultUpdate completed\" 180");
    const int won = s.add("dump-json");
    s.add("advance 3");
    const int box = s.add("run_until node PVP_SCENE/PopupBattle/#3 5");
    s.add("screenshot " + dir.file("result.png"));
    const int tapped = s.add("tap_node PVP_SCENE/PopupBattle/#3");
    s.add("server wait 10");
    s.add("advance 1.5");
    s.add("server wait 10");
    const int home = s.add("dump-json");

    // The mirror after the day's refill.
    s.add("progress refill 0");
    s.add("progress refill 1");
    s.add("server send pvp_mirror_start");
    s.add("server wait 10");
    const int mirror = s.add("run_until scene MIRROR_SCENE 5");
    const int mirrorEntries = s.add("save_file competition_count_01");
    const int mirrorBox = s.add("run_until node MIRROR_SCENE/PopupBattle/#3 240");
    const int mirrorTap = s.add("tap_node MIRROR_SCENE/PopupBattle/#3");
    s.add("advance 1.5");
    s.add("server wait 10");

    // The endless arena, told to go straight on: one bot, so nobody is next.
    const int next = s.add("server send pvp_infinity_next");
    s.add("server wait 10");
    const int endless = s.add("run_until scene PVP_INFINITY_SCENE 5");
    s.add("advance 2");
    const int check = s.add("tap_node PVP_INFINITY_SCENE/ui_layer/restart_check");
    const int endlessEntries = s.add("save_file competition_count_00");
    const int gone = s.add("run_until scene LOBBY_SCENE_01 300");
    s.add("server wait 10");
    s.add("advance 1");
    const int after = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    const int notices = s.add("server");
    const int noOne = s.add("text_key TEXT_POP_PVP_12");
    s.add("key 6");
    s.add("advance 1");
    const int saved = s.add("save_file pvp_rank_point pvp_win_count auto_restart_infinity_pvp now_game_position "
                            "potion_ea_00 potion_ea_01 potion_ea_02 competition_count_00");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(
        dir, s, "--seed 7", testing_support::sourceDir() + "/tests/fixtures/arena_seed.json");
    const std::vector<Json::Value>& r = run.replies;
    testing_support::keepShots(dir, {"vs.png", "fight.png", "field.png", "result.png"});
    ASSERT_GT(r.size(), static_cast<size_t>(saved)) << run.err;
    for (int i : road) ASSERT_TRUE(r[i]["met"].asBool()) << i;
    ASSERT_EQ(r[levelled]["progress"]["heroes"][0]["level"].asInt(), kHeroLevel) << r[levelled];

    EXPECT_EQ(arenaOf(r[slot])["ranked_slot"].asString(), "Sparring_Reed") << r[slot];
    ASSERT_TRUE(r[opened]["met"].asBool()) << run.err;
    const Json::Value& intro = r[vs]["dump"]["sections"]["arena"]["scene"];
    EXPECT_EQ(intro["class"].asString(), "PVP_SCENE");
    EXPECT_NE(testing_support::findNamed(r[vs]["dump"]["scene"], "vs_intro"), nullptr) << "the VS introduction";
    EXPECT_NE(testing_support::findNamed(r[vs]["dump"]["scene"], "vs_right_rank"), nullptr);
    EXPECT_EQ(arenaOf(r[autoTwice])["scene"]["auto_type"].asInt(), 2);
    EXPECT_EQ(arenaOf(r[autoTwice])["scene"]["opponent"]["class"].asString(), "C_PVP_USER");
    EXPECT_FALSE(arenaOf(r[autoTwice])["scene"]["opponent"]["die"].asBool());

    // The hero and its opponent stand in the window on the field between the gauges (158) and
    // the top bar's foot (234), their figures drawn small enough to end under the bar.
    const Json::Value& window = r[field]["dump"]["scene"]["size"];
    const Json::Value* bar = testing_support::findNamed(r[field]["dump"]["scene"], "top_bar");
    ASSERT_NE(bar, nullptr);
    const float top = (*bar)["bounds"][1].asFloat();
    int onField = 0;
    for (const Json::Value& u : r[field]["dump"]["sections"]["battle"]["units"]) {
        if (u["type"].asInt() != 2 && u["class"].asString() != "C_PVP_USER") continue;
        const Json::Value& b = u["screen_box"];
        const float x = b[0].asFloat() + b[2].asFloat() / 2, y = b[1].asFloat() + b[3].asFloat() / 2;
        EXPECT_GT(x, 0) << u;
        EXPECT_LT(x, window[0].asFloat()) << u;
        EXPECT_GT(y, 158) << u;
        EXPECT_LT(y, 234) << u;
        EXPECT_LT(u["figure_box"][1].asFloat() + u["figure_box"][3].asFloat(), top) << u;
        ++onField;
    }
    EXPECT_EQ(onField, 2) << r[field]["dump"]["sections"]["battle"];

    ASSERT_TRUE(r[reported]["met"].asBool()) << run.err;
    const Json::Value& fight = r[won]["dump"]["sections"]["arena"]["scene"];
    const std::string phase = fight["phase"].asString();
    EXPECT_TRUE(phase == "won" || phase == "result") << phase;
    // The win is only called once the opponent has left the field; while the server's answer
    // is on its way a loaded machine runs frames enough for the fallen body to be cleared.
    if (!fight["opponent"].isNull()) {
        EXPECT_TRUE(fight["opponent"]["die"].asBool()) << fight["opponent"];
    }
    EXPECT_TRUE(fight["report_sent"].asBool());
    EXPECT_TRUE(r[box]["met"].asBool());
    EXPECT_TRUE(r[tapped]["ok"].asBool()) << r[tapped];

    const Json::Value& standing = r[home]["dump"]["sections"]["arena"]["standings"]["ranked"];
    EXPECT_EQ(r[home]["dump"]["stack"].size(), 1u) << r[home]["dump"]["stack"];
    EXPECT_EQ(standing["rank_point"].asInt(), 1020) << standing;
    EXPECT_EQ(standing["win"].asInt(), 1);
    EXPECT_EQ(standing["lose"].asInt(), 0);
    EXPECT_EQ(standing["grade"].asInt(), 1);
    EXPECT_EQ(standing["streak"].asInt(), 1);
    EXPECT_EQ(standing["best_streak"].asInt(), 1);
    EXPECT_EQ(standing["players"].asInt(), 1);
    EXPECT_EQ(standing["rank"].asInt(), 1);

    ASSERT_TRUE(r[mirror]["met"].asBool()) << run.err;
    EXPECT_EQ(r[mirrorEntries]["values"]["competition_count_01"].asInt(), 9);
    EXPECT_TRUE(r[mirrorBox]["met"].asBool());
    EXPECT_TRUE(r[mirrorTap]["ok"].asBool());

    EXPECT_TRUE(r[next]["ok"].asBool());
    ASSERT_TRUE(r[endless]["met"].asBool()) << run.err;
    EXPECT_TRUE(r[check]["ok"].asBool()) << r[check];
    const int entriesLeft = r[endlessEntries]["values"]["competition_count_00"].asInt();
    EXPECT_EQ(entriesLeft, 49);
    EXPECT_TRUE(r[gone]["met"].asBool()) << "the endless fight ends without a box";
    EXPECT_EQ(r[after]["dump"]["stack"].size(), 1u);
    bool told = false;
    for (const Json::Value& n : r[notices]["server"]["notices"])
        told = told || (n["kind"].asString() == "text_box" && n["text"] == r[noOne]["text"]);
    EXPECT_TRUE(told) << "nobody else is next: " << r[notices];

    EXPECT_EQ(r[saved]["values"]["competition_count_00"].asInt(), 49) << "no next opponent, no entry spent";
    EXPECT_EQ(r[saved]["values"]["pvp_rank_point"].asInt(), 1020);
    EXPECT_EQ(r[saved]["values"]["pvp_win_count"].asInt(), 1);
    EXPECT_TRUE(r[saved]["values"]["auto_restart_infinity_pvp"].asBool());
    EXPECT_EQ(r[saved]["values"]["now_game_position"].asInt(), 0);
    for (const char* k : {"potion_ea_00", "potion_ea_01", "potion_ea_02"})
        EXPECT_EQ(r[saved]["values"][k], r[potionsBefore]["values"][k]) << k << ": the arenas drink their own copies";

    // What the arenas showed is all in the data set.
    EXPECT_EQ(testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]), std::vector<std::string>{});

    const std::string db = dir.file("server") + "/game.sqlite3";
    EXPECT_EQ(testing_support::serverQueryInt(db, "SELECT rank_point FROM arena_standing WHERE arena = 0 AND win = 1"), 1020);
    EXPECT_EQ(testing_support::serverQueryInt(db, "SELECT COUNT(*) FROM battle WHERE kind = 'arena_ranked' AND status = 'won'"), 1);
}

}  // namespace
