// The raid monsters against the real executable and the local server seeded with one raid boss
// and one world boss, from a fresh folder past the boot road to the hub: the Ruvir group in a bare
// fight to its clear; then a registered player starts the raid on the server, whose
// reply pushes the raid fight with its boss at the seeded pool; in a bare fight the copy boss
// built from the same record runs in, every landed blow raises the run's raid total, and it
// dies in half-speed slow motion; then the world boss opens its bar and a skill raises the
// world-boss total by what it dealt.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/scenes/RuvirRoad.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;
using testing_support::TempDir;

class CopyBossEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSeed() const override { return testing_support::sourceDir() + "/tests/fixtures/raid_seed.json"; }

    Json::Value send(const std::string& line, bool mustWork = true) {
        if (!game.writeLine(line)) return Json::Value();
        Json::Value reply;
        const std::string text = game.readLine(std::chrono::seconds(120));
        if (!Json::Reader().parse(text, reply)) return Json::Value();
        if (mustWork && !reply["ok"].asBool()) ADD_FAILURE() << line << ": " << text;
        return reply;
    }
    // The dump, read from a file: the reply line stays short.
    Json::Value tree() {
        send("dump-json " + dir.file("dump.json"));
        std::ifstream in(dir.file("dump.json"));
        Json::Value t;
        std::string errors;
        if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &t, &errors)) ADD_FAILURE() << errors.substr(0, 300);
        return t;
    }
    Json::Value unitOf(const std::string& cls) {
        const Json::Value t = tree();
        EXPECT_TRUE(t.isMember("sections")) << "the dump file reads as JSON";
        for (const Json::Value& u : t["sections"]["battle"]["units"])
            if (u["class"].asString() == cls) return u;
        return Json::Value();
    }
    Json::Value gains() { return send("fight gains")["gains"]; }
    // The "fight clear" lines the log holds (it keeps the latest 20,000).
    int clears() {
        const Json::Value reply = send("log 20000");
        int n = 0;
        for (const Json::Value& line : reply["lines"]) n += line.asString().find("fight clear") != std::string::npos;
        return n;
    }
};

TEST_F(CopyBossEndToEnd, TheRaidBossReportsEveryBlowAndTheWorldBossItsSkill) {
    // The boot road of a new player, who is registered on the way to the hub.
    testing_support::Script boot;
    const std::vector<int> reached = testing_support::addBootRoad(boot);
    for (size_t i = 0; i < boot.lines.size(); ++i) {
        const Json::Value r = send(boot.lines[i], false);
        if (std::find(reached.begin(), reached.end(), static_cast<int>(i)) != reached.end()) {
            ASSERT_TRUE(r["met"].asBool()) << boot.lines[i];
        }
    }
    ASSERT_GT(send("server")["server"]["user_number"].asInt(), 0) << "registered";

    // The Ruvir group in a bare fight over the hub, played to its clear, then back to the hub.
    scenes_test::playRuvirRoad([this](const std::string& line) { return send(line); }, dir.file("dump.json"),
                               dir.file("ruvir.png"));
    EXPECT_TRUE(send("fight end")["ok"].asBool());
    send("advance 1.5");
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());

    // The raid's start stores the copy record the boss is built from and pushes the raid fight,
    // whose boss stands at the seeded pool from the start; the fight is left by its home road. The
    // hero stands at the world boss's level, past the raid's, which the server opens them at.
    ASSERT_EQ(levelTo(20), 20);
    EXPECT_EQ(send("fight raid 0")["raid"].asInt(), 0);
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(send("run_until scene RAID_SCENE 10")["met"].asBool()) << "the start reply pushes the raid";
    const Json::Value boss = unitOf("C_MON_RAID_01");
    EXPECT_EQ(boss["type"].asInt(), 19);
    EXPECT_DOUBLE_EQ(boss["hp"].asDouble(), 2000000);
    EXPECT_EQ(unitOf("C_MON_WORLDBOSS_01"), Json::Value()) << "one boss";
    EXPECT_TRUE(send("fight end")["ok"].asBool());
    send("advance 1.5");
    const Json::Value made = send("fight start 19");
    ASSERT_EQ(made["class"].asString(), "C_MON_RAID_01");
    EXPECT_DOUBLE_EQ(made["hp"].asDouble(), 2000000) << "the seeded pool";
    send("advance 0.5");
    const Json::Value start = unitOf("C_MON_RAID_01");
    send("advance 1");
    const Json::Value running = unitOf("C_MON_RAID_01");
    EXPECT_LT(running["position"][0].asDouble(), start["position"][0].asDouble()) << "it runs in";

    // A landed blow raises the raid total by the blow (and the hero's element bonus).
    bool landed = false;
    for (int i = 0; i < 80 && !landed; ++i) {
        const double before = gains()["raid_damage"].asDouble();
        const Json::Value blow = send("fight hit melee 1000");
        const double after = gains()["raid_damage"].asDouble();
        landed = blow["hp"].asDouble() < blow["hp_before"].asDouble();
        if (landed) {
            EXPECT_GE(after - before, 1000.0);
        } else {
            EXPECT_DOUBLE_EQ(after, before) << "a miss or a refused blow reports nothing";
        }
        if (!landed) send("advance 0.2");
    }
    EXPECT_TRUE(landed);

    // The Ruvir's fight logged its clear before: this one's is the next such line.
    const int clearsBefore = clears();
    send("fight hit touch 1e15");
    EXPECT_EQ(unitOf("C_MON_RAID_01")["state"].asString(), "Die");
    Json::Value g = gains();
    EXPECT_NEAR(g["time_scale"].asDouble(), 0.5, 1e-6) << "slow motion";
    EXPECT_GE(g["raid_damage"].asDouble(), 1e15);
    bool cleared = false;
    for (int i = 0; i < 100 && !cleared; ++i)
        cleared = clears() > clearsBefore || !send("advance 0.2")["ok"].asBool();
    EXPECT_TRUE(cleared) << "fight clear";
    g = gains();
    EXPECT_NEAR(g["time_scale"].asDouble(), g["normal_speed"].asDouble(), 1e-6) << "the normal speed after Dead";
    EXPECT_TRUE(send("fight end")["ok"].asBool());
    send("advance 0.5");

    // The world boss: its bar across the top, and a skill's dealt amount in its own total.
    // The world boss by the hub's road: `fight worldboss` sends its start, whose reply pushes it.
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    EXPECT_EQ(send("fight raid 3", false)["ok"].asBool(), false) << "raids are 0 to 2";
    EXPECT_TRUE(send("fight worldboss")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(send("run_until scene WORLDBOSS_SCENE 10")["met"].asBool());
    EXPECT_EQ(unitOf("C_MON_WORLDBOSS_01")["type"].asInt(), 22);
    EXPECT_TRUE(send("fight end")["ok"].asBool());
    send("advance 1.5");
    ASSERT_EQ(send("fight start 22")["class"].asString(), "C_MON_WORLDBOSS_01");
    send("advance 0.2");
    EXPECT_NE(testing_support::findNamed(tree()["scene"], "world_boss_bar"), nullptr);
    const double raid = gains()["raid_damage"].asDouble();
    const double before = gains()["world_boss_damage"].asDouble();
    Json::Value hit;
    for (int i = 0; i < 20; ++i) {
        hit = send("fight hit skill 0 100");
        if (hit["hp"].asDouble() < hit["hp_before"].asDouble()) break;
        send("advance 0.3");  // a cast refuses hits for its second
    }
    const double dealt = hit["hp_before"].asDouble() - hit["hp"].asDouble();
    EXPECT_NEAR(dealt, 80, 1e-6) << "magic defence 20";
    EXPECT_NEAR(gains()["world_boss_damage"].asDouble() - before, dealt, 1e-6);
    EXPECT_DOUBLE_EQ(gains()["raid_damage"].asDouble(), raid);
    EXPECT_TRUE(send("screenshot " + dir.file("world_boss.png"))["ok"].asBool());
    EXPECT_TRUE(send("fight end")["ok"].asBool());
}

// The world boss's bar by the hub's road: it stands on the fight's own UI layer while the fight
// runs and goes with the fight, so the hub that comes back after the boss fell shows none (it
// was once built on the hub's layer, still registered when the boss was made, and stayed there
// empty until a restart).
TEST_F(CopyBossEndToEnd, TheWorldBossBarStandsInTheFightAndGoesWithIt) {
    ASSERT_TRUE(bootToHub());
    send("progress exp 0 70000");  // level 30: the seeded boss falls to the hero
    EXPECT_TRUE(send("fight worldboss")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(send("run_until scene WORLDBOSS_SCENE 10")["met"].asBool()) << "the start reply pushes the fight";

    const Json::Value fight = tree()["scene"];
    const Json::Value* scene = testing_support::findNamed(fight, "WORLDBOSS_SCENE");
    ASSERT_NE(scene, nullptr);
    const Json::Value* ui = testing_support::findNamed(*scene, "ui_layer");
    ASSERT_NE(ui, nullptr);
    for (const char* name : {"world_boss_bar_frame", "world_boss_bar", "world_boss_trail"}) {
        const Json::Value* node = testing_support::findNamed(*ui, name);
        EXPECT_NE(node, nullptr) << name << " on the fight's UI layer";
        if (node) {
            EXPECT_TRUE((*node)["visible"].asBool()) << name;
        }
    }
    EXPECT_EQ(testing_support::countNamedPrefix(fight, "world_boss_"), 3) << "one bar";

    // The weak seeded boss falls; the result's home button brings the hub back.
    ASSERT_TRUE(send("run_until log \"auto battle clear\" 600")["met"].asBool());
    ASSERT_TRUE(send("run_until node WORLDBOSS_SCENE/result_popup 30")["met"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    send("tap_node WORLDBOSS_SCENE/result_popup/home_button");
    ASSERT_TRUE(send("run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    send("advance 1");
    const Json::Value hub = tree()["scene"];
    const Json::Value* street = testing_support::findNamed(hub, "bgLayer");
    ASSERT_NE(street, nullptr);
    EXPECT_EQ(testing_support::findNamed(*street, "world_boss_bar_frame"), nullptr);
    EXPECT_EQ(testing_support::countNamedPrefix(hub, "world_boss_"), 0) << "nothing of the bar on the hub";
}

}  // namespace
