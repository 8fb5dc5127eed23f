// The map screens through the command channel of the real executable and the local servers the
// start script runs: a new player boots to the hub; the first area map opens with its marker on
// 1-1, its first stage enters the story battle of area 1 stage 1 without spending energy; the
// kingdom map starts stage 1 for 10 energy in the kingdom battle, which plays to its clear, and
// shows stage 2 next afterwards; the kingdom list upgrades the first kingdom for gold.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

// The screens open on the hub's main scene layer, as the hub opens its screens, so the entry popup
// (on the hub's layer) stands over them.
const std::string kAreaMap = "LOBBY_SCENE_01/PopupMap00/page_0_difficulty_0/#0";
const std::string kKingdomMap = "LOBBY_SCENE_01/PopupKingdom/background/kingdom_frame/map_view_0/ui::Layout";
const std::string kEntry = "LOBBY_SCENE_01/PopupKingdomEnter/entry_box/entry_enter";

class MapsEndToEnd : public testing_support::PlayedGameTest {
protected:
    bool met(const std::string& until) { return send("run_until " + until)["met"].asBool(); }
    std::vector<int> popups() {
        std::vector<int> out;
        const Json::Value dump = send("dump-json");
        for (const Json::Value& p : dump["dump"]["sections"]["popups"]) out.push_back(p["index"].asInt());
        return out;
    }
    bool popupOpen(int value) {
        for (int v : popups())
            if (v == value) return true;
        return false;
    }
    double saved(const std::string& key) { return send("save_file " + key)["values"][key].asDouble(); }
    double energy() { return send("progress")["progress"]["currencies"]["power_roll"].asDouble(); }
    // The position of the node at `path` in the dump (its parent's coordinates).
    Json::Value positionOf(const std::string& path) {
        const Json::Value r = send("dump-json");
        const Json::Value* node = &r["dump"]["scene"];
        size_t from = 0;
        while (node && from <= path.size()) {
            const size_t slash = path.find('/', from);
            const std::string part = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
            const Json::Value* next = nullptr;
            for (const Json::Value& c : (*node)["children"])
                if (c["name"].asString() == part || c["kind"].asString() == part) {
                    next = &c;
                    break;
                }
            node = next;
            if (slash == std::string::npos) break;
            from = slash + 1;
        }
        return node ? (*node)["position"] : Json::Value();
    }
};

TEST_F(MapsEndToEnd, AreaAndKingdomStagesStartFromTheirMapsAndTheKingdomListUpgrades) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress add power_roll 20")["ok"].asBool());

    // The first area map: the marker on 1-1, whose entry starts area 1's first stage.
    EXPECT_EQ(send("popup 133 main")["class"].asString(), "PopupMap00");
    send("advance 0.5");
    EXPECT_TRUE(met("node " + kAreaMap + "/next_marker 1")) << "the marker on 1-1";
    send("screenshot " + dir.file("area_map.png"));
    const double before = energy();
    send("tap_node " + kAreaMap);
    send("advance 0.5");
    ASSERT_TRUE(popupOpen(45)) << "the stage entry";
    send("tap_node " + kEntry);
    EXPECT_TRUE(met("scene Stage_Loading_Scene 5"));
    ASSERT_TRUE(met("scene TEST_SCENE 10"));
    const Json::Value stage = send("dump-json")["dump"]["sections"]["stage"];
    EXPECT_EQ(stage["stage_type"].asInt(), 1);
    EXPECT_EQ(stage["stage"].asInt(), 1);
    EXPECT_DOUBLE_EQ(energy(), before) << "an area start spends nothing";
    send("advance 3");
    send("tap_node TEST_SCENE/ui_layer/pause_button");
    send("advance 0.5");
    send("tap_node TEST_SCENE/pause_popup/#1");
    ASSERT_TRUE(met("scene LOBBY_SCENE_01 20"));
    send("advance 1");

    // The kingdom map: stage 1 next, started for 10 energy in the kingdom battle, which a hero
    // a few levels over its level-1 mobs wins (ten waves of them come at once).
    ASSERT_EQ(levelTo(10), 10);
    EXPECT_EQ(send("popup 0 main")["class"].asString(), "PopupKingdom");
    send("advance 2.5");  // the map scrolls to the stage to play
    EXPECT_EQ(positionOf(kKingdomMap + "/stage_marker"), positionOf(kKingdomMap + "/stage_1"));
    send("screenshot " + dir.file("kingdom_map.png"));
    const double held = energy();
    send("tap_node " + kKingdomMap + "/stage_1");
    send("advance 0.5");
    ASSERT_TRUE(popupOpen(45));
    send("tap_node " + kEntry);
    ASSERT_TRUE(met("scene KINGDOM_SCENE 10"));
    EXPECT_DOUBLE_EQ(energy(), held - 10);
    ASSERT_TRUE(met("node KINGDOM_SCENE/PopupBattle 900")) << "the battle plays to its result";
    EXPECT_EQ(saved("stage_kingdom_num"), 1);
    send("tap_node KINGDOM_SCENE/PopupBattle/#4");
    ASSERT_TRUE(met("scene LOBBY_SCENE_01 10"));
    send("advance 1");
    send("popup_close");  // the kingdom map the start hid
    EXPECT_EQ(send("popup 0 main")["class"].asString(), "PopupKingdom");
    send("advance 0.5");
    EXPECT_EQ(positionOf(kKingdomMap + "/stage_marker"), positionOf(kKingdomMap + "/stage_2")) << "stage 2 next";

    // The kingdom list: the first kingdom one level up for its gold.
    send("popup_close");
    send("progress add gold 100000");
    EXPECT_EQ(send("popup PopupKingdomCopy main")["class"].asString(), "PopupKingdomCopy");
    send("advance 0.5");
    send("screenshot " + dir.file("kingdom_list.png"));
    send("tap_node LOBBY_SCENE_01/PopupKingdomCopy/background/panel/kingdom_list/ui::Layout/kingdom_0/cell/upgrade_button");
    EXPECT_EQ(saved("kingdom_00_level"), 1);
}

}  // namespace
