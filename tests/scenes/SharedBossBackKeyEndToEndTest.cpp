// The shared bosses' fights take no pause, through the real game and its local server seeded
// with one raid boss and one world boss: the back key in the raid and in the world boss's fight
// opens no box and the fight runs on.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class SharedBossBackKeyEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSeed() const override { return testing_support::sourceDir() + "/tests/fixtures/raid_seed.json"; }

    Json::Value state() { return send("fight state")["fight"]; }
    int openPopups() { return static_cast<int>(send("dump-json")["dump"]["sections"]["popups"].size()); }

    // From the hub, the hero at the boss's level, into the fight `start` sends, up to its fighting
    // phase; then the back key, pressed twice, leaves the popup stack and the fight as they were.
    void backKeyLeavesTheFightRunning(const std::string& start, const std::string& scene, int level) {
        ASSERT_TRUE(bootToHub());
        ASSERT_EQ(levelTo(level), level);
        send("popup_close all");
        ASSERT_TRUE(send(start)["sent"].asBool());
        EXPECT_TRUE(send("server wait 5")["settled"].asBool());
        ASSERT_TRUE(send("run_until scene " + scene + " 10")["met"].asBool()) << "the start reply pushes " << scene;
        for (int i = 0; i < 20 && state()["phase"].asString() != "fighting"; ++i) send("advance 0.5");
        ASSERT_EQ(state()["phase"].asString(), "fighting");
        const int before = openPopups();
        for (int press = 1; press <= 2; ++press) {
            send("key 6");
            send("advance 0.5");
            const Json::Value f = state();
            EXPECT_EQ(openPopups(), before) << "press " << press << ": no box opened";
            EXPECT_EQ(find(send("dump-json")["dump"]["scene"], "pause_popup"), nullptr) << "press " << press;
            EXPECT_FALSE(f["paused"].asBool()) << "press " << press;
            EXPECT_NE(f["phase"].asString(), "paused") << "press " << press;
        }
        // The fight goes on: the boss keeps losing HP to the hero.
        const double hp = state()["boss_hp"].asDouble();
        bool struck = false;
        for (int i = 0; i < 20 && !struck; ++i) {
            send("advance 1");
            struck = state()["boss_hp"].asDouble() < hp;
        }
        EXPECT_TRUE(struck) << "the fight ran on after the back key";
        EXPECT_EQ(quit(), 0);
    }
};

TEST_F(SharedBossBackKeyEndToEnd, TheBackKeyInTheRaidOpensNothing) {
    backKeyLeavesTheFightRunning("fight raid 0", "RAID_SCENE", 10);
}

TEST_F(SharedBossBackKeyEndToEnd, TheBackKeyInTheWorldBossFightOpensNothing) {
    backKeyLeavesTheFightRunning("fight worldboss", "WORLDBOSS_SCENE", 20);
}

}  // namespace
