// The pet screen as a player reaches it: the boot road into the hub, the hub's pet button, a pet
// bought through its confirmation, made the hero's companion and levelled up, through the real
// game and its local server; the save holds all of it after the game's end.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::findNamed;
using testing_support::Script;

// The test writes one script of game commands, runs it in a single go and then checks the answers.
// `s.add` returns the index of the line it appends, and the reply to that line is later read from
// `run.replies` at the same index, so the variables hold positions and not results. No check can
// steer the play: the order of the `add` calls is the order of events, and time passes where the
// script says `advance`. The save file is opened after the run, so it shows what was left on disk.
const std::string kScreen = "LOBBY_SCENE_01/PopupPet";
const std::string kCell0 = kScreen + "/pet_info_layer/pet_list_box/pet_list/ui::Layout/pet_cell_0/pet_back";

// A node that is absent and a node that is hidden both give false, so a false result does not
// prove that the node exists.
bool visible(const Json::Value& dump, const std::string& name) {
    const Json::Value* n = findNamed(dump["dump"]["scene"], name);
    return n && (*n)["visible"].asBool();
}

TEST(PetsEndToEnd, APetIsBoughtSelectedAndLevelledFromTheHub) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    // Taken after the boot and before the pet screen opens, as the baseline for the comparison
    // with `assetsAfter` at the end.
    const int assetsBefore = s.add("missing_assets");
    const int before = s.add("save_file dia mana_stone");
    const int opened = s.add("tap_node LOBBY_SCENE_01/bottomLayer/petButton");
    s.add("advance 0.5");
    const int openDump = s.add("dump-json");
    s.add("screenshot " + dir.file("pets.png"));

    const int buy = s.add("tap_node " + kCell0 + "/pet_buy");
    s.add("advance 0.3");
    const int askDump = s.add("dump-json");
    const int confirm = s.add("tap_node LOBBY_SCENE_01/PopupOk/#200");
    // The wait is longer than a second because a pet cell can take up to a second to turn to its
    // owned form; `boughtDump` expects that form.
    s.add("advance 1.2");
    const int bought = s.add("save_file dia pet_00_payment pet_level_00");
    const int boughtDump = s.add("dump-json");

    // This has to follow the purchase: `pet_select` is hidden while pet 0 is not owned.
    s.add("tap_node " + kScreen + "/pet_info_layer/pet_select");
    s.add("advance 0.3");
    const int selected = s.add("save_file selected_pet_number");
    s.add("screenshot " + dir.file("pets_owned.png"));

    s.add("progress exp 0 300");
    s.add("progress add mana_stone 500");
    s.add("tap_node " + kCell0 + "/pet_upgrade");
    s.add("advance 0.3");
    const int levelled = s.add("save_file mana_stone pet_level_00");
    const int levelDump = s.add("dump-json");
    s.add("tap_node " + kScreen + "/close_button");
    s.add("advance 0.5");
    const int closedDump = s.add("dump-json");
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    const std::vector<Json::Value>& r = run.replies;
    // A failed run with a reply for each line still goes through the checks below. With fewer
    // replies the test stops here, since the saved indices could point past the end of `r`.
    if (!testing_support::expectRunOk(run, s, reached) && r.size() < s.lines.size()) return;

    EXPECT_NE(r[opened]["node"].asString().find("petButton"), std::string::npos);
    EXPECT_TRUE(testing_support::popupOnStack(r[openDump], 5, "PopupPet"));
    EXPECT_FALSE(visible(r[openDump], "pet_select")) << "pet 0 is not owned yet";
    // The opening quote in the pattern limits the count to strings that begin with `pet_cell_`.
    EXPECT_EQ(testing_support::countText(Json::FastWriter().write(r[openDump]), "\"pet_cell_"), 5);

    EXPECT_NE(r[buy]["node"].asString().find("pet_buy"), std::string::npos);
    EXPECT_TRUE(testing_support::popupOnStack(r[askDump], 42, "PopupOk"));
    EXPECT_NE(r[confirm]["node"].asString().find("PopupOk"), std::string::npos);
    const double dia = r[before]["values"]["dia"].asDouble();
    const double price = 500;  // pet 1's row of the table
    // Measured against the balance before the purchase, so the starting sum does not matter: 2000
    // diamonds would have to become 1500.
    EXPECT_DOUBLE_EQ(r[bought]["values"]["dia"].asDouble(), dia - price);
    EXPECT_TRUE(r[bought]["values"]["pet_00_payment"].asBool());
    EXPECT_EQ(r[bought]["values"]["pet_level_00"].asInt(), 1);
    EXPECT_FALSE(testing_support::popupOnStack(r[boughtDump], 42, "PopupOk"));
    EXPECT_TRUE(visible(r[boughtDump], "pet_select"));
    EXPECT_TRUE(visible(r[boughtDump], "pet_upgrade"));

    EXPECT_EQ(r[selected]["values"]["selected_pet_number"].asInt(), 0);

    const double mana = r[before]["values"]["mana_stone"].asDouble() + 500;
    const double cost = 60;  // 50 + 10 a level, at level 1
    // The 500 stones the script added count as income: a start of 0 gives 500, and the raise
    // leaves 440.
    EXPECT_DOUBLE_EQ(r[levelled]["values"]["mana_stone"].asDouble(), mana - cost);
    EXPECT_EQ(r[levelled]["values"]["pet_level_00"].asInt(), 2);
    const Json::Value* cell = findNamed(r[levelDump]["dump"]["scene"], "pet_cell_0");
    ASSERT_NE(cell, nullptr);
    const std::vector<std::string> texts = testing_support::labelTexts(*cell);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lv.02"), texts.end());
    EXPECT_FALSE(testing_support::popupOnStack(r[closedDump], 5, "PopupPet"));

    // The game's end leaves all of it in the file.
    Json::Value saved;
    std::ifstream in(dir.file("game/user_data.json"));
    // Without a parsed file the checks below would compare default values, so the test ends here.
    ASSERT_TRUE(Json::Reader().parse(in, saved));
    EXPECT_TRUE(saved["pet_00_payment"].asBool());
    EXPECT_EQ(saved["pet_level_00"].asInt(), 2);
    EXPECT_EQ(saved["selected_pet_number"].asInt(), 0);

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    for (const char* shot : {"pets.png", "pets_owned.png"}) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
    testing_support::keepShots(dir, {"pets.png", "pets_owned.png"});
}

}  // namespace
