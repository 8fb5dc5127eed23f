// The lobby's ranking overview, the hub's ranking window and the arena hub through the command
// channel against the real game and its local server, seeded with twelve ranked bots: the
// overview's top lists and cache stamp, the ranking window's arena list and own strips, the arena
// hub's opponent, another opponent bought with diamonds with an item on the board, and a ranked
// start that spends a ticket.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::Script;

// The trailing slash lets a node's name be appended directly. Commands such as tap_node and scroll
// take the whole joined path, while findNamed looks up a bare name in a dumped subtree.
const std::string kOverview = "LOBBY_SCENE_01/PopupRankingAll/";
const std::string kWindow = "LOBBY_SCENE_01/PopupRanking/ranking_frame/";
const std::string kHub = "LOBBY_SCENE_01/PopupCompetition/competition_frame/";

// The text of the label `column` in the row `row` under the node `list` of a dump-json reply.
std::string cell(const Json::Value& dumpReply, const std::string& list, const std::string& row, const std::string& column) {
    const Json::Value* l = findNamed(dumpReply["dump"]["scene"], list);
    const Json::Value* r = l ? findNamed(*l, row) : nullptr;
    const Json::Value* c = r ? findNamed(*r, column) : nullptr;
    return c ? (*c)["extra"]["text"].asString() : "<none>";
}

// How many rows of the list under `popup` name a seeded bot.
int botRows(const Json::Value& dumpReply, const std::string& popup) {
    // With no such popup in the dump p is null, the loop ends at once and the count is 0.
    const Json::Value* p = findNamed(dumpReply["dump"]["scene"], popup);
    int n = 0;
    // Rows are numbered from 1. A missing row does not end the search, so a shorter list merely
    // costs some empty lookups.
    for (int i = 1; p && i <= 100; ++i) {
        const Json::Value* r = findNamed(*p, "row_" + std::to_string(i));
        const Json::Value* name = r ? findNamed(*r, "user_name") : nullptr;
        // rfind with position 0 asks whether the text starts with the prefix: "Rank_07" adds 1,
        // and a placeholder or a player's name without that prefix adds 0.
        n += name && (*name)["extra"]["text"].asString().rfind("Rank_", 0) == 0;
    }
    return n;
}

// A text format's "%d" places filled in turn.
std::string filled(std::string format, const std::vector<int>& values) {
    // The search starts from the front each time, which works because a written number never
    // contains "%d". "%d and %d" with 10 and 7 becomes "10 and %d", then "10 and 7". Surplus
    // values are dropped, and places without a value stay as they are.
    for (int v : values) {
        const size_t at = format.find("%d");
        if (at == std::string::npos) break;
        format.replace(at, 2, std::to_string(v));
    }
    return format;
}

// Searches the labels of the whole subtree under the named node, for texts whose exact label does
// not matter. A missing node gives false, so a failed check can mean either that the text is
// absent or that the node is.
bool anyTextHas(const Json::Value& dumpReply, const std::string& under, const std::string& needle) {
    const Json::Value* n = findNamed(dumpReply["dump"]["scene"], under);
    if (!n) return false;
    for (const std::string& t : testing_support::labelTexts(*n))
        if (t.find(needle) != std::string::npos) return true;
    return false;
}

// A player past the boot road raised to level 30 with 150 more diamonds, the server's reset date
// read; level 30's review request (two seconds on, it would stand over the screens) is closed.
// The index of the level's reply.
int addLevelThirtyPlayer(Script& s) {
    s.add("server send reset_date");
    s.add("server wait 30");
    // add only queues the command and returns the index where its reply will stand in run.replies.
    // Both tests use this one to assert that the hero really is at level 30 before they judge any
    // screen.
    const int level = s.add("progress exp 0 70000");
    s.add("progress add dia 150");
    // Waiting until the popup is there gives popup_close something to close. Closing too early
    // would let it open later and cover the nodes the script taps.
    s.add("run_until node LOBBY_SCENE_01/PopupReview 5");
    s.add("popup_close");
    return level;
}

// The whole script is queued first, played in one run, and checked afterwards through the saved
// reply indexes. Nothing read from the game can steer a later command, so values that vary, such
// as the player's name or the diamonds, are saved along the way and compared at the end.
TEST(RankingEndToEnd, TheRankingScreensAndTheArenaHubAgainstSeededBots) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int level = addLevelThirtyPlayer(s);
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/rankingBox");
    // The wait lets the server's answers arrive and the time advanced after it lets the rows fill.
    // A dump taken sooner could still show placeholder rows.
    s.add("server wait 30");
    s.add("advance 1.2");
    const int overview = s.add("dump-json");
    const int me = s.add("save_file user_name");
    s.add("screenshot " + dir.file("ranking_overview.png"));
    s.add("tap_node " + kOverview + "tab_1");
    s.add("advance 0.2");
    const int power = s.add("dump-json");
    s.add("tap_node " + kOverview + "diamond_box/diamond_plus");
    s.add("advance 0.5");
    const int shop = s.add("dump-json");
    // The shop stands over the overview, so it has to go before the overview's own close button
    // can be tapped. The "all" form after that clears the stack for the ranking window.
    s.add("popup_close");  // the shop
    s.add("tap_node " + kOverview + "close_button");
    s.add("popup_close all");
    const int window = s.add("hub ranking");
    s.add("server wait 30");
    // The guide box comes up over the window, so it is waited for and tapped away before the tabs
    // are used. Whether it came is checked through this reply.
    const int guide = s.add("run_until node LOBBY_SCENE_01/PopupTutorial 5");
    s.add("tap 240 135");  // through the window's guide box
    s.add("advance 0.3");
    s.add("tap_node " + kWindow + "tab_1");
    s.add("advance 1.2");
    const int arenaTab = s.add("dump-json");
    s.add("screenshot " + dir.file("ranking_window.png"));
    s.add("tap_node " + kWindow + "tab_2");
    // Kept short so that the closed tab's message is still up in the dump. The longer advance
    // further down is what lets it disappear.
    s.add("advance 0.1");
    const int closedTab = s.add("dump-json");
    // Asking the game for the text keeps the check independent of the wording and of the language
    // the game runs in.
    const int closedText = s.add("text_key TEXT_POP_RANKING_32");
    s.add("popup_close all");
    s.add("advance 1");  // the closed tab's box goes
    s.add("hub arena");
    s.add("server wait 30");
    s.add("advance 0.5");
    const int arena = s.add("dump-json");
    // The baseline for the later checks: it must be saved before the opponent is changed and
    // before the fight starts, since the first costs diamonds and the second a ticket.
    const int latest = s.add("save_file latest_pvp_user_name dia pvp_enter_count");
    s.add("screenshot " + dir.file("arena_hub.png"));
    // The item is added before the opponent changes, because the board is examined only on the
    // opponent shown after the change.
    const int item = s.add("item_pvp 0 30 4 3 10 20 30 40 50 60");
    s.add("tap_node " + kHub + "start_bar/change");
    s.add("advance 0.2");
    // The change opens a confirmation over the hub. It has to be answered before the server wait,
    // or the hub would stay covered for the steps that follow.
    s.add("tap_node LOBBY_SCENE_01/PopupCompetition/PopupOk/#0");
    s.add("server wait 30");
    s.add("advance 0.5");
    const int changed = s.add("dump-json");
    // Saved once the change has been answered by the server. The 150 diamonds added at the start
    // cover the 50 that are expected to be gone here.
    const int paid = s.add("save_file latest_pvp_user_name dia");
    // The board lies below the plate's view: scrolled to, the weapon opens its detail.
    const std::string weapon = kHub + "lists/list_0/ui::Layout/copy_area/copy_equipment_board/copy_item_0";
    const int scrolled = s.add("scroll " + weapon);
    const int tappedWeapon = s.add("tap_node " + weapon);
    s.add("advance 0.3");
    const int detail = s.add("dump-json");
    const int weaponName = s.add("text_key ITEM_WARRIOR_WEAPON_30");
    s.add("screenshot " + dir.file("arena_item.png"));
    s.add("popup_close");  // the detail
    s.add("tap_node " + kHub + "start_bar/start");
    // Read straight after the tap and before the server wait, so the check shows that the ticket
    // leaves the save file at the start itself, not once the fight has loaded.
    const int spent = s.add("save_file pvp_enter_count");
    s.add("server wait 30");
    const int fight = s.add("run_until scene PVP_SCENE 20");
    s.add("quit");

    // Plays the queued lines against the local server filled from the fixture. The bot names,
    // levels and powers expected below come from that file, so changing it means changing these
    // numbers too.
    const testing_support::GameRun run =
        testing_support::playScript(dir, s, "", testing_support::sourceDir() + "/tests/fixtures/rank_seed.json");
    const std::vector<Json::Value>& r = run.replies;
    // A failed run with fewer replies than commands ends here, because the saved indexes could
    // point past the end of the vector. A failed run with all its replies goes on, so the checks
    // below can show which screen was wrong.
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;

    ASSERT_EQ(r[level]["progress"]["heroes"][0]["level"].asInt(), 30);
    // popupOnStack takes both the popup's number and its name, here and in the checks below, so
    // the two have to be changed together.
    EXPECT_TRUE(testing_support::popupOnStack(r[overview], 37, "PopupRankingAll"));
    EXPECT_EQ(cell(r[overview], "list_0", "row_1", "user_name"), "Rank_12");
    EXPECT_EQ(cell(r[overview], "list_0", "row_1", "user_level"), "120");
    const std::string myName = r[me]["values"]["user_name"].asString();
    // An empty name would be found in any label, and the checks for the player's own row and own
    // strip would then prove nothing.
    ASSERT_FALSE(myName.empty());
    EXPECT_TRUE(anyTextHas(r[overview], "list_0", myName)) << "the player's own row among the levels";
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so a power squeezed into an
    // int on its way to the label would show up here.
    EXPECT_EQ(cell(r[power], "list_1", "row_1", "attack_power"), "3000000000");
    EXPECT_TRUE(testing_support::popupOnStack(r[shop], 25, "PopupShop")) << "the diamond \"+\"";
    {
        // An open shop is not enough: the visible flag tells whether the page that came up is the
        // one the plus button should lead to.
        const Json::Value* page = findNamed(r[shop]["dump"]["scene"], "shop_list_4");
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE((*page)["visible"].asBool()) << "the diamond tab";
    }
    {
        // Read after the game has quit. Only the key is looked for, as the stamp's value differs
        // from run to run. A file that was not written gives an empty text and fails the check.
        std::ifstream in(dir.file("game") + "/user_time_data.json");
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("rank_reset_time"), std::string::npos);
    }

    EXPECT_TRUE(r[window]["opened"].asBool());
    EXPECT_EQ(cell(r[arenaTab], "list_1", "row_1", "user_name"), "Rank_12") << "the ranked list by points";
    // With twelve bots ranked from Rank_12 downwards, row 6 holds number 12 - 5 = 7. Checking a
    // row in the middle as well shows that the order is right, not just the leader.
    EXPECT_EQ(cell(r[arenaTab], "list_1", "row_6", "user_name"), "Rank_07");
    EXPECT_TRUE(r[guide]["met"].asBool()) << "the window's guide box";
    // A node can be in the dump while it is hidden, so being found does not prove that it is
    // shown. The visible flag is therefore read for each part of the tab.
    for (const char* shown : {"list_1", "header_1", "own_1"}) {
        const Json::Value* n = findNamed(r[arenaTab]["dump"]["scene"], shown);
        ASSERT_NE(n, nullptr) << shown;
        EXPECT_TRUE((*n)["visible"].asBool()) << shown << " on tab 1";
    }
    // This strip has index 0 but is read from the dump taken on tab 1. Only its texts are checked,
    // not its visibility.
    EXPECT_TRUE(anyTextHas(r[arenaTab], "own_0", "Lv.30"));
    EXPECT_TRUE(testing_support::popupOnStack(r[closedTab], 36, "PopupRanking")) << "tab 2 keeps the window";
    EXPECT_TRUE(anyTextHas(r[closedTab], "LOBBY_SCENE_01", r[closedText]["text"].asString()));
    EXPECT_TRUE(anyTextHas(r[arenaTab], "own_0", myName)) << "the own strip";

    EXPECT_TRUE(testing_support::popupOnStack(r[arena], 98, "PopupCompetition"));
    // The opponent's name is taken from the save file and then looked for on the screen, so the
    // test holds whichever seeded bot the server picks.
    const std::string rival = r[latest]["values"]["latest_pvp_user_name"].asString();
    EXPECT_EQ(rival.rfind("Rank_", 0), 0u) << rival;
    EXPECT_TRUE(anyTextHas(r[arena], "competition_frame", "( 10 / 10 )"));
    EXPECT_TRUE(anyTextHas(r[arena], "copy_name_bar", rival)) << "the opponent's name line";
    EXPECT_NE(findNamed(r[arena]["dump"]["scene"], "record_0"), nullptr) << "the opponent's record";
    EXPECT_EQ(r[item]["pvp_items"].asInt(), 1);
    // Compared with the saved baseline rather than a fixed sum, so the check does not depend on
    // how many diamonds the boot road leaves.
    EXPECT_DOUBLE_EQ(r[paid]["values"]["dia"].asDouble(), r[latest]["values"]["dia"].asDouble() - 50);
    EXPECT_TRUE(testing_support::popupOnStack(r[changed], 98, "PopupCompetition"));
    EXPECT_NE(findNamed(r[changed]["dump"]["scene"], "copy_item_0"), nullptr) << "the weapon on the board";
    EXPECT_TRUE(r[scrolled]["ok"].asBool()) << r[scrolled];
    EXPECT_TRUE(r[tappedWeapon]["ok"].asBool()) << r[tappedWeapon];
    EXPECT_TRUE(testing_support::popupOnStack(r[detail], 74, "PopupPvpItem"));
    {
        const Json::Value* name = findNamed(r[detail]["dump"]["scene"], "PopupPvpItem");
        // "name" is too common to look up in the whole scene, so the search is narrowed to the
        // popup first. If the popup is missing, the pointer stays null and the assertion below
        // stops the test.
        name = name ? findNamed(*name, "name") : nullptr;
        ASSERT_NE(name, nullptr);
        // The label may hold more than the bare item name, so the name only has to occur in it.
        EXPECT_NE((*name)["extra"]["text"].asString().find(r[weaponName]["text"].asString()), std::string::npos) << *name;
        EXPECT_EQ((*name)["extra"]["textColor"].asString(), "32,131,255,255") << *name;
    }
    EXPECT_EQ(r[spent]["values"]["pvp_enter_count"].asInt(), r[latest]["values"]["pvp_enter_count"].asInt() - 1);
    EXPECT_TRUE(r[fight]["met"].asBool()) << "the ranked fight";

    // Reached only if no ASSERT has ended the test before, so a run stopped by one leaves no kept
    // pictures.
    testing_support::keepShots(dir, {"ranking_overview.png", "ranking_window.png", "arena_hub.png", "arena_item.png"});
}

// A single run walks through the hub's other tabs, the boss window and the search screen. Each
// stop leaves the stack ready for the next, so a popup left open in one part would make taps in a
// later part miss.
TEST(RankingEndToEnd, TheHubsArenasTowersBossBoardsAndTheSearchScreenAgainstSeededBots) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int level = addLevelThirtyPlayer(s);
    s.add("hub arena");
    s.add("server wait 30");
    s.add("advance 0.5");
    const std::string lists = kHub + "lists/";
    s.add("tap_node " + kHub + "tab_1");
    s.add("advance 0.3");
    const int arenasTab = s.add("dump-json");
    s.add("screenshot " + dir.file("arena_hub_arenas.png"));
    // The row's ranking and enter buttons share this prefix. Each is scrolled to before it is
    // tapped, since the row can lie outside the list's view.
    const std::string endless = lists + "list_1/ui::Layout/endless_arena/row/";
    s.add("scroll " + endless + "ranking");
    s.add("tap_node " + endless + "ranking");
    s.add("advance 0.3");
    s.add("server wait 30");
    s.add("advance 1.2");  // the list fills at its one-second tick
    const int endlessRanking = s.add("dump-json");
    s.add("screenshot " + dir.file("endless_ranking.png"));
    s.add("popup_close");
    s.add("scroll " + endless + "enter");
    s.add("tap_node " + endless + "enter");
    s.add("server wait 30");
    const int endlessScene = s.add("run_until scene PVP_INFINITY_SCENE 20");
    // One entry leaves 49 of 50. The same figure is checked again on the hub's own label after the
    // return, so the save file and the screen have to agree.
    const int endlessSpent = s.add("save_file competition_count_00");
    // The limit is long because the fight is left to play out by itself until its result popup
    // appears. Tapping the node inside that popup leads back to the lobby.
    const int endlessResult = s.add("run_until node PVP_INFINITY_SCENE/PopupBattle/#3 240");
    s.add("tap_node PVP_INFINITY_SCENE/PopupBattle/#3");
    const int endlessHome = s.add("run_until scene LOBBY_SCENE_01 20");
    s.add("server wait 30");
    s.add("advance 0.5");
    // No hub command is sent after the fight: the dump is to show that the lobby brings the arena
    // hub back by itself.
    const int backOnHub = s.add("dump-json");

    s.add("tap_node " + kHub + "tab_2");
    s.add("advance 0.3");
    const std::string dragon = lists + "list_2/ui::Layout/dragon_tower/row/";
    s.add("scroll " + dragon + "ranking");
    s.add("tap_node " + dragon + "ranking");
    s.add("advance 0.3");
    s.add("server wait 30");
    s.add("advance 1.2");  // the list fills at its one-second tick
    const int dragonRanking = s.add("dump-json");
    s.add("popup_close");
    const std::string bossTower = lists + "list_2/ui::Layout/boss_tower/row/";
    s.add("scroll " + bossTower + "enter");
    s.add("tap_node " + bossTower + "enter");
    // There is no server wait, as the entry is expected to be refused with a message. The dump has
    // to be taken while that message is still up, and the saved count shows that the refusal costs
    // nothing.
    s.add("advance 0.2");
    const int towerEnter = s.add("dump-json");
    const int towerEntries = s.add("save_file competition_count_03");
    const int notOpen = s.add("text_key TEXT_MAIN_101");
    s.add("popup_close all");

    const std::string boss = "LOBBY_SCENE_01/PopupBoss/boss_frame/";
    s.add("hub boss");
    s.add("server wait 30");
    s.add("advance 0.3");
    s.add("popup_close");  // the list's guide box
    // Each tab opened in this window brings a guide box of its own, so a close follows every
    // change of tab. Without it the box would stand over the row that is tapped next.
    s.add("tap_node " + boss + "tab_1");
    s.add("advance 0.3");
    s.add("popup_close");  // the raid tab's guide box
    // Rows are numbered from zero, so raid_1 is the one that the check below calls raid 2.
    const std::string raid = boss + "lists/list_1/ui::Layout/raid_1/row/";
    s.add("scroll " + raid + "ranking");
    s.add("tap_node " + raid + "ranking");
    s.add("advance 0.3");
    s.add("server wait 30");
    s.add("advance 1.2");  // the list fills at its one-second tick
    const int raidRanking = s.add("dump-json");
    s.add("popup_close");
    s.add("scroll " + raid + "reward");
    s.add("tap_node " + raid + "reward");
    s.add("advance 0.5");
    const int raidReward = s.add("dump-json");
    // The unfilled format is fetched from the game and filled in by the test with the first row's
    // numbers, so the wording can change without breaking the check.
    const int raidFormat = s.add("text_key TEXT_POP_RAID_REWARD_6");
    s.add("screenshot " + dir.file("raid_reward.png"));
    s.add("popup_close");
    s.add("tap_node " + boss + "tab_3");
    s.add("advance 0.3");
    s.add("popup_close");  // the world boss tab's guide box
    const std::string worldBoss = boss + "lists/list_3/ui::Layout/worldboss_0/row/";
    s.add("scroll " + worldBoss + "ranking");
    s.add("tap_node " + worldBoss + "ranking");
    s.add("advance 0.3");
    s.add("server wait 30");
    s.add("advance 1.2");  // the list fills at its one-second tick
    const int worldBossRanking = s.add("dump-json");
    s.add("popup_close all");

    // The search screen's start acts as the finger comes down, though it is lifted beside it.
    const int ticketsBefore = s.add("save_file pvp_enter_count");
    s.add("popup 73 main");
    s.add("advance 0.3");
    const int search = s.add("dump-json");
    s.add("screenshot " + dir.file("arena_search.png"));
    const int down = s.add("down 1 190 41");  // the start button: the 264-high frame's foot at 3, its row 38 above
    // The lift at 300,200 is off the button. A start that waited for the release would leave the
    // ticket count unchanged and no fight would load.
    const int up = s.add("up 1 300 200");
    const int spent = s.add("save_file pvp_enter_count");
    s.add("server wait 30");
    const int ranked = s.add("run_until scene PVP_SCENE 20");
    const int rankedResult = s.add("run_until node PVP_SCENE/PopupBattle/#3 240");
    s.add("quit");

    const testing_support::GameRun run =
        testing_support::playScript(dir, s, "", testing_support::sourceDir() + "/tests/fixtures/rank_seed.json");
    const std::vector<Json::Value>& r = run.replies;
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;
    ASSERT_EQ(r[level]["progress"]["heroes"][0]["level"].asInt(), 30);

    EXPECT_NE(findNamed(r[arenasTab]["dump"]["scene"], "endless_arena"), nullptr);
    EXPECT_TRUE(testing_support::popupOnStack(r[endlessRanking], 101, "PopupPvpInfinityRanking"));
    // Only seeded names are counted, so placeholder rows do not raise the figure. The expected
    // counts of this and the other boards follow from the fixture.
    EXPECT_EQ(botRows(r[endlessRanking], "PopupPvpInfinityRanking"), 4) << "the four endless standings";
    EXPECT_NE(findNamed(r[endlessRanking]["dump"]["scene"], "own_panel"), nullptr);
    EXPECT_TRUE(r[endlessScene]["met"].asBool()) << "the endless arena";
    EXPECT_EQ(r[endlessSpent]["values"]["competition_count_00"].asInt(), 49);
    EXPECT_TRUE(r[endlessResult]["met"].asBool()) << "the endless result";
    EXPECT_TRUE(r[endlessHome]["met"].asBool());
    EXPECT_TRUE(testing_support::popupOnStack(r[backOnHub], 98, "PopupCompetition"));
    // cell works on any three nested names, not just lists: here the arena's row box stands for
    // the list, its enter button for the row and the count label for the column.
    EXPECT_EQ(cell(r[backOnHub], "endless_arena", "enter", "count"), "( 49 / 50 )");

    EXPECT_TRUE(testing_support::popupOnStack(r[dragonRanking], 104, "PopupTowerRanking"));
    EXPECT_EQ(botRows(r[dragonRanking], "PopupTowerRanking"), 3) << "the dragon tower's board";
    EXPECT_TRUE(anyTextHas(r[towerEnter], "LOBBY_SCENE_01", r[notOpen]["text"].asString()));
    EXPECT_EQ(r[towerEntries]["values"]["competition_count_03"].asInt(), 3) << "no entry spent";

    EXPECT_TRUE(testing_support::popupOnStack(r[raidRanking], 32, "PopupRaidRanking"));
    EXPECT_EQ(botRows(r[raidRanking], "PopupRaidRanking"), 3) << "raid 2's board";
    EXPECT_TRUE(testing_support::popupOnStack(r[raidReward], 33, "PopupRaidReward"));
    // The popup itself serves as the list here, as its rows are found by name at any depth below
    // it. The four numbers match those of the raid with index 1 in RankingListsTest.cpp.
    EXPECT_EQ(cell(r[raidReward], "PopupRaidReward", "row_1", "reward"), filled(r[raidFormat]["text"].asString(), {10, 7, 3, 1}));
    EXPECT_TRUE(testing_support::popupOnStack(r[worldBossRanking], 121, "PopupWorldBossRanking"));
    EXPECT_EQ(botRows(r[worldBossRanking], "PopupWorldBossRanking"), 2) << "the world boss's board";

    EXPECT_TRUE(testing_support::popupOnStack(r[search], 73, "PopupPvpSearch"));
    EXPECT_TRUE(r[down]["ok"].asBool() && r[up]["ok"].asBool());
    EXPECT_EQ(r[spent]["values"]["pvp_enter_count"].asInt(), r[ticketsBefore]["values"]["pvp_enter_count"].asInt() - 1);
    EXPECT_TRUE(r[ranked]["met"].asBool()) << "the ranked fight";
    EXPECT_TRUE(r[rankedResult]["met"].asBool()) << "the ranked result";

    testing_support::keepShots(dir, {"arena_hub_arenas.png", "endless_ranking.png", "raid_reward.png", "arena_search.png"});
}

}  // namespace
