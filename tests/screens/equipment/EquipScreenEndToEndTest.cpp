// The equipment screen as a player reaches it: the game and its local server started by the
// start script, a fresh writable folder, the boot road into the hub and the hub's equipment
// button, commands on the command channel.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

// One command a line; the replies come back in the same order.
struct Script {
    std::vector<std::string> lines;
    int add(const std::string& line) {
        lines.push_back(line);
        return static_cast<int>(lines.size()) - 1;
    }
    std::string text() const {
        std::string out;
        for (const std::string& l : lines) out += l + "\n";
        return out;
    }
};

std::vector<Json::Value> play(const testing_support::TempDir& dir, const Script& script) {
    std::ofstream(dir.file("cmds.txt")) << script.text();
    const std::string cmd = "THORNWICK_SERVER_DATA=" + dir.file("server") + " " + std::string(THORNWICK_SOURCE_DIR) +
                            "/scripts/play.sh " + THORNWICK_BINARY_DIR + " --headless --writable " +
                            dir.file("game") + " --commands " + dir.file("cmds.txt") + " 2>" + dir.file("err.log");
    return testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
}

std::set<std::string> manifestNames() {
    std::ifstream in(std::string(THORNWICK_SOURCE_DIR) + "/data/assets/manifest.txt");
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream ls(line.substr(0, line.find('#')));
        std::string name;
        if (ls >> name) names.insert(name);
    }
    return names;
}

int countText(const std::string& text, const std::string& needle) {
    int n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

TEST(EquipScreenEndToEnd, EquipBuyAPlaceAndSellThroughTheFilter) {
    testing_support::TempDir dir;
    Script s;
    // The boot road of a new player into the hub.
    s.add("advance 10");
    s.add("tap_node C_MAINLOADING/signin_button");
    std::vector<int> reached{s.add("run_until scene Intro_Scene 5")};
    s.add("server wait 10");
    s.add("advance 0.5");
    s.add("tap_node Intro_Scene/skip_button");
    for (const char* scene : {"Loading_Scene 5", "INTRO_BATTLE_SCENE 10", "Loading_Scene 20", "LOBBY_SCENE_01 10"})
        reached.push_back(s.add(std::string("run_until scene ") + scene));
    // A new player's first day opens the attendance board over the hub 3.5 s in; it is closed
    // before the equipment screen is used.
    s.add("advance 4");
    s.add("server wait 5");
    s.add("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
    s.add("advance 1");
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

    const auto r = play(dir, s);
    std::ifstream errIn(dir.file("err.log"));
    const std::string err((std::istreambuf_iterator<char>(errIn)), std::istreambuf_iterator<char>());
    ASSERT_GE(r.size(), s.lines.size()) << err.substr(0, 3000);
    for (int i = 0; i + 1 < static_cast<int>(s.lines.size()); ++i)
        if (i != malformed) EXPECT_TRUE(r[i]["ok"].asBool()) << s.lines[i] << ": " << Json::FastWriter().write(r[i]);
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
    const std::set<std::string> listed = manifestNames();
    std::set<std::string> before;
    for (const Json::Value& e : r[assetsBefore]["assets"]) before.insert(e.asString());
    for (const Json::Value& e : r[assetsAfter]["assets"]) {
        const std::string entry = e.asString();
        // Sounds and fonts are not pictures: missing fonts fall back to the installed ones.
        if (before.count(entry) || entry.rfind("sound:", 0) == 0 || entry.rfind("font:", 0) == 0) continue;
        const std::string name = entry.substr(entry.find(':') + 1);
        EXPECT_TRUE(listed.count(name)) << entry << " has no manifest entry";
        EXPECT_NE(entry.rfind("skeleton:", 0), 0u) << entry;
    }
    for (const char* shot : {"equip.png", "filter.png"}) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

}  // namespace
