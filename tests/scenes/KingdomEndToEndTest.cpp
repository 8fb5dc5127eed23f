// The kingdom battle through the command channel of the real executable and the local servers
// the start script runs: a new player boots to the hub and pushes the battle of a kingdom stage
// over it by class name; it opens with its map's picture, the warrior, the banners and the wave
// label, writes the save as it opens, and `scene pop` brings the hub back. A stage is fought to
// its result box, retried for energy and left; a stage far too strong ends in the defeat box.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

class KingdomEndToEnd : public testing_support::PlayedGameTest {
protected:
    // The energy in the save file (every reply waits for the writes of its command).
    int energy_() { return static_cast<int>(send("save_file power_roll")["values"]["power_roll"].asDouble()); }
};

TEST_F(KingdomEndToEnd, AKingdomStageOpensOverTheHubAndLeavesBackToIt) {
    ASSERT_TRUE(bootToHub());
    EXPECT_FALSE(send("scene push KINGDOM_SCENE 0", true)["ok"].asBool()) << "stages are 1..440";
    EXPECT_FALSE(send("scene push KINGDOM_SCENE 441", true)["ok"].asBool());
    EXPECT_FALSE(send("scene push KINGDOM_SCENE x", true)["ok"].asBool());
    ASSERT_TRUE(send("scene push KINGDOM_SCENE 21")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene KINGDOM_SCENE 5")["met"].asBool());
    Json::Value dump = send("dump-json")["dump"];
    ASSERT_EQ(dump["stack_layers"].size(), 2u);
    EXPECT_EQ(dump["stack_layers"][0].asString(), "LOBBY_SCENE_01");
    EXPECT_EQ(dump["stack_layers"][1].asString(), "KINGDOM_SCENE");
    const Json::Value* bg = find(dump["scene"], "background_0");
    ASSERT_NE(bg, nullptr);
    EXPECT_NE(Json::FastWriter().write(*bg).find("bg/bg_002.jpg"), std::string::npos) << "stage 21 is map 2";
    EXPECT_NE(find(dump["scene"], "start.png"), nullptr) << "the second banner is still on its way";
    EXPECT_NE(find(dump["scene"], "wave_label"), nullptr);
    int heroes = 0;
    for (const Json::Value& u : dump["sections"]["battle"]["units"])
        if (u["type"].asInt() == 0) ++heroes;
    EXPECT_EQ(heroes, 1) << "the warrior";
    // It wrote the save as it opened: the file is whole and holds the player.
    Json::Value save;
    std::ifstream in(dir.file("game/user_data.json"));
    ASSERT_TRUE(Json::Reader().parse(in, save));
    EXPECT_TRUE(save.isObject());
    EXPECT_TRUE(send("screenshot " + dir.file("kingdom.png"))["ok"].asBool());

    ASSERT_TRUE(send("scene pop")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 5")["met"].asBool());
    dump = send("dump-json")["dump"];
    EXPECT_EQ(dump["stack_layers"].size(), 1u);
}

TEST_F(KingdomEndToEnd, AClearedStageIsRetriedForTenEnergyAndLeftForTheHub) {
    ASSERT_TRUE(bootToHub());
    // The first stage's mobs are monsters of level 1: a new hero clears it.
    ASSERT_TRUE(send("progress add power_roll 20")["ok"].asBool());
    ASSERT_TRUE(send("scene push KINGDOM_SCENE 1")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene KINGDOM_SCENE 5")["met"].asBool());
    // The battle writes the save as it opens.
    const int energy = energy_();
    EXPECT_EQ(energy, 120);
    ASSERT_TRUE(send("run_until log \"kingdom boss\" 600")["met"].asBool()) << "ten waves, then the boss";
    Json::Value fight = send("fight state")["fight"];
    EXPECT_EQ(fight["wave"].asInt(), 11);
    EXPECT_TRUE(send("screenshot " + dir.file("kingdom_wave.png"))["ok"].asBool());
    ASSERT_TRUE(send("run_until node KINGDOM_SCENE/PopupBattle 300")["met"].asBool());
    for (const char* tag : {"#3", "#4", "#5"})
        EXPECT_TRUE(send(std::string("run_until node KINGDOM_SCENE/PopupBattle/") + tag + " 1")["met"].asBool()) << tag;
    EXPECT_EQ(send("save_file stage_kingdom_num")["values"]["stage_kingdom_num"].asInt(), 1);
    EXPECT_TRUE(send("screenshot " + dir.file("kingdom_result.png"))["ok"].asBool());

    ASSERT_TRUE(send("tap_node KINGDOM_SCENE/PopupBattle/#3")["ok"].asBool());
    EXPECT_EQ(energy_(), energy - 10);
    ASSERT_TRUE(send("run_until log \"kingdom battle start\" 10")["met"].asBool()) << "a fresh battle";
    ASSERT_TRUE(send("run_until node KINGDOM_SCENE/PopupBattle 900")["met"].asBool());
    ASSERT_TRUE(send("tap_node KINGDOM_SCENE/PopupBattle/#4")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 5")["met"].asBool());
    EXPECT_EQ(send("dump-json")["dump"]["stack_layers"].size(), 1u);
}

TEST_F(KingdomEndToEnd, TheLastStageFellsAFreshHeroAndOffersRetryAndLeave) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("scene push KINGDOM_SCENE 440")["ok"].asBool());
    ASSERT_TRUE(send("run_until scene KINGDOM_SCENE 5")["met"].asBool());
    ASSERT_TRUE(send("run_until node KINGDOM_SCENE/ui_layer/defeat.png 600")["met"].asBool());
    ASSERT_TRUE(send("run_until node KINGDOM_SCENE/PopupBattle 5")["met"].asBool());
    // The two-button box: retry and leave, no next stage.
    for (const char* tag : {"#3", "#4"})
        EXPECT_TRUE(send(std::string("run_until node KINGDOM_SCENE/PopupBattle/") + tag + " 1")["met"].asBool()) << tag;
    EXPECT_FALSE(send("run_until node KINGDOM_SCENE/PopupBattle/#5 1")["met"].asBool());
}

}  // namespace
