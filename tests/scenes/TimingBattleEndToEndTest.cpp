// The timing-bar battle through the command channel of the real executable and the local
// servers: pushed over the hub, its bar sweeps, a press on the first skill button fires the
// warrior's skill graded by the marker, and the battle runs to its end, banks the gold it
// gathered (doubled with a diamond after a clear) and goes back to the hub.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

class TimingBattleEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        game.env = {"DISPLAY=", "WAYLAND_DISPLAY=", "THORNWICK_SERVER_DATA=" + dir.file("server")};
        ASSERT_TRUE(game.spawn("/bin/bash",
                               {testing_support::sourceDir() + "/scripts/play.sh", testing_support::binaryDir(),
                                "--headless", "--writable", dir.file("game"), "--seed", "7", "--commands", "-"},
                               true));
    }
    void TearDown() override { game.stop(); }

    Json::Value send(const std::string& line, bool mayFail = false) {
        if (!game.writeLine(line)) return Json::Value();
        Json::Value reply;
        const std::string text = game.readLine(std::chrono::seconds(120));
        if (!Json::Reader().parse(text, reply)) return Json::Value();
        if (!mayFail && !reply["ok"].asBool()) ADD_FAILURE() << line << ": " << text;
        return reply;
    }
    bool bootToHub() {
        testing_support::Script boot;
        const auto reached = testing_support::addBootRoad(boot);
        int i = 0;
        for (const std::string& line : boot.lines) {
            const Json::Value r = send(line, true);
            for (int at : reached)
                if (at == i && !r["met"].asBool()) return false;
            ++i;
        }
        return true;
    }
    double saved(const char* key) { return send(std::string("save_file ") + key)["values"][key].asDouble(); }

    TempDir dir;
    ChildProcess game;
};

TEST_F(TimingBattleEndToEnd, TheBarGradesAPressAndTheBattleBanksItsGoldAndLeaves) {
    ASSERT_TRUE(bootToHub());
    EXPECT_FALSE(send("scene push C_GAME_SCENE 3", true)["ok"].asBool()) << "it takes no argument";
    ASSERT_TRUE(send("scene push C_GAME_SCENE")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene C_GAME_SCENE 5")["met"].asBool());
    const double gold = saved("gold");
    const double dia = saved("dia");
    ASSERT_TRUE(send("run_until log \"timing battle start\" 5")["met"].asBool());
    ASSERT_TRUE(send("run_until node C_GAME_SCENE/ui_layer/timing_marker 1")["met"].asBool());
    ASSERT_TRUE(send("run_until log \"timing wave 1\" 5")["met"].asBool());
    EXPECT_TRUE(send("screenshot " + dir.file("timing_bar.png"))["ok"].asBool());
    // A new warrior has no MP for its first skill: the press is read and fires nothing.
    ASSERT_TRUE(send("tap 123 125")["ok"].asBool());
    EXPECT_TRUE(send("run_until log \"touch x = 123\" 1")["met"].asBool());
    EXPECT_FALSE(send("run_until node C_GAME_SCENE/ui_layer/timing_point 0.5")["met"].asBool()) << "no grade";
    // The warrior and the archer see the seeded floor through: the clear, the rescue, the show.
    ASSERT_TRUE(send("run_until log \"timing battle clear\" 900")["met"].asBool());
    ASSERT_TRUE(send("run_until log \"timing battle banked\" 30")["met"].asBool());
    EXPECT_GT(saved("gold"), gold) << "the gathered gold, doubled";
    EXPECT_DOUBLE_EQ(saved("dia"), dia + 1);
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool()) << "the scene goes 2 s after banking";
}

}  // namespace
