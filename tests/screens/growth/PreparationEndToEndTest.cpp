// The battle preparation screen through the real game and its local server: opened from the
// hub with `popup 1`, the weight at "0/0" refusing a potion, a potion raised for gold, the
// screen hidden by its exit, the raise in the save file after the game's end; opened again on
// the hub's main scene layer, a pet bought from its pet tab.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::Script;

const std::string kList = "PopupPreparation/preparation_background/preparation_panel/preparation_list_0";
const std::string kCell = kList + "/ui::Layout/potion_cell_0/potion_row";
const std::string kMainScreen = "LOBBY_SCENE_01/PopupPreparation/preparation_background";

bool hasText(const Json::Value& node, const std::string& text) {
    const std::vector<std::string> texts = testing_support::labelTexts(node);
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

const Json::Value* popupEntry(const Json::Value& dump, int index) {
    for (const Json::Value& p : dump["dump"]["sections"]["popups"])
        if (p["index"].asInt() == index) return &p;
    return nullptr;
}

TEST(PreparationEndToEnd, APotionIsRefusedAtNoCapacityThenRaisedAndSaved) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    const int assetsBefore = s.add("missing_assets");
    s.add("progress exp 0 300");  // hero level 3: room for two potion raises
    const int opened = s.add("popup 1");
    s.add("advance 0.3");
    const int openDump = s.add("dump-json");
    s.add("screenshot " + dir.file("preparation.png"));
    s.add("tap_node " + kCell + "/potion_plus");
    s.add("advance 0.1");
    const int refusedDump = s.add("dump-json");
    const int refusalText = s.add("text_key TEXT_POP_POTION_26");
    s.add("advance 1");
    const int before = s.add("progress");
    s.add("tap_node " + kCell + "/potion_upgrade");
    s.add("advance 0.3");
    const int raisedDump = s.add("dump-json");
    const int after = s.add("progress");
    s.add("tap_node PopupPreparation/preparation_background/preparation_exit");
    s.add("advance 0.3");
    const int closedDump = s.add("dump-json");
    // Again on the hub's main scene layer, where the pet cell's confirmation stands over it.
    const int diaBefore = s.add("save_file dia");
    s.add("popup 1 main");
    s.add("advance 0.3");
    s.add("tap_node " + kMainScreen + "/preparation_tab_2");
    s.add("advance 0.3");
    const int tutorialDump = s.add("dump-json");
    s.add("popup_close");  // the pet tab's tutorial box
    s.add("tap_node " + kMainScreen + "/preparation_panel/preparation_list_2/ui::Layout/pet_cell_0/pet_back/pet_buy");
    s.add("advance 0.3");
    s.add("tap_node LOBBY_SCENE_01/PopupOk/#200");
    s.add("advance 1.2");
    const int bought = s.add("save_file dia pet_00_payment pet_level_00");
    const int boughtDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;

    EXPECT_EQ(r[opened]["class"].asString(), "PopupPreparation");
    EXPECT_TRUE(testing_support::popupOnStack(r[openDump], 1, "PopupPreparation"));
    const Json::Value* screen = findNamed(r[openDump]["dump"]["scene"], "PopupPreparation");
    ASSERT_NE(screen, nullptr);
    const Json::Value* weight = findNamed(*screen, "preparation_weight_label");
    ASSERT_NE(weight, nullptr);
    EXPECT_TRUE(hasText(*weight, "0/0"));
    const Json::Value* cell = findNamed(*screen, "potion_cell_0");
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(hasText(*cell, "Lv.001"));

    // The plus at a capacity of 0 shows its refusal and carries nothing.
    const Json::Value* refused = findNamed(r[refusedDump]["dump"]["scene"], "PopupPreparation");
    ASSERT_NE(refused, nullptr);
    const Json::Value* box = findNamed(*refused, "simple_popup");
    ASSERT_NE(box, nullptr) << "the refusal box";
    EXPECT_TRUE(hasText(*box, r[refusalText]["text"].asString()));
    const Json::Value* count = findNamed(*refused, "potion_count");
    ASSERT_NE(count, nullptr);
    EXPECT_TRUE(hasText(*count, "0"));

    const double goldBefore = r[before]["progress"]["currencies"]["gold"].asDouble();
    const double goldAfter = r[after]["progress"]["currencies"]["gold"].asDouble();
    EXPECT_DOUBLE_EQ(goldBefore - goldAfter, 100) << "the first raise costs the table's base cost";
    const Json::Value* raised = findNamed(r[raisedDump]["dump"]["scene"], "potion_cell_0");
    ASSERT_NE(raised, nullptr);
    EXPECT_TRUE(hasText(*raised, "Lv.002"));

    const Json::Value* entry = popupEntry(r[closedDump], 1);
    ASSERT_NE(entry, nullptr) << "the exit leaves the screen on the stack";
    EXPECT_FALSE((*entry)["visible"].asBool());

    // A pet bought from the pet tab: the diamonds, the ownership and level 1 in the file, and
    // the cell in its owned form.
    EXPECT_TRUE(testing_support::popupOnStack(r[tutorialDump], 61, "PopupTutorial"));
    const Json::Value& v = r[bought]["values"];
    EXPECT_DOUBLE_EQ(v["dia"].asDouble(), r[diaBefore]["values"]["dia"].asDouble() - 500) << "pet 0's price";
    EXPECT_TRUE(v["pet_00_payment"].asBool());
    EXPECT_EQ(v["pet_level_00"].asInt(), 1);
    const Json::Value* petCell = findNamed(r[boughtDump]["dump"]["scene"], "pet_cell_0");
    ASSERT_NE(petCell, nullptr);
    const Json::Value* buyButton = findNamed(*petCell, "pet_buy");
    ASSERT_NE(buyButton, nullptr);
    EXPECT_FALSE((*buyButton)["visible"].asBool());

    Json::Value saved;
    std::ifstream in(dir.file("game/user_data.json"));
    ASSERT_TRUE(Json::Reader().parse(in, saved));
    EXPECT_EQ(saved["potion_level_00"].asInt(), 2);
    EXPECT_DOUBLE_EQ(saved["gold"].asDouble(), goldAfter);

    for (const std::string& e : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << e << " is no listed placeholder";
    EXPECT_TRUE(std::ifstream(dir.file("preparation.png")).good());
}

}  // namespace
