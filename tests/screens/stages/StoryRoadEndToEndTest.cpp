// The story road as a player plays it: the game and its local servers started by the start
// script on a fresh writable folder, the boot road into the hub, then the hub's adventure button,
// the world map, the first map's area screen, the first area's stage list, the first stage's
// entry and the battle it starts, every step a command on the command channel.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <set>
#include <string>

#include "tests/support/CommandSession.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::CommandSession;

const char* const kWorldMap = "LOBBY_SCENE_01/PopupWorldMap";
const std::string kArea = std::string(kWorldMap) + "/PopupStageSelect01";
const std::string kList = kArea + "/PopupStageList";

// The popup values on the factory's stack, oldest first.
std::vector<int> popups(const Json::Value& dump) {
    std::vector<int> out;
    for (const Json::Value& p : dump["dump"]["sections"]["popups"]) out.push_back(p["index"].asInt());
    return out;
}
bool has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

std::vector<std::string> layers(const Json::Value& dump) {
    std::vector<std::string> out;
    for (const Json::Value& l : dump["dump"]["stack_layers"]) out.push_back(l.asString());
    return out;
}

class StoryRoadEndToEnd : public ::testing::Test {
protected:
    // Sends a command that must succeed.
    Json::Value must(const std::string& command) {
        Json::Value r = game.send(command);
        EXPECT_TRUE(CommandSession::ok(r)) << command << ": " << CommandSession::text(r);
        return r;
    }
    double saved(const std::string& key) { return must("save_file " + key)["values"][key].asDouble(); }
    // A new player's boot road into the hub, with the first day's attendance board closed.
    void bootRoad() {
        must("advance 10");
        must("tap_node C_MAINLOADING/signin_button");
        EXPECT_TRUE(must("run_until scene Intro_Scene 5")["met"].asBool());
        must("server wait 10");
        must("advance 0.5");
        must("tap_node Intro_Scene/skip_button");
        for (const char* scene : {"Loading_Scene 5", "INTRO_BATTLE_SCENE 10", "Loading_Scene 20", "LOBBY_SCENE_01 10"})
            EXPECT_TRUE(must(std::string("run_until scene ") + scene)["met"].asBool()) << scene;
        must("advance 4");
        must("server wait 5");
        must("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
        must("advance 1");
    }

    testing_support::TempDir dir;
    CommandSession game;
};

TEST_F(StoryRoadEndToEnd, FromTheHubIntoTheFirstStageAndBack) {
    ASSERT_TRUE(game.start(dir.file("game"), dir.file("server")));
    bootRoad();
    const double energy = saved("power_roll");

    must("tap_node LOBBY_SCENE_01/bottomLayer/adventureButton");
    must("advance 1");
    EXPECT_TRUE(has(popups(must("dump-json")), 125)) << "the world map";
    must("tap_node " + std::string(kWorldMap) + "/map_layer/map_list/ui::Layout/map_button_0");
    must("advance 1");
    EXPECT_TRUE(has(popups(must("dump-json")), 126)) << "the first map's areas";
    must("tap_node " + kArea + "/background_layer/card_row/ui::Layout/area_card_0");
    must("advance 2.5");
    EXPECT_TRUE(has(popups(must("dump-json")), 132)) << "the first area's stages";
    must("screenshot " + dir.file("stage_list.png"));
    must("tap_node " + kList + "/difficulty_layer_0/map/ui::Layout/stage_circle_00");
    must("advance 1");
    EXPECT_TRUE(has(popups(must("dump-json")), 45)) << "the first stage's entry";

    must("tap_node LOBBY_SCENE_01/PopupKingdomEnter/entry_box/entry_enter");
    must("advance 0.5");
    EXPECT_DOUBLE_EQ(saved("power_roll"), energy - 5) << "5 energy, in the file";
    const Json::Value battle = must("dump-json");
    EXPECT_EQ(layers(battle).size(), 2u) << "the battle over the hub";
    EXPECT_EQ(layers(battle).front(), "LOBBY_SCENE_01");
    EXPECT_FALSE(has(popups(battle), 45)) << "the entry closed";

    // Back at the hub the screens left open show again.
    EXPECT_TRUE(must("run_until scene LOBBY_SCENE_01 30")["met"].asBool());
    must("advance 1");
    const Json::Value back = must("dump-json");
    EXPECT_EQ(layers(back).size(), 1u);
    for (int value : {125, 126, 132}) EXPECT_TRUE(has(popups(back), value)) << value;
    EXPECT_EQ(game.quit(), 0);
    EXPECT_TRUE(std::ifstream(dir.file("stage_list.png")).good());
}

}  // namespace
