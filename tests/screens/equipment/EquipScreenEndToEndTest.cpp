// The equipment screen as a player reaches it: the game and its local server started by the
// start script, a fresh writable folder, the boot road into the hub and the hub's equipment
// button, commands on the command channel.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::countText;
using testing_support::Script;

TEST(EquipScreenEndToEnd, EquipBuyAPlaceAndSellThroughTheFilter) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    for (const char* craft : {"item_craft 0 10 2", "item_craft 2 7 1", "item_craft 5 5 1", "item_craft 5 6 1"})
        s.add(craft);
    s.add("progress add dia 150");
    const int items = s.add("items");
    // The hub's equipment button.
    const int opened = s.add("tap_node LOBBY_SCENE_01/bottomLayer/inventoryButton");
    s.add("advance 0.5");
    const int firstDump = s.add("dump-json");
    s.add("screenshot " + dir.file("equip.png"));
    s.add("tap 433 22.5");
    s.add("advance 0.5");
    const int worn = s.add("save_file cha_01_item_1 cha_01_item_2 cha_01_item_3 cha_01_item_4");
    const int diaBefore = s.add("save_file dia gold");
    s.add("tap 311 22.5");
    s.add("advance 0.5");
    s.add("tap 200 77");
    s.add("advance 0.5");
    const int bought = s.add("save_file dia cha_01_inventory_max character_00_equip_00 character_00_equip_02");
    s.add("tap 363 22.5");
    s.add("advance 0.5");
    s.add("drag 252 178 420 178 12");
    s.add("advance 0.2");
    s.add("screenshot " + dir.file("filter.png"));
    const int sold = s.add("tap_node LOBBY_SCENE_01/PopupEquip/pop_sell_item/sell_all_panel/sell_all_sell");
    s.add("advance 0.5");
    const int afterSale = s.add("save_file cha_01_item_1 cha_01_item_2 cha_01_item_3 cha_01_item_4 gold");
    const int saleDump = s.add("dump-json");
    const int saleLog = s.add("log 400");
    // The sale's reward list closes with a tap beside it, then the exit button closes the screen.
    s.add("tap 20 20");
    s.add("advance 0.2");
    s.add("tap 460 255");
    s.add("advance 0.5");
    const int closedDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    const int malformed = s.add("save_file");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    ASSERT_GE(r.size(), s.lines.size()) << run.err.substr(0, 3000);
    for (int i = 0; i + 1 < static_cast<int>(s.lines.size()); ++i) {
        if (i == malformed) continue;
        EXPECT_TRUE(r[i]["ok"].asBool()) << s.lines[i] << ": " << Json::FastWriter().write(r[i]);
    }
    EXPECT_FALSE(r[malformed]["ok"].asBool());

    for (int i : reached) EXPECT_TRUE(r[i]["met"].asBool()) << s.lines[i];

    // The screen is on the stack with one cell per item.
    EXPECT_NE(r[opened]["node"].asString().find("inventoryButton"), std::string::npos);
    bool onStack = false;
    for (const Json::Value& p : r[firstDump]["dump"]["sections"]["popups"])
        onStack |= p["index"].asInt() == 139 && p["class"].asString() == "PopupEquip";
    EXPECT_TRUE(onStack);
    const std::string tree = Json::FastWriter().write(r[firstDump]["dump"]);
    const int itemCount = static_cast<int>(r[items]["items"]["inventory"].size());
    EXPECT_EQ(itemCount, 4);
    EXPECT_EQ(countText(tree, "C_Inventory_Slot"), itemCount) << "one grid cell per item, nothing worn yet";

    // Auto-equip: one worn piece per part present (weapon, armour, one ring).
    const Json::Value& w = r[worn]["values"];
    int rings = 0;
    EXPECT_TRUE(w["cha_01_item_1"]["isEquipment"].asBool());
    EXPECT_TRUE(w["cha_01_item_2"]["isEquipment"].asBool());
    rings = w["cha_01_item_3"]["isEquipment"].asBool() + w["cha_01_item_4"]["isEquipment"].asBool();
    EXPECT_EQ(rings, 1);
    const int unwornRing = w["cha_01_item_3"]["isEquipment"].asBool() ? 4 : 3;

    // One more place for 100 diamonds, and the looks the equip stored reached the file with it.
    const Json::Value& b = r[bought]["values"];
    EXPECT_DOUBLE_EQ(b["dia"].asDouble(), r[diaBefore]["values"]["dia"].asDouble() - 100);
    EXPECT_EQ(b["cha_01_inventory_max"].asInt(), 151);
    EXPECT_EQ(b["character_00_equip_00"].asInt(), 10);
    EXPECT_EQ(b["character_00_equip_02"].asInt(), 7);

    // The filter at level 24 sells the unworn ring for its price and shows the rewards.
    EXPECT_NE(r[sold]["node"].asString().find("sell_all_sell"), std::string::npos);
    const Json::Value& a = r[afterSale]["values"];
    const std::string ringKey = "cha_01_item_" + std::to_string(unwornRing);
    EXPECT_TRUE(a[ringKey].isNull()) << ringKey << " is sold";
    EXPECT_FALSE(a["cha_01_item_1"].isNull());
    EXPECT_DOUBLE_EQ(a["gold"].asDouble(),
                     r[diaBefore]["values"]["gold"].asDouble() + w[ringKey]["fPrice"].asDouble());
    bool rewardShown = false;
    for (const Json::Value& p : r[saleDump]["dump"]["sections"]["popups"]) rewardShown |= p["index"].asInt() == 154;
    for (const Json::Value& l : r[saleLog]["lines"]) rewardShown |= l.asString() == "reward popup shown";
    bool rewardAsked = rewardShown;
    for (const Json::Value& l : r[saleLog]["lines"]) rewardAsked |= l.asString().find("popup 154") != std::string::npos;
    EXPECT_TRUE(rewardAsked) << "the sale asks for the reward popup";

    // Exit: the screen leaves the stack.
    for (const Json::Value& p : r[closedDump]["dump"]["sections"]["popups"]) EXPECT_NE(p["index"].asInt(), 139);

    // Every picture the screens asked for is listed in the asset manifest.
    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    for (const char* shot : {"equip.png", "filter.png"}) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

}  // namespace
