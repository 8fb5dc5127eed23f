// The endless stage through the command channel of the real executable and the local servers the
// start script runs: a new player raised to level 20 by `progress exp`, `fight endless` from the
// hub, its two tutorial runs, the ten waves and the boss, "stage_clear.png" and the next stage's
// run 2.5 s later;
// the pause popup, a defeat's popup and its way home.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>

#include "tests/support/CommandSession.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"

namespace {

using testing_support::CommandSession;

class EndlessStageEndToEnd : public ::testing::Test {
protected:
    Json::Value must(const std::string& command) {
        Json::Value r = game.send(command);
        EXPECT_TRUE(CommandSession::ok(r)) << command << ": " << CommandSession::text(r).substr(0, 300);
        return r;
    }
    bool met(const std::string& command) { return must(command)["met"].asBool(); }
    double cell(const std::string& table, int row, int column) {
        return std::stod(must("table " + table + " " + std::to_string(row) + " " + std::to_string(column))["text"]
                             .asString());
    }
    Json::Value fight() { return must("fight state")["fight"]; }
    // Strikes the wave's monster down once it is on the field.
    void fellWave() {
        for (int i = 0; i < 50; ++i) {
            Json::Value r = game.send("fight hit touch 1e15");
            if (CommandSession::ok(r)) return;
            must("advance 0.1");
        }
        ADD_FAILURE() << "no monster came";
    }
    void reachHub() {
        ASSERT_TRUE(game.start(dir.file("game"), dir.file("server"), {"--seed", "7"}));
        must("advance 10");
        must("tap_node C_MAINLOADING/signin_button");
        ASSERT_TRUE(met("run_until scene Intro_Scene 5"));
        must("server wait 10");
        must("advance 0.5");
        must("tap_node Intro_Scene/skip_button");
        ASSERT_TRUE(met("run_until scene Loading_Scene 5"));
        ASSERT_TRUE(met("run_until scene INTRO_BATTLE_SCENE 10"));
        for (const std::string& line : testing_support::leaveTutorialForHome()) must(line);
        ASSERT_TRUE(met("run_until scene Loading_Scene 20"));
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
        must("advance 4");
        must("server wait 5");
        game.send("tap_node LOBBY_SCENE_01/PopupAttendance/attendance_outer/close_button");
        must("advance 1");
    }

    // The first two runs teach the controls: each box's answer restarts the stage.
    void passTutorial() {
        for (int markers : {9, 3}) {
            bool shown = false;
            for (int i = 0; i < 80 && !shown; ++i) {
                const Json::Value f = fight();
                shown = f["markers"].asInt() == markers && f["tutorial_box"].asBool();
                if (!shown) must("advance 0.1");
            }
            ASSERT_TRUE(shown) << markers;
            must("tap_node BATTLE_SCENE/PopupTutorial");
        }
        // The next run starts under the restart's 4 s fade.
        ASSERT_TRUE(met("run_until log \"auto battle start\" 15"));
        ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    }

    testing_support::TempDir dir;
    CommandSession game;
};

TEST_F(EndlessStageEndToEnd, TenWavesAndTheBossThenTheNextStageStarts) {
    EXPECT_FALSE(CommandSession::ok(game.send("fight endless"))) << "nothing runs yet";
    reachHub();
    // Level 20: the experience at the end of level 19, added through the store's own road.
    const Json::Value before = must("progress")["progress"]["heroes"][0];
    must("progress exp 0 " + std::to_string(static_cast<long long>(cell("level", 19, 3))));
    const Json::Value after = must("progress")["progress"]["heroes"][0];
    EXPECT_EQ(before["level"].asInt(), 1);
    EXPECT_EQ(after["level"].asInt(), 20);
    EXPECT_GT(after["stat_points"].asInt(), before["stat_points"].asInt()) << "each level brings stat points";

    const Json::Value entered = must("fight endless");
    EXPECT_EQ(entered["stage"].asInt(), 1);
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    EXPECT_FALSE(CommandSession::ok(game.send("fight endless"))) << "only from the hub";
    passTutorial();
    Json::Value f = fight();
    EXPECT_TRUE(f["endless"].asBool());
    EXPECT_EQ(f["boss_num"].asInt(), 1);
    for (int w = 1; w <= 10; ++w) {
        ASSERT_TRUE(met("run_until log \"wave label WAVE " + std::to_string(w) + "\" 30")) << w;
        if (w == 1) must("screenshot " + dir.file("endless.png"));
        fellWave();
    }
    ASSERT_TRUE(met("run_until log \"wave label BOSS!!!\" 10"));
    EXPECT_EQ(fight()["wave"].asInt(), 11);
    must("advance 1.5");
    fellWave();
    ASSERT_TRUE(met("run_until log \"auto battle clear\" 5"));
    ASSERT_TRUE(met("run_until node BATTLE_SCENE/ui_layer/stage_clear.png 5"));
    EXPECT_EQ(fight()["outcome"].asString(), "clear");
    ASSERT_TRUE(met("run_until log \"endless stage 2 next\" 5"));
    must("advance 1.2");
    f = fight();
    EXPECT_EQ(f["scene"].asString(), "BATTLE_SCENE");
    EXPECT_EQ(f["wave"].asInt(), 0) << "a fresh run";
    EXPECT_EQ(f["outcome"].asString(), "");
    const std::string stack = CommandSession::text(must("dump-json")["dump"]["stack_layers"]);
    EXPECT_NE(stack.find("LOBBY_SCENE_01"), std::string::npos) << stack;

    // The back key pauses at once; the popup's home goes back to the hub at normal speed.
    must("key 6");
    must("advance 0.2");
    EXPECT_TRUE(fight()["paused"].asBool());
    must("screenshot " + dir.file("endless_pause.png"));
    must("tap_node BATTLE_SCENE/pause_popup/pause_tag_1");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    EXPECT_DOUBLE_EQ(must("fight gains")["gains"]["time_scale"].asDouble(), 1.0);
    for (const char* shot : {"endless.png", "endless_pause.png"}) EXPECT_TRUE(std::ifstream(dir.file(shot)).good()) << shot;
}

TEST_F(EndlessStageEndToEnd, ADefeatShowsItsPopupAndHomeLeavesForTheHub) {
    reachHub();
    must("fight endless");
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    passTutorial();
    ASSERT_TRUE(met("run_until log \"wave label WAVE 1\" 10"));
    EXPECT_EQ(must("fight end")["left"].asString(), "BATTLE_SCENE");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5")) << "`fight end` leaves the endless stage by its home road";
    // A new player restarts by itself after a defeat: the setup's switch turns that off.
    must("endless open");
    must("advance 0.5");
    const bool restarting = must("save_file auto_restart")["values"]["auto_restart"].asBool();
    must("tap_node LOBBY_SCENE_01/PopupInfinity/frame/check_2");
    EXPECT_NE(must("save_file auto_restart")["values"]["auto_restart"].asBool(), restarting);
    if (!restarting) must("tap_node LOBBY_SCENE_01/PopupInfinity/frame/check_2");
    EXPECT_FALSE(must("save_file auto_restart")["values"]["auto_restart"].asBool());
    must("tap_node LOBBY_SCENE_01/PopupInfinity/frame/close");
    must("advance 0.3");
    // A new hero at the last stage: its monsters stand far above it.
    EXPECT_FALSE(CommandSession::ok(game.send("fight endless 3501")));
    EXPECT_EQ(must("fight endless 3500")["stage"].asInt(), 3500);
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    std::string outcome;
    for (int i = 0; i < 120 && outcome.empty(); ++i) {
        must("advance 1");
        outcome = fight()["outcome"].asString();
    }
    ASSERT_EQ(outcome, "defeat");
    ASSERT_TRUE(met("run_until node BATTLE_SCENE/result_popup/retry_button 5"));
    must("screenshot " + dir.file("endless_defeat.png"));
    EXPECT_TRUE(std::ifstream(dir.file("endless_defeat.png")).good());
    must("tap_node BATTLE_SCENE/result_popup/home_button");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    EXPECT_DOUBLE_EQ(must("fight gains")["gains"]["time_scale"].asDouble(), 1.0);
    EXPECT_EQ(must("save_file stage_infinity_num")["values"]["stage_infinity_num"].asInt(), 3500);
}

}  // namespace
