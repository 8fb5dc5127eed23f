// Stage 1-1 through the command channel of the real executable and the local servers the start
// script runs: a new player boots to the hub, enters the stage, steers the hero with the stick
// (towards the nearest enemy, right while none is near) and the attack button through the four
// rooms to the clear, goes home, enters again and lets automatic play clear it alone.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <fstream>
#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

// Design points of the first start's control layout on the 480 x 270 frame.
constexpr float kStickX = 90, kStickY = 50;
constexpr float kAttackX = 390, kAttackY = 50;
constexpr float kJumpX = 422, kJumpY = 95;

class StageEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        game.env = {"DISPLAY=", "WAYLAND_DISPLAY=", "THORNWICK_SERVER_DATA=" + dir.file("server")};
        ASSERT_TRUE(game.spawn("/bin/bash",
                               {std::string(THORNWICK_SOURCE_DIR) + "/scripts/play.sh", THORNWICK_BINARY_DIR,
                                "--headless", "--writable", dir.file("game"), "--seed", "7", "--commands", "-"},
                               true));
    }
    void TearDown() override { game.stop(); }

    // One command and its reply (null when the game gave none in time).
    Json::Value send(const std::string& line) {
        if (!game.writeLine(line)) return Json::Value();
        Json::Value reply;
        const std::string text = game.readLine(std::chrono::seconds(120));
        if (!Json::Reader().parse(text, reply)) return Json::Value();
        if (!reply["ok"].asBool()) ADD_FAILURE() << line << ": " << text;
        return reply;
    }
    bool met(const std::string& line) { return send(line)["met"].asBool(); }
    Json::Value stage() { return send("stage")["stage"]; }
    Json::Value saveFile() const {
        Json::Value root;
        std::ifstream in(dir.file("game/user_data.json"));
        Json::Reader().parse(in, root);
        return root;
    }
    // A player's hands for at most `seconds` of game time: the stick towards the nearest enemy,
    // the attack button when one is near, a jump first when it flies. True once the victory shows.
    bool playByHand(double seconds) {
        send("down 1 " + std::to_string(kStickX) + " " + std::to_string(kStickY));
        float pushed = 0;
        for (double t = 0; t < seconds; t += 0.25) {
            const Json::Value s = stage();
            if (s["cleared"].asBool()) {
                send("up 1 " + std::to_string(kStickX + pushed) + " " + std::to_string(kStickY));
                return true;
            }
            const testing_support::HandMove hand = testing_support::handMove(s);
            const float dx = hand.push;
            const bool strike = hand.strike, jump = hand.jump;
            if (dx != pushed) {
                send("move 1 " + std::to_string(kStickX + dx) + " " + std::to_string(kStickY));
                pushed = dx;
            }
            if (jump) send("tap " + std::to_string(kJumpX) + " " + std::to_string(kJumpY));
            if (strike) send("tap " + std::to_string(kAttackX) + " " + std::to_string(kAttackY));
            send("advance 0.25");
        }
        return false;
    }
    bool waitForClear(double seconds) {
        for (double t = 0; t < seconds; t += 2) {
            if (stage()["cleared"].asBool()) return true;
            send("advance 2");
        }
        return stage()["cleared"].asBool();
    }

    TempDir dir;
    ChildProcess game;
};

TEST_F(StageEndToEnd, ByHandThenByAutomaticPlay) {
    // A new player's road to the hub.
    send("advance 10");
    send("tap_node C_MAINLOADING/signin_button");
    ASSERT_TRUE(met("run_until scene Intro_Scene 5"));
    send("server wait 10");
    send("advance 0.5");
    send("tap_node Intro_Scene/skip_button");
    ASSERT_TRUE(met("run_until scene INTRO_BATTLE_SCENE 15"));
    for (const std::string& line : testing_support::leaveTutorialForHome()) send(line);
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 30"));
    send("advance 1");

    // Stage 1-1 by hand.
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    const Json::Value first = stage();
    EXPECT_FALSE(first["auto_offered"].asBool()) << "never cleared: no automatic switch";
    ASSERT_TRUE(playByHand(280)) << Json::FastWriter().write(stage());
    EXPECT_GT(stage()["play_time"].asDouble(), 30) << "a fight through four rooms";
    send("advance 3");  // the clear records are stored 4 s after the clear test
    const Json::Value dump = send("dump-json")["dump"];
    for (const Json::Value& u : dump["sections"]["battle"]["units"])
        if (!u.isNull()) EXPECT_LE(u["type"].asInt(), 9) << "no enemy is left: " << Json::FastWriter().write(u);
    EXPECT_TRUE(send("screenshot " + dir.file("victory.png"))["ok"].asBool());
    std::ifstream shot(dir.file("victory.png"), std::ios::binary | std::ios::ate);
    EXPECT_GT(static_cast<long>(shot.tellg()), 1000);
    const Json::Value saved = saveFile();
    EXPECT_GT(saved["stage_01_clear_time_000"].asInt(), 0);
    EXPECT_GE(saved["stage_01_clear_combo_000"].asInt(), 1);
    EXPECT_GE(saved["stage_01_clear_star_000"].asInt(), 1);
    EXPECT_TRUE(saved["stage_01_star_mission_01_001"].asBool());
    EXPECT_EQ(saved["stage_01_stage_clear_latest_num"].asInt(), 1);
    EXPECT_GE(saved["quest_story_now_value_07"].asInt(), 1) << "story quest 6";

    // Home through the pause box (the clear result has no screen yet).
    send("key 6");
    send("tap_node TEST_SCENE/pause_popup/#1");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));

    // Again: the switch is offered, one tap turns it on and the hero clears the waves alone. The
    // stage type's rolling hazards wear a first-level hero down on the way, so it has grown some.
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    ASSERT_TRUE(send("stage_enter 1 1 0")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene TEST_SCENE 5"));
    send("advance 3");
    ASSERT_TRUE(stage()["auto_offered"].asBool());
    send("tap_node TEST_SCENE/joystick_layer/auto_play_button");
    EXPECT_TRUE(stage()["auto_play"].asBool());
    ASSERT_TRUE(waitForClear(280)) << Json::FastWriter().write(stage());
    send("advance 3");
    EXPECT_GT(stage()["play_time"].asDouble(), 30);
    EXPECT_EQ(saveFile()["auto_type"].asInt(), 1);
    EXPECT_EQ(send("quit")["exit"].asInt(), 0);
}

}  // namespace
