// The item popups as a player reaches them: through the boot road into the hub, the hub's
// equipment button and taps on the command channel of the real game with its local server.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::Script;

double rolls(const Json::Value& progressReply) {
    return progressReply["progress"]["currencies"]["enhance_roll"].asDouble();
}

bool has(const std::vector<std::string>& texts, const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(ItemPopupsEndToEnd, DetailLockEnhanceSellAutoSellAndTheOlderPopup) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    s.add("item_craft 0 10 2");
    s.add("item_craft 0 10 2");
    s.add("progress add enhance_roll 500");
    s.add("tap_node LOBBY_SCENE_01/bottomLayer/inventoryButton");
    s.add("advance 0.5");

    // The first weapon's detail and its lock.
    s.add("tap 285 190");
    s.add("advance 0.5");
    const int detailDump = s.add("dump-json");
    const int lockedOnce = s.add("tap 270 225");
    const int afterLock = s.add("save_file cha_01_item_1 cha_01_item_2");
    s.add("advance 1.2");
    s.add("tap 270 225");
    const int afterUnlock = s.add("save_file cha_01_item_1 cha_01_item_2");
    s.add("advance 1.2");

    // Enhancement: one attempt, then an automatic run and its cancel.
    s.add("tap 369 34");
    s.add("advance 0.5");
    const int upgradeDump = s.add("dump-json");
    s.add("screenshot " + dir.file("upgrade.png"));
    const int rollsAtOpen = s.add("progress");
    s.add("tap 240 34");
    s.add("advance 1.2");
    const int rollsAfterOne = s.add("progress");
    s.add("tap 175 34");
    s.add("advance 6");
    s.add("tap 175 34");
    const int rollsAtCancel = s.add("progress");
    s.add("advance 3");
    const int rollsLater = s.add("progress");
    s.add("tap 305 34");
    s.add("advance 0.5");
    const int backInDetail = s.add("dump-json");
    const int enhanced = s.add("save_file cha_01_item_1 cha_01_item_2");
    s.add("tap 467 226");
    s.add("advance 0.5");
    const int gridDump = s.add("dump-json");

    // Wear the first weapon; the other one's detail then stands beside it, and is sold.
    s.add("tap 285 190");
    s.add("advance 0.5");
    s.add("tap 304 34");
    s.add("advance 0.5");
    s.add("tap 327 190");  // worn pieces lead the grid: the other weapon is the second cell
    s.add("advance 0.5");
    const int twoPanels = s.add("dump-json");
    s.add("screenshot " + dir.file("detail.png"));
    const int goldBefore = s.add("save_file gold");
    s.add("tap 434 34");
    s.add("advance 0.5");
    s.add("tap 333 34");
    s.add("advance 2.5");
    const int afterSale = s.add("save_file cha_01_item_1 cha_01_item_2 gold");
    const int saleDump = s.add("dump-json");
    const int saleLog = s.add("log 400");

    // Auto-sell settings: the level slider to its right end, saved.
    s.add("popup 51");
    s.add("advance 0.5");
    s.add("drag 181 185 330 185 12");
    s.add("advance 0.2");
    s.add("tap 200 110");
    const int autoSell = s.add("save_file item_auto_sell_level item_auto_sell_grade");
    s.add("tap 290 110");
    s.add("advance 0.5");

    // The older popup: 150 places, and its exit hides it on the stack.
    const int older = s.add("popup 2");
    s.add("advance 0.5");
    const int olderDump = s.add("dump-json");
    s.add("screenshot " + dir.file("older.png"));
    const int olderExit = s.add("tap_node pop_equipment/equipment_frame/equipment_exit");
    s.add("advance 0.5");
    const int hiddenDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    testing_support::expectRunOk(run, s, reached);
    ASSERT_GE(r.size(), s.lines.size());

    // The detail of the first cell; its lock reaches the file at once, both ways.
    EXPECT_TRUE(testing_support::popupOnStack(r[detailDump], 11, "PopupEquipItem"));
    EXPECT_TRUE(r[lockedOnce]["ok"].asBool());
    const bool firstIsOne = !r[afterLock]["values"]["cha_01_item_1"]["isSale"].asBool();
    const std::string first = firstIsOne ? "cha_01_item_1" : "cha_01_item_2";
    const std::string other = firstIsOne ? "cha_01_item_2" : "cha_01_item_1";
    EXPECT_FALSE(r[afterLock]["values"][first]["isSale"].asBool());
    EXPECT_TRUE(r[afterLock]["values"][other]["isSale"].asBool());
    EXPECT_TRUE(r[afterUnlock]["values"][first]["isSale"].asBool());

    // One attempt costs 10 rolls; the run spends nothing after its cancel.
    EXPECT_TRUE(testing_support::popupOnStack(r[upgradeDump], 9, "PopupItemUpgrade"));
    EXPECT_DOUBLE_EQ(rolls(r[rollsAfterOne]), rolls(r[rollsAtOpen]) - 10);
    EXPECT_LT(rolls(r[rollsAtCancel]), rolls(r[rollsAfterOne])) << "the run made attempts";
    EXPECT_DOUBLE_EQ(rolls(r[rollsLater]), rolls(r[rollsAtCancel])) << "no attempt after the cancel";

    // The detail and then the grid show the new level and values.
    const Json::Value& item = r[enhanced]["values"][first];
    const int level = item["nEnhance"].asInt();
    const std::string plus = "+" + std::to_string(level);
    const Json::Value* panel = testing_support::findNamed(r[backInDetail]["dump"]["scene"], "selected_panel");
    ASSERT_NE(panel, nullptr);
    const std::vector<std::string> shown = testing_support::labelTexts(*panel);
    char attack[32];
    std::snprintf(attack, sizeof attack, "%.0f", item["fBasicValue_1"].asDouble());
    EXPECT_TRUE(has(shown, attack)) << attack;
    EXPECT_GT(level, 0) << "some of the attempts succeeded";
    {
        EXPECT_TRUE(has(shown, plus)) << plus;
        const Json::Value* grid = testing_support::findNamed(r[gridDump]["dump"]["scene"], "PopupEquip");
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(has(testing_support::labelTexts(*grid), plus)) << "the grid cell shows " << plus;
    }
    EXPECT_FALSE(testing_support::popupOnStack(r[gridDump], 11, "PopupEquipItem")) << "the exit closed the detail";

    // The other weapon beside the worn one, sold for its price; the reward popup is asked for.
    EXPECT_NE(testing_support::findNamed(r[twoPanels]["dump"]["scene"], "selected_panel"), nullptr);
    EXPECT_EQ(testing_support::countText(Json::FastWriter().write(r[twoPanels]["dump"]["scene"]), "stat_box_gray"), 2)
        << "two panels";
    const Json::Value& a = r[afterSale]["values"];
    EXPECT_TRUE(a[other].isNull()) << other << " is sold";
    EXPECT_FALSE(a[first].isNull());
    EXPECT_TRUE(a[first]["isEquipment"].asBool());
    EXPECT_DOUBLE_EQ(a["gold"].asDouble(), r[goldBefore]["values"]["gold"].asDouble() + r[enhanced]["values"][other]["fPrice"].asDouble());
    bool rewardAsked = false;
    for (const Json::Value& p : r[saleDump]["dump"]["sections"]["popups"]) rewardAsked |= p["index"].asInt() == 154;
    for (const Json::Value& l : r[saleLog]["lines"]) rewardAsked |= l.asString().find("popup 154") != std::string::npos;
    EXPECT_TRUE(rewardAsked) << "the sale asks for the reward popup";

    EXPECT_EQ(r[autoSell]["values"]["item_auto_sell_level"].asInt(), 49);

    // The older popup: 150 places on its item page; the exit leaves it hidden on the stack.
    EXPECT_EQ(r[older]["class"].asString(), "PopupEquipment");
    EXPECT_TRUE(testing_support::popupOnStack(r[olderDump], 2, "PopupEquipment"));
    const Json::Value* list = testing_support::findNamed(r[olderDump]["dump"]["scene"], "item_list");
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE((*list)["children"].empty());
    EXPECT_EQ((*list)["children"][0]["children"].size(), 150u);
    EXPECT_NE(r[olderExit]["node"].asString().find("equipment_exit"), std::string::npos);
    EXPECT_TRUE(testing_support::popupOnStack(r[hiddenDump], 2, "PopupEquipment"));
    const Json::Value* hidden = testing_support::findNamed(r[hiddenDump]["dump"]["scene"], "pop_equipment");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE((*hidden)["visible"].asBool());

    // Every picture the popups asked for is listed in the asset manifest.
    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    for (const char* shot : {"upgrade.png", "detail.png", "older.png"})
        EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

}  // namespace
