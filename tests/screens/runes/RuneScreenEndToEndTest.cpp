// The rune screen as a player reaches it: the game and its local server started by the start
// script, a fresh writable folder, the boot road into the hub, three crafted runes and the hub's
// rune button, then auto-equip, a detail beside the worn rune, a sale, an unequip and the exit.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

int countKind(const Json::Value& node, const std::string& kind) {
    int n = node["kind"].asString() == kind;
    for (const Json::Value& c : node["children"]) n += countKind(c, kind);
    return n;
}

bool has(const std::vector<std::string>& texts, const std::string& text) {
    for (const std::string& t : texts)
        if (t == text) return true;
    return false;
}

const char* const kScreen = "LOBBY_SCENE_01/PopupRune/rune_screen_layer";

TEST(RuneScreenEndToEnd, AutoEquipCompareSellUnequipAndLeave) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    std::vector<int> crafted;
    for (const char* craft : {"rune_craft 1 0", "rune_craft 1 1", "rune_craft 2 0"}) crafted.push_back(s.add(craft));
    const int opened = s.add("tap 95 30");
    s.add("advance 0.5");
    const int screenDump = s.add("dump-json");
    s.add("screenshot " + dir.file("runes.png"));
    // Auto-equip.
    s.add("tap 437 22");
    s.add("advance 0.5");
    const int worn = s.add("save_file cha_01_stone_1 cha_01_stone_2 cha_01_stone_3 quest_tutorial_now_value_34 gold "
                           "grocery_010_values grocery_011_values");
    const int wornDump = s.add("dump-json");
    // The unworn type-1 rune is the third cell (worn runes first): its detail beside the worn one.
    s.add(std::string("tap_node ") + kScreen + "/rune_inventory/rune_grid/ui::Layout/rune_cell_2");
    s.add("advance 0.5");
    const int detailDump = s.add("dump-json");
    s.add("screenshot " + dir.file("rune_detail.png"));
    // Sell, then confirm.
    s.add("tap 434 34");
    s.add("advance 0.5");
    const int confirmDump = s.add("dump-json");
    s.add("tap 335 34");
    s.add("advance 0.3");
    const int sold = s.add("save_file cha_01_stone_1 cha_01_stone_2 cha_01_stone_3 grocery_010_values grocery_011_values");
    const int rewardDump = s.add("dump-json");
    s.add("advance 2.5");
    const int paid = s.add("save_file gold");
    s.add("popup_close");
    s.add("advance 0.2");
    // The worn type-2 rune from its socket: unequip.
    s.add(std::string("tap_node ") + kScreen + "/rune_socket_board/rune_socket_2");
    s.add("advance 0.5");
    const int socketDetail = s.add("dump-json");
    s.add("tap 141 34");
    s.add("advance 0.5");
    const int unworn = s.add("save_file cha_01_stone_1 cha_01_stone_2 cha_01_stone_3");
    const int unwornDump = s.add("dump-json");
    // The detailed stat panel.
    s.add("tap 238 57");
    s.add("advance 0.2");
    const int panelDump = s.add("dump-json");
    s.add("screenshot " + dir.file("rune_stats.png"));
    s.add(std::string("tap_node ") + kScreen + "/rune_stats_panel");
    s.add("advance 0.2");
    // Exit.
    s.add("tap 460 255");
    s.add("advance 0.5");
    const int closedDump = s.add("dump-json");
    const int items = s.add("items");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    testing_support::expectRunOk(run, s, reached);
    ASSERT_GE(r.size(), s.lines.size());
    for (int i : crafted) EXPECT_TRUE(r[i]["rune"].isObject()) << s.lines[i];
    (void)opened;

    // The screen: three cells and the count.
    EXPECT_TRUE(testing_support::popupOnStack(r[screenDump], 145, "PopupRune"));
    const Json::Value* grid = testing_support::findNamed(r[screenDump]["dump"]["scene"], "rune_grid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(countKind(*grid, "C_Inventory_Slot"), 3);
    const Json::Value* count = testing_support::findNamed(r[screenDump]["dump"]["scene"], "rune_count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(has(testing_support::labelTexts(*count), "(3/50)"));

    // Auto-equip: one rune of each type worn, sockets 1 and 2 filled; the guide step is saved.
    const Json::Value& w = r[worn]["values"];
    EXPECT_EQ(w["quest_tutorial_now_value_34"].asInt(), 1);
    const bool firstWorn = w["cha_01_stone_1"]["isEquipment"].asBool();
    EXPECT_NE(firstWorn, w["cha_01_stone_2"]["isEquipment"].asBool()) << "one type-1 rune worn";
    EXPECT_TRUE(w["cha_01_stone_3"]["isEquipment"].asBool());
    const Json::Value* board = testing_support::findNamed(r[wornDump]["dump"]["scene"], "rune_socket_board");
    ASSERT_NE(board, nullptr);
    EXPECT_NE(testing_support::findNamed(*board, "rune_socket_1"), nullptr);
    EXPECT_NE(testing_support::findNamed(*board, "rune_socket_2"), nullptr);
    EXPECT_EQ(testing_support::findNamed(*board, "rune_socket_3"), nullptr);

    // The unworn type-1 rune's detail: two panels.
    EXPECT_TRUE(testing_support::popupOnStack(r[detailDump], 81, "PopupRuneItem"));
    EXPECT_NE(testing_support::findNamed(r[detailDump]["dump"]["scene"], "rune_worn_panel"), nullptr);
    EXPECT_NE(testing_support::findNamed(r[detailDump]["dump"]["scene"], "rune_panel"), nullptr);
    EXPECT_TRUE(testing_support::popupOnStack(r[confirmDump], 82, "PopupRuneSell"));

    // The sale: the record leaves the file, its grade's material rises by its refine value, the
    // reward list shows, and its price is in the file's gold 2 s later.
    const std::string soldKey = firstWorn ? "cha_01_stone_2" : "cha_01_stone_1";
    const Json::Value& rec = w[soldKey];
    const Json::Value& after = r[sold]["values"];
    EXPECT_TRUE(after[soldKey].isNull()) << soldKey;
    EXPECT_FALSE(after["cha_01_stone_3"].isNull());
    const std::string material = rec["eGrade"].asInt() == 0 ? "grocery_010_values" : "grocery_011_values";
    EXPECT_DOUBLE_EQ(after[material].asDouble() - w[material].asDouble(), rec["fRefineStoneValue"].asDouble()) << material;
    EXPECT_TRUE(testing_support::popupOnStack(r[rewardDump], 154, "PopupReward"));
    EXPECT_FALSE(testing_support::popupOnStack(r[rewardDump], 81, "PopupRuneItem"));
    EXPECT_GE(countKind(r[rewardDump]["dump"]["scene"], "C_Reward_Slot"), 2) << "gold and refine stones";
    EXPECT_DOUBLE_EQ(r[paid]["values"]["gold"].asDouble(), w["gold"].asDouble() + rec["fPrice"].asDouble());

    // Unequip from the socket.
    EXPECT_TRUE(testing_support::popupOnStack(r[socketDetail], 81, "PopupRuneItem"));
    EXPECT_FALSE(r[unworn]["values"]["cha_01_stone_3"]["isEquipment"].asBool());
    const Json::Value* boardAfter = testing_support::findNamed(r[unwornDump]["dump"]["scene"], "rune_socket_board");
    ASSERT_NE(boardAfter, nullptr);
    EXPECT_EQ(testing_support::findNamed(*boardAfter, "rune_socket_2"), nullptr);
    EXPECT_NE(testing_support::findNamed(*boardAfter, "rune_socket_1"), nullptr);
    const Json::Value* panel = testing_support::findNamed(r[panelDump]["dump"]["scene"], "rune_stats_panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE((*panel)["visible"].asBool()) << "the detail button shows the detailed panel";

    // Exit: the screen leaves the stack, and the badge says whether a rune is still new.
    EXPECT_FALSE(testing_support::popupOnStack(r[closedDump], 145, "PopupRune"));
    EXPECT_EQ(r[items]["items"]["rune_badge"].asBool(), r[items]["items"]["runes_new"].asInt() > 0);

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    for (const char* shot : {"runes.png", "rune_detail.png", "rune_stats.png"})
        EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
    testing_support::keepShots(dir, {"runes.png", "rune_detail.png", "rune_stats.png"});
}

}  // namespace
