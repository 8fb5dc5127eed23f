// The artifact and battle-set screens through the real game and its local server: the popup
// command shows them from the hub, an artifact is raised for soul stones, and the exit's write
// puts the level in the file.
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
using testing_support::countNamedPrefix;

// The test queues a whole script of console commands first and runs the game once afterwards, so
// nothing is checked while the script is being built. Script::add gives back the command's
// position, and that number later picks the matching entry out of run.replies. The order of the
// add calls is therefore the order of play: boot, funds, artifact screen, raise, exit, file
// reading, battle set, quit. The checks then go through the scene dumps, the progress replies and
// finally the files left in the temporary folder.
const Json::Value* popupNode(const Json::Value& dump, const std::string& cls) {
    return findNamed(dump["dump"]["scene"], cls);
}

TEST(ArtifactsEndToEnd, AnArtifactIsRaisedForSoulStonesAndTheExitWritesIt) {
    testing_support::TempDir dir;
    Script s;
    const std::vector<int> reached = testing_support::addBootRoad(s);
    // Taken before the screens open and again after them, so the comparison at the end covers what
    // was loaded in between.
    const int assetsBefore = s.add("missing_assets");
    s.add("progress exp 0 300");
    s.add("progress add soul_stone 1000");
    s.add("popup 16");
    s.add("step 2");
    const int opened = s.add("dump-json");
    const int stonesBefore = s.add("progress");
    s.add("screenshot " + dir.file("artifacts.png"));
    // The path ends in a slash so that a child's name can be appended to it.
    const std::string cell0 = "PopupArtifact/artifact_background/artifact_panel/artifact_list_0/ui::Layout/artifact_cell_0/level_row/";
    const int tapped = s.add("tap_node " + cell0 + "level_up_button");
    s.add("advance 0.5");
    const int raised = s.add("dump-json");
    const int stonesAfter = s.add("progress");
    s.add("tap_node PopupArtifact/artifact_background/exit_button");
    s.add("step 2");
    const int hidden = s.add("dump-json");
    // Read after the exit tap, which does the writing, and before the battle set opens, so that
    // screen cannot account for the values.
    const int file = s.add("save_file artifact_level_00 soul_stone");
    s.add("popup 6");
    s.add("step 2");
    const int battleSet = s.add("dump-json");
    s.add("screenshot " + dir.file("battle_set.png"));
    const int assetsAfter = s.add("missing_assets");
    s.add("quit");

    const testing_support::GameRun run = testing_support::playScript(dir, s);
    // Stops the test on a failed run, since the saved positions below index straight into the
    // replies.
    ASSERT_TRUE(testing_support::expectRunOk(run, s, reached));
    const std::vector<Json::Value>& r = run.replies;

    EXPECT_TRUE(testing_support::popupOnStack(r[opened], 16, "PopupArtifact"));
    EXPECT_EQ(countNamedPrefix(r[opened]["dump"]["scene"], "artifact_cell_"), 20);
    EXPECT_EQ(countNamedPrefix(r[opened]["dump"]["scene"], "angel_cell_"), 22);

    EXPECT_NE(r[tapped]["node"].asString().find("level_up_button"), std::string::npos);
    const Json::Value* cell = findNamed(r[raised]["dump"]["scene"], "artifact_cell_0");
    ASSERT_NE(cell, nullptr);
    const std::vector<std::string> texts = testing_support::labelTexts(*cell);
    // One tap is to leave the artifact at level 2, which the label pads to three digits.
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lv.002"), texts.end());
    const double before = r[stonesBefore]["progress"]["currencies"]["soul_stone"].asDouble();
    // The price is measured against the earlier reading and not the 1000 added, so stones already
    // owned do not matter: 1000 before must give 900 after.
    EXPECT_DOUBLE_EQ(r[stonesAfter]["progress"]["currencies"]["soul_stone"].asDouble(), before - 100);

    // The exit hides the screen and leaves it on the stack; its write holds the level.
    EXPECT_TRUE(testing_support::popupOnStack(r[hidden], 16, "PopupArtifact"));
    const Json::Value* screen = popupNode(r[hidden], "PopupArtifact");
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE((*screen)["visible"].asBool());
    EXPECT_EQ(r[file]["values"]["artifact_level_00"].asInt(), 2);
    EXPECT_DOUBLE_EQ(r[file]["values"]["soul_stone"].asDouble(), before - 100);

    EXPECT_TRUE(testing_support::popupOnStack(r[battleSet], 6, "PopupBattleSet"));
    // Counted under the battle set's own node: the hidden artifact screen is still on the stack,
    // and its 20 cells share the prefix, so counting the whole scene would take them in too.
    EXPECT_EQ(countNamedPrefix(*popupNode(r[battleSet], "PopupBattleSet"), "artifact_cell_"), 20);

    Json::Value saved;
    // Parses the file from disk after the run, which checks the level without going through the
    // save_file reply.
    std::ifstream in(dir.file("game/user_data.json"));
    ASSERT_TRUE(Json::Reader().parse(in, saved));
    EXPECT_EQ(saved["artifact_level_00"].asInt(), 2);

    for (const std::string& entry : testing_support::assetsOutsideTheManifest(r[assetsBefore], r[assetsAfter]))
        ADD_FAILURE() << entry << " is no listed placeholder";
    // This shows that the screenshot exists and opens, and says nothing about the picture in it.
    EXPECT_TRUE(std::ifstream(dir.file("artifacts.png")).good());
    EXPECT_TRUE(std::ifstream(dir.file("battle_set.png")).good());
}

}  // namespace
