// The timing-bar battle through the command channel of the real executable and the local
// servers: pushed over the hub, its bar sweeps, a press on the first skill button fires the
// warrior's skill graded by the marker, and the battle runs to its end, banks the gold it
// gathered (doubled with a diamond after a clear) and goes back to the hub.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

class TimingBattleEndToEnd : public testing_support::PlayedGameTest {
protected:
    double saved(const char* key) { return send(std::string("save_file ") + key)["values"][key].asDouble(); }
    // The hero skills in the battle now, by the dump's battle section.
    Json::Value::ArrayIndex heroSkills() { return send("dump-json")["dump"]["sections"]["battle"]["skills"].size(); }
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
    // A new warrior holds no MP and its skills cost none: a press on the first skill button lands
    // the skill, graded by the marker and cast.
    const Json::Value mp = send("fight mp C_TEST_HERO 0");
    EXPECT_DOUBLE_EQ(mp["mp_before"].asDouble(), 0);
    ASSERT_TRUE(send("advance 0.2")["ok"].asBool());
    const Json::Value::ArrayIndex castBefore = heroSkills();
    ASSERT_TRUE(send("tap 123 125")["ok"].asBool());
    EXPECT_TRUE(send("run_until log \"touch x = 123\" 1")["met"].asBool());
    EXPECT_TRUE(send("run_until node C_GAME_SCENE/ui_layer/timing_point 0.5")["met"].asBool()) << "graded";
    bool cast = false;
    for (int i = 0; i < 20 && !cast; ++i) cast = heroSkills() > castBefore || !send("advance 0.05")["ok"].asBool();
    EXPECT_TRUE(cast) << "the warrior's skill is cast";
    // The warrior and the archer see the seeded floor through: the clear, the rescue, the show.
    ASSERT_TRUE(send("run_until log \"timing battle clear\" 900")["met"].asBool());
    ASSERT_TRUE(send("run_until log \"timing battle banked\" 30")["met"].asBool());
    EXPECT_GT(saved("gold"), gold) << "the gathered gold, doubled";
    EXPECT_DOUBLE_EQ(saved("dia"), dia + 1);
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool()) << "the scene goes 2 s after banking";
}

}  // namespace
