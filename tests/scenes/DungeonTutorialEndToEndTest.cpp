// The first-run tutorial battle and a day dungeon through the command channel of the real
// executable and the local servers the start script runs: a new player's boot road into the
// tutorial, its four boxes tapped through, the stick held right and the attack button tapped
// until the tutorial ends (death, or home from its victory or defeat screen) in the loading scene
// and the hub with the tutorial done; then a day dungeon entered from the hub, fought the same way
// to its victory or its defeat, and home.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CommandSession.h"
#include "tests/support/PlayedGameTest.h"

namespace {

using testing_support::CommandSession;

class DungeonTutorialEndToEnd : public testing_support::PlayedGameTest {
protected:
    bool met(const std::string& command) { return send(command)["met"].asBool(); }
    Json::Value stage() { return send("stage")["stage"]; }
    // The class of each stacked scene's first layer, bottom first (the dump read from a file: a
    // long reply line is slow to read from a pipe).
    std::vector<std::string> layers() {
        send("dump-json " + dir.file("dump.json"));
        std::ifstream in(dir.file("dump.json"));
        Json::Value tree;
        Json::Reader().parse(in, tree);
        std::vector<std::string> out;
        for (const Json::Value& l : tree["stack_layers"]) out.push_back(l.asString());
        return out;
    }
};

TEST_F(DungeonTutorialEndToEnd, TheTutorialThenADayDungeonFromTheHub) {
    send("advance 10");
    send("tap_node C_MAINLOADING/signin_button");
    ASSERT_TRUE(met("run_until scene Intro_Scene 5"));
    send("server wait 60");
    send("advance 0.5");
    send("tap_node Intro_Scene/skip_button");
    ASSERT_TRUE(met("run_until scene Loading_Scene 5"));
    ASSERT_TRUE(met("run_until scene INTRO_BATTLE_SCENE 10"));
    EXPECT_EQ(layers(), (std::vector<std::string>{"INTRO_BATTLE_SCENE"})) << "in the loading scene's place";

    // The dragon intro, then the boxes: four taps show boxes 2 to 4, the fifth starts the battle.
    send("advance 9.5");
    EXPECT_EQ(stage()["tutorial_box"].asInt(), 1);
    for (int box = 2; box <= 5; ++box) {
        send("tap_node INTRO_BATTLE_SCENE/joystick_layer/tutorial_next_button");
        EXPECT_EQ(stage()["tutorial_box"].asInt(), box);
    }
    send("advance 1");
    EXPECT_EQ(stage()["room"].asInt(), 1) << "the battle runs";
    EXPECT_FALSE(send("save_file is_intro_tutorial")["values"]["is_intro_tutorial"].asBool());

    // Death ends the tutorial by itself; a clear or time over ends it through its result's home.
    const std::string tutorialEnd = playByHand("INTRO_BATTLE_SCENE", "1", 330);
    EXPECT_FALSE(tutorialEnd.empty()) << CommandSession::text(stage());
    ASSERT_TRUE(met("run_until scene Loading_Scene 10")) << tutorialEnd;
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
    EXPECT_TRUE(send("save_file is_intro_tutorial")["values"]["is_intro_tutorial"].asBool());
    EXPECT_EQ(layers(), (std::vector<std::string>{"LOBBY_SCENE_01"}));

    // The first day's attendance board, closed; then the day dungeon.
    send("advance 4");
    send("server wait 60");
    send("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button", true);
    send("advance 1");
    const Json::Value entered = send("dungeon_enter 0 1");
    EXPECT_EQ(entered["dungeon"].asInt(), 0);
    ASSERT_TRUE(met("run_until scene DAY_DUNGEON_SCENE 5"));
    EXPECT_EQ(layers(), (std::vector<std::string>{"LOBBY_SCENE_01", "DAY_DUNGEON_SCENE"})) << "over the hub";
    send("advance 4");
    const Json::Value boss = stage();
    EXPECT_EQ(boss["dungeon"].asInt(), 0);
    ASSERT_EQ(boss["enemies"].size(), 1u) << CommandSession::text(boss);
    EXPECT_DOUBLE_EQ(boss["enemies"][0][0].asDouble(), 830) << "the week dragon";

    const std::string dungeonEnd = playByHand("DAY_DUNGEON_SCENE", "2", 330);
    EXPECT_EQ(dungeonEnd, "home") << "the day dungeon ends in its victory or its defeat";
    send("advance 2");
    EXPECT_EQ(layers(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    EXPECT_EQ(quit(), 0);
}

// A day-dungeon clear pays what its result shows into the save file: the gold, the upgrade and mana
// stones and the dragon's material of the dungeon list's row, as the file holds them at the end.
TEST_F(DungeonTutorialEndToEnd, ADayDungeonClearsGoldAndStonesReachTheSave) {
    ASSERT_TRUE(bootToHub());
    // A hero grown far beyond the first dragon, so the run ends in its clear.
    send("progress exp 0 90000000");
    const char* keys = "save_file gold upgrade_stone mana_stone grocery_013_values";
    const Json::Value before = send(keys)["values"];
    send("dungeon_enter 0 1");
    ASSERT_TRUE(met("run_until scene DAY_DUNGEON_SCENE 5"));
    send("advance 4");
    const std::string end = playByHand("DAY_DUNGEON_SCENE", "2", 330);
    ASSERT_EQ(end, "home");
    send("advance 2");
    ASSERT_EQ(layers(), (std::vector<std::string>{"LOBBY_SCENE_01"}));
    const Json::Value after = send(keys)["values"];
    const std::string table = "thorn_wick_stage_weekdungeon_01";
    auto cell = [&](int column) {
        return std::stod(send("table " + table + " 1 " + std::to_string(column))["text"].asString());
    };
    EXPECT_GE(after["gold"].asDouble() - before["gold"].asDouble(), cell(41)) << "the list's gold, and the coins picked up";
    EXPECT_DOUBLE_EQ(after["upgrade_stone"].asDouble() - before["upgrade_stone"].asDouble(), cell(42));
    EXPECT_DOUBLE_EQ(after["mana_stone"].asDouble() - before["mana_stone"].asDouble(), cell(43));
    EXPECT_DOUBLE_EQ(after["grocery_013_values"].asDouble() - before["grocery_013_values"].asDouble(), cell(44));
    EXPECT_EQ(quit(), 0);
}

}  // namespace
