// The craft road as a player takes it: the game and its local server started by the start
// script, a fresh writable folder, the boot road into the hub, the developer panel's materials,
// the hub's craft button, a rune recipe's detail, a craft the server confirms and its result.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>
#include <tinyxml2.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::countText;
using testing_support::Script;

// The cells of row `row` of the shipped table "craft".
std::vector<std::string> craftRow(int row) {
    tinyxml2::XMLDocument doc;
    doc.LoadFile((testing_support::sourceDir() + "/data/game_data/craft.xml").c_str());
    const tinyxml2::XMLElement* r = doc.RootElement()->FirstChildElement();
    for (int i = 1; r && i < row; ++i) r = r->NextSiblingElement();
    std::vector<std::string> cells;
    for (const tinyxml2::XMLElement* c = r ? r->FirstChildElement() : nullptr; c; c = c->NextSiblingElement())
        cells.push_back(c->GetText() ? c->GetText() : "");
    return cells;
}

const char* kRecipeButton =
    "tap_node LOBBY_SCENE_01/PopupCraft/craft_content/craft_recipe_box/craft_rune_list/ui::Layout/craft_recipe_1/"
    "ui::ImageView/craft_button";

TEST(CraftEndToEnd, ARuneRecipeCraftedOnceTheServerConfirmsIt) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    // The developer panel: 10,000 of materials 1..20.
    for (const char* line : {"tap 460 200", "advance 0.3", "tap 270 135", "advance 0.3", "tap 460 200", "advance 0.3"})
        s.add(line);
    s.add("progress add dia 20000");
    const int before = s.add("progress");
    const int assetsBefore = s.add("missing_assets");
    s.add("tap 165 30");
    s.add("advance 0.5");
    const int screen = s.add("dump-json");
    s.add("screenshot " + dir.file("craft.png"));
    const int detail = s.add(kRecipeButton);
    s.add("advance 0.5");
    const int detailDump = s.add("dump-json");
    s.add("screenshot " + dir.file("craft_item.png"));
    s.add("tap 109 34");
    s.add("server wait 60");
    s.add("advance 0.5");
    const int requests = s.add("http requests");
    const int saved =
        s.add("save_file grocery_001_values grocery_002_values dia quest_tutorial_now_value_35 cha_01_stone_1");
    s.add("advance 3");
    const int resultDump = s.add("dump-json");
    s.add("screenshot " + dir.file("craft_stone_result.png"));
    s.add("tap 240 34");
    s.add("advance 0.5");
    const int closedDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;

    // The screen: five recipe rows and the twenty materials the panel gave.
    EXPECT_TRUE(testing_support::popupOnStack(r[screen], 79, "PopupCraft"));
    const std::string tree = Json::FastWriter().write(r[screen]["dump"]);
    EXPECT_EQ(countText(tree, "\"C_Craft_Long_Slot\""), 5);
    EXPECT_EQ(countText(tree, "\"C_Grocery_Slot\""), 20);

    // Recipe 1's detail, then the report the craft button sent.
    EXPECT_NE(r[detail]["node"].asString().find("craft_recipe_1"), std::string::npos);
    EXPECT_TRUE(testing_support::popupOnStack(r[detailDump], 80, "PopupCraftItem"));
    bool reported = false;
    for (const Json::Value& q : r[requests]["requests"])
        reported |= q["url"].asString().find("online_craft_stone_check.php?") != std::string::npos &&
                    q["body"].asString().find("stone_type=1") != std::string::npos;
    EXPECT_TRUE(reported);

    // Spent by row 1's counts and price, the rune stored, the save written.
    const std::vector<std::string> row = craftRow(1);
    ASSERT_GE(row.size(), 29u);
    const Json::Value& v = r[saved]["values"];
    EXPECT_DOUBLE_EQ(v["grocery_001_values"].asDouble(), 10000 - std::stoi(row[7]));
    EXPECT_DOUBLE_EQ(v["grocery_002_values"].asDouble(), 10000 - std::stoi(row[8]));
    EXPECT_DOUBLE_EQ(v["dia"].asDouble(), r[before]["progress"]["currencies"]["dia"].asDouble() - std::stoi(row[6]));
    EXPECT_EQ(v["quest_tutorial_now_value_35"].asInt(), 1);
    EXPECT_TRUE(v["cha_01_stone_1"].isObject());

    // 3 s later the detail is gone and the rune's result is up; its confirm button closes it.
    EXPECT_FALSE(testing_support::popupOnStack(r[resultDump], 80, "PopupCraftItem"));
    EXPECT_TRUE(testing_support::popupOnStack(r[resultDump], 89, "PopupCraftStoneResult"));
    EXPECT_FALSE(testing_support::popupOnStack(r[closedDump], 89, "PopupCraftStoneResult"));
    EXPECT_TRUE(testing_support::popupOnStack(r[closedDump], 79, "PopupCraft"));

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    for (const char* shot : {"craft.png", "craft_item.png", "craft_stone_result.png"})
        EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

}  // namespace
