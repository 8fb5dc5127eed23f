// The boss list, the raid entry, the lobbies and the endless stage's boxes through the command
// channel against the real game and its local server (seeded with a raid boss, a world boss and
// five bots on the raid's board): the hub's boss button, the refill at opening, the developer
// reset, a locked raid row, a raid entered through its confirmation and the server's start with
// the bots on its board and back to its tab, a week boss made harder, entered, fought to its
// result and back to its tab, the world boss entered and back to its tab, a boss stage's
// confirmation, the raid lobby's enter, a tower floor opening its stage entry, the restart
// setting applied and an upgrade bought.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::Script;

const std::string kList = "LOBBY_SCENE_01/PopupBoss/boss_frame/";
const std::string kRaids = kList + "lists/list_1/ui::Layout/";
const std::string kWeeks = kList + "lists/list_2/ui::Layout/";

// Whether the node `name` under the row `row` of a dump-json reply is visible.
bool visibleIn(const Json::Value& dumpReply, const std::string& row, const std::string& name) {
    const Json::Value* r = findNamed(dumpReply["dump"]["scene"], row);
    const Json::Value* n = r ? findNamed(*r, name) : nullptr;
    return n && (*n)["visible"].asBool();
}

// The text of the label `name` under the row `row` of a dump-json reply ("" without one).
std::string labelIn(const Json::Value& dumpReply, const std::string& row, const std::string& name) {
    const Json::Value* r = findNamed(dumpReply["dump"]["scene"], row);
    const Json::Value* n = r ? findNamed(*r, name) : nullptr;
    return n ? (*n)["extra"]["text"].asString() : "";
}

TEST(BossEntryEndToEnd, TheHubsBossButtonARaidEntryTheLobbiesAndTheEndlessBoxes) {
    testing_support::TempDir dir;
    // The raid's board is the server day's: the run keeps to one day, whatever the hour.
    testing_support::writeServerSettings(dir, testing_support::middayMember());
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    // Hero level 30: the raids asking 10 and 30 open, the one asking 60 locked.
    const int level = s.add("progress exp 0 70000");
    // Levels 20 to 30 ask once for a review two seconds after the hub's next tick; how many ticks
    // the server waits above have run varies with the machine's load, so it is awaited and closed.
    const int review = s.add("run_until node LOBBY_SCENE_01/PopupReview 5");
    s.add("popup_close");
    const int opened = s.add("hub boss");
    // Whatever the hub or the list asked the server settles first: a late answer's loading box
    // would take the taps below.
    s.add("server wait 60");
    s.add("advance 0.3");
    const int listDump = s.add("dump-json");
    s.add("popup_close");  // the list's guide box
    s.add("advance 1.2");
    s.add("screenshot " + dir.file("boss_list.png"));
    const int refilled = s.add("save_file boss_is_reset boss_count_00");
    s.add("tap_node " + kList + "time_box/dev_reset");
    s.add("tap_node " + kList + "tab_1");
    s.add("advance 0.3");
    s.add("popup_close");  // the raid tab's guide box
    const int raidTab = s.add("dump-json");
    s.add("screenshot " + dir.file("boss_raids.png"));
    s.add("tap_node " + kRaids + "raid_0/row/enter");
    s.add("server wait 60");
    s.add("advance 0.3");
    const int confirmation = s.add("dump-json");
    s.add("screenshot " + dir.file("raid_confirmation.png"));
    const int confirmed = s.add("tap_node LOBBY_SCENE_01/PopupRaidEnter/frame/ok");
    s.add("server wait 60");
    s.add("advance 0.5");
    const int spent = s.add("save_file raid_count_00");
    const int afterStart = s.add("dump-json");
    // The reply pushes the raid fight; its home road leads back to the hub.
    const int fought = s.add("run_until scene RAID_SCENE 10");
    // The fight asks for the raid's board and builds it a second after its start.
    s.add("server wait 60");
    s.add("advance 1.2");
    const int raidBoard = s.add("fight state");
    s.add("fight end");
    const int home = s.add("run_until scene LOBBY_SCENE_01 10");
    // The list opened again asks the server for the week and the reset date, as at the button.
    s.add("server wait 60");
    s.add("advance 0.3");
    const int raidReturn = s.add("dump-json");
    s.add("popup_close");  // the raid tab's guide box again: it was closed before its last line
    // The week tab: boss 0 one step harder, entered through its confirmation and fought to its
    // result by itself.
    s.add("tap_node " + kList + "tab_2");
    s.add("advance 0.3");
    const int weekTab = s.add("dump-json");
    s.add("popup_close");  // the list's guide box, likewise
    s.add("advance 0.3");
    s.add("screenshot " + dir.file("week_bosses.png"));
    // The list shows little of a row at a time: it is scrolled to each control before the tap.
    const std::string up = kWeeks + "week_0/row/difficulty_frame/difficulty_box/up";
    s.add("scroll " + up);
    s.add("tap_node " + up);
    s.add("advance 0.1");
    const int harder = s.add("dump-json");
    const int totalBefore = s.add("save_file week_total_enter_count");
    s.add("scroll " + kWeeks + "week_0/row/enter");
    s.add("tap_node " + kWeeks + "week_0/row/enter");
    s.add("advance 0.3");
    const int weekConfirmation = s.add("dump-json");
    s.add("tap_node PopupWeekEnter/frame/ok");
    const int weekSpent = s.add("store");
    const int totalAfter = s.add("save_file week_total_enter_count boss_week_count_00 gold");
    const int weekFight = s.add("run_until scene BOSS_WEEK_SCENE 10");
    const int weekResult = s.add("run_until node BOSS_WEEK_SCENE/result_popup 600");
    const int weekOutcome = s.add("fight state");
    const int weekGains = s.add("fight gains");
    const int weekSaved = s.add("save_file boss_week_count_00 boss_week_difficulty_00 week_total_enter_count");
    s.add("screenshot " + dir.file("week_result.png"));
    s.add("tap_node BOSS_WEEK_SCENE/result_popup/home_button");
    const int weekHome = s.add("run_until scene LOBBY_SCENE_01 10");
    s.add("server wait 60");
    s.add("advance 0.3");
    const int weekReturn = s.add("dump-json");
    const int weekHomeSave = s.add("save_file gold dia boss_week_count_00");
    const int weekHomeGains = s.add("fight gains");
    s.add("popup_close");  // the list's guide box on the week tab
    // The world boss, entered through its confirmation and the server's start, and back.
    s.add("tap_node " + kList + "tab_3");
    s.add("advance 0.3");
    const int worldTab = s.add("dump-json");
    s.add("popup_close");  // the list's guide box, likewise
    s.add("scroll " + kList + "lists/list_3/ui::Layout/worldboss_0/row/enter");
    s.add("tap_node " + kList + "lists/list_3/ui::Layout/worldboss_0/row/enter");
    s.add("advance 0.3");
    const int worldConfirmation = s.add("dump-json");
    s.add("tap_node PopupWorldBossEnter/frame/ok");
    s.add("server wait 60");
    s.add("advance 0.5");
    const int worldSpent = s.add("save_file worldboss_count");
    const int worldFight = s.add("run_until scene WORLDBOSS_SCENE 10");
    s.add("fight end");
    const int worldHome = s.add("run_until scene LOBBY_SCENE_01 10");
    s.add("server wait 60");
    s.add("advance 0.3");
    const int worldReturn = s.add("dump-json");
    s.add("popup_close");  // the list's guide box on the world-boss tab
    // A boss stage: the automatic restart ticked in its confirmation is stored at once; the
    // confirmed entry opens nothing yet and keeps its count.
    s.add("tap_node " + kList + "tab_0");
    s.add("advance 0.3");
    const int bossTab = s.add("dump-json");
    s.add("popup_close");  // the list's guide box, likewise
    s.add("scroll " + kList + "lists/list_0/ui::Layout/boss_0/row/enter");
    s.add("tap_node " + kList + "lists/list_0/ui::Layout/boss_0/row/enter");
    s.add("advance 0.3");
    const int restartBefore = s.add("save_file auto_restart_boss");
    s.add("tap_node PopupBossEnter/frame/auto_restart");
    const int restartTicked = s.add("save_file auto_restart_boss");
    s.add("tap_node PopupBossEnter/frame/ok");
    s.add("advance 0.1");
    const int bossMessage = s.add("dump-json");
    const int bossKept = s.add("save_file boss_count_00");
    s.add("popup_close all");
    s.add("popup 29 main");
    s.add("advance 2");  // past the entry's toast, so the lobby's picture shows it bare
    s.add("screenshot " + dir.file("raid_lobby.png"));
    s.add("tap_node LOBBY_SCENE_01/PopupRaid/panel/enter");
    const int actionRaid = s.add("run_until scene RAID_SCENE_TEST 10");
    const int lobby = s.add("dump-json");
    s.add("fight end");
    s.add("run_until scene LOBBY_SCENE_01 10");
    s.add("popup_close all");
    s.add("popup 34 main");
    s.add("advance 0.3");
    s.add("screenshot " + dir.file("tower_lobby.png"));
    s.add("tap_node LOBBY_SCENE_01/PopupTower/panel/floors/ui::Layout/floor_2");
    s.add("advance 0.3");
    const int floor = s.add("dump-json");
    s.add("popup_close all");
    s.add("popup 52 main");
    s.add("advance 0.3");
    for (int i = 0; i < 3; ++i) s.add("tap_node LOBBY_SCENE_01/PopupAutoRestart/frame/plus");
    s.add("screenshot " + dir.file("auto_restart.png"));
    s.add("tap_node LOBBY_SCENE_01/PopupAutoRestart/frame/ok");
    const int restart = s.add("save_file item_auto_restart_stage");
    s.add("popup_close all");
    const int diaBefore = s.add("progress add dia 10");
    s.add("popup 50 main");
    s.add("advance 0.3");
    s.add("screenshot " + dir.file("upgrades.png"));
    s.add("tap_node LOBBY_SCENE_01/PopupInfinityUpgrade/frame/box/list/ui::Layout/upgrade_0/row/buy");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupOk/#300");
    const int bought = s.add("save_file dia infinity_upgrade_00_level infinity_upgrade_00");
    s.add("advance 0.6");
    const int caughtUp = s.add("save_file infinity_upgrade_00_level infinity_upgrade_00");
    s.add("quit");

    const testing_support::GameRun run =
        testing_support::playScript(dir, s, "", testing_support::sourceDir() + "/tests/fixtures/raid_board_seed.json");
    const std::vector<Json::Value>& r = run.replies;
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;

    ASSERT_EQ(r[level]["progress"]["heroes"][0]["level"].asInt(), 30);
    EXPECT_TRUE(r[review]["met"].asBool()) << "the review request";
    EXPECT_EQ(r[opened]["tab"].asInt(), 0);
    EXPECT_TRUE(testing_support::popupOnStack(r[listDump], 26, "PopupBoss"));
    EXPECT_TRUE(testing_support::popupOnStack(r[listDump], 61, "PopupTutorial")) << "the list's guide box";
    // A new player's reset time is long past: the tick at opening refills and marks the cycle.
    EXPECT_TRUE(r[refilled]["values"]["boss_is_reset"].asBool());
    EXPECT_EQ(r[refilled]["values"]["boss_count_00"].asInt(), 3);
    EXPECT_TRUE(visibleIn(r[raidTab], "raid_0", "count"));
    EXPECT_TRUE(visibleIn(r[raidTab], "raid_1", "count")) << "raid 2 asks level 30";
    EXPECT_FALSE(visibleIn(r[raidTab], "raid_2", "count")) << "raid 3 asks level 60";
    EXPECT_TRUE(testing_support::popupOnStack(r[confirmation], 31, "PopupRaidEnter"));
    EXPECT_TRUE(r[confirmed]["ok"].asBool()) << r[confirmed];
    // The server's start spends the entry; the list closed before the fight.
    EXPECT_EQ(r[spent]["values"]["raid_count_00"].asInt(), 1);
    EXPECT_FALSE(testing_support::popupOnStack(r[afterStart], 26, "PopupBoss"));
    EXPECT_FALSE(testing_support::popupOnStack(r[afterStart], 31, "PopupRaidEnter"));
    EXPECT_TRUE(r[fought]["met"].asBool()) << "the raid fight";
    // The board: the five seeded bots in their order and the player's own row.
    const Json::Value& board = r[raidBoard]["fight"]["board"];
    EXPECT_TRUE(r[raidBoard]["fight"]["board_built"].asBool());
    ASSERT_EQ(board.size(), 6u) << r[raidBoard];
    std::vector<std::string> bots;
    int players = 0;
    for (const Json::Value& row : board) {
        if (row["player"].asBool()) ++players;
        else bots.push_back(row["name"].asString());
    }
    EXPECT_EQ(bots, (std::vector<std::string>{"Bot_Ash", "Bot_Elm", "Bot_Oak", "Bot_Yew", "Bot_Fir"}));
    EXPECT_EQ(players, 1);
    EXPECT_TRUE(r[home]["met"].asBool()) << "back at the hub";
    // The raid's home road opens the list again on its tab, one entry fewer.
    EXPECT_TRUE(testing_support::popupOnStack(r[raidReturn], 26, "PopupBoss"));
    EXPECT_TRUE(visibleIn(r[raidReturn], "lists", "list_1"));
    EXPECT_EQ(labelIn(r[raidReturn], "raid_0", "count"), "( 1 / 2 )");
    EXPECT_TRUE(testing_support::popupOnStack(r[raidReturn], 61, "PopupTutorial"));
    EXPECT_TRUE(testing_support::popupOnStack(r[weekTab], 61, "PopupTutorial"));
    EXPECT_EQ(labelIn(r[harder], "week_0", "difficulty"), "2");
    EXPECT_TRUE(testing_support::popupOnStack(r[weekConfirmation], 111, "PopupWeekEnter"));
    // A week entry is spent in memory at once; only the week's total reaches the file now.
    EXPECT_EQ(r[weekSpent]["store"]["entries"]["week"][0].asInt(), 2);
    EXPECT_EQ(r[totalAfter]["values"]["week_total_enter_count"].asInt(),
              r[totalBefore]["values"]["week_total_enter_count"].asInt() + 1);
    EXPECT_TRUE(r[weekFight]["met"].asBool()) << "the week fight";
    ASSERT_TRUE(r[weekResult]["met"].asBool()) << "the week fight's result";
    const std::string outcome = r[weekOutcome]["fight"]["outcome"].asString();
    EXPECT_TRUE(outcome == "clear" || outcome == "defeat") << r[weekOutcome];
    EXPECT_EQ(r[weekOutcome]["fight"]["difficulty"].asInt(), 2);
    // The result's save holds the spent entry and the chosen difficulty; what the fight paid
    // (the boss's coins are counted as they land, after that save) is in the file once home.
    const Json::Value& saved = r[weekSaved]["values"];
    EXPECT_EQ(saved["boss_week_count_00"].asInt(), 2);
    EXPECT_EQ(saved["boss_week_difficulty_00"].asInt(), 2);
    EXPECT_EQ(saved["week_total_enter_count"].asInt(), r[totalAfter]["values"]["week_total_enter_count"].asInt());
    const Json::Value& kept = r[weekHomeSave]["values"];
    EXPECT_GT(r[weekGains]["gains"]["gold"].asDouble(), r[totalAfter]["values"]["gold"].asDouble()) << "the fight's coins";
    EXPECT_DOUBLE_EQ(kept["gold"].asDouble(), r[weekHomeGains]["gains"]["gold"].asDouble());
    EXPECT_DOUBLE_EQ(kept["dia"].asDouble(), r[weekHomeGains]["gains"]["diamonds"].asDouble());
    EXPECT_EQ(kept["boss_week_count_00"].asInt(), 2);
    EXPECT_TRUE(r[weekHome]["met"].asBool()) << "back at the hub";
    EXPECT_TRUE(testing_support::popupOnStack(r[weekReturn], 26, "PopupBoss"));
    EXPECT_TRUE(visibleIn(r[weekReturn], "lists", "list_2")) << "the list opens on the week tab";
    EXPECT_TRUE(testing_support::popupOnStack(r[weekReturn], 61, "PopupTutorial"));
    EXPECT_TRUE(testing_support::popupOnStack(r[worldTab], 61, "PopupTutorial"));
    EXPECT_TRUE(testing_support::popupOnStack(r[worldConfirmation], 120, "PopupWorldBossEnter"));
    EXPECT_EQ(r[worldSpent]["values"]["worldboss_count"].asInt(), 1) << "the server's start spends the entry";
    EXPECT_TRUE(r[worldFight]["met"].asBool()) << "the world-boss fight";
    EXPECT_TRUE(r[worldHome]["met"].asBool());
    EXPECT_TRUE(testing_support::popupOnStack(r[worldReturn], 26, "PopupBoss"));
    EXPECT_TRUE(visibleIn(r[worldReturn], "lists", "list_3")) << "the list opens on the world-boss tab";
    EXPECT_TRUE(testing_support::popupOnStack(r[bossTab], 61, "PopupTutorial"));
    EXPECT_FALSE(r[restartBefore]["values"]["auto_restart_boss"].asBool());
    EXPECT_TRUE(r[restartTicked]["values"]["auto_restart_boss"].asBool());
    bool said = false;
    for (const std::string& t : testing_support::labelTexts(r[bossMessage]["dump"]["scene"]))
        said |= t == testing_support::dataText("TEXT_MAIN_101");
    EXPECT_TRUE(said) << "a boss stage opens nothing yet";
    EXPECT_EQ(r[bossKept]["values"]["boss_count_00"].asInt(), 3);
    EXPECT_TRUE(r[actionRaid]["met"].asBool()) << "the lobby's enter starts the joystick raid";
    EXPECT_TRUE(testing_support::popupOnStack(r[lobby], 29, "PopupRaid")) << "the lobby stays under the raid";
    EXPECT_TRUE(testing_support::popupOnStack(r[floor], 45, "PopupKingdomEnter"));
    EXPECT_EQ(r[restart]["values"]["item_auto_restart_stage"].asInt(), 3);
    const double dia = r[diaBefore]["progress"]["currencies"]["dia"].asDouble();
    EXPECT_DOUBLE_EQ(r[bought]["values"]["dia"].asDouble(), dia - 10);
    EXPECT_EQ(r[bought]["values"]["infinity_upgrade_00_level"].asInt(), 1);
    EXPECT_EQ(r[caughtUp]["values"]["infinity_upgrade_00_level"].asInt(), 1);
    EXPECT_FALSE(r[caughtUp]["values"]["infinity_upgrade_00"].asBool());

    testing_support::keepShots(dir, {"boss_list.png", "boss_raids.png", "raid_confirmation.png", "raid_lobby.png", "tower_lobby.png", "auto_restart.png", "upgrades.png", "week_result.png", "week_bosses.png"});
}

}  // namespace
