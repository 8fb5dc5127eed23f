// A new player's ./run.sh, as a player starts it (no seed named): its local server starts with the
// default seed generated beside the tables, so the player meets a ranked opponent of its own
// level, then one of its new level once it grew, and finds a raid and the world boss to fight.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class DefaultSeedEndToEnd : public testing_support::PlayedGameTest {
protected:
    // The start script itself, over a player's folders in the test's own (nothing names a seed).
    void SetUp() override { ASSERT_TRUE(start()); }
    bool start() {
        game.env = {"DISPLAY=", "WAYLAND_DISPLAY=", "THORNWICK_SERVER_SEED=", "THORNWICK_SERVER_DATA=",
                    "XDG_DATA_HOME=" + dir.path(), "THORNWICK_BUILD_DIR=" + testing_support::binaryDir()};
        return game.spawn("/bin/bash", {testing_support::sourceDir() + "/run.sh", "--seed", "7", "--commands", "-"}, true);
    }
    // The ranked arena's opponent drawn afresh after the progress sync: its level (back on the
    // hub).
    int rankedOpponentLevel() {
        send("server send sync");
        send("server wait 10");
        send("server send pvp_opponent");
        send("server wait 10");
        const int level = send("arena")["arena"]["ranked_slot_level"].asInt();
        // The reply's screens close again, so the hub's buttons are the next taps' again.
        send("popup_close all", true);
        return level;
    }
    // The boss the default seed gives a raid (0..2) or the world boss (-1).
    static double seededHp(int raid) {
        const Json::Value& seed = testing_support::defaultServerSeed();
        const Json::Value& bosses = raid < 0 ? seed["bosses"]["worldboss"] : seed["bosses"]["raid"];
        for (const Json::Value& b : bosses)
            if (raid < 0 || b["raid_type"].asInt() == raid + 1) return b["hp_max"].asDouble();
        return 0;
    }
};

TEST_F(DefaultSeedEndToEnd, ANewPlayerMeetsARankedOpponentOfItsLevelARaidAndTheWorldBoss) {
    ASSERT_TRUE(bootToHub());
    EXPECT_EQ(rankedOpponentLevel(), 1) << "a new player's";
    // The game keeps the opponent it holds until the arena's screen asks for another: the same
    // player, grown to level 30 in its kit, starts the game again to meet a new one.
    dressKit(table_scales::kitOf(30));
    ASSERT_EQ(quit(), 0);
    ASSERT_TRUE(start());
    // A returning player's title: a tap to play, the hub.
    send("advance 10");
    send("tap 240 135");
    ASSERT_TRUE(met("run_until scene Loading_Scene 5"));
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10")) << "back on the hub";
    send("advance 4");
    send("server wait 20");
    send("popup_close all", true);
    EXPECT_EQ(rankedOpponentLevel(), 30) << "the same player of level 30 in its kit";

    EXPECT_TRUE(send("fight raid 0")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(met("run_until scene RAID_SCENE 10")) << "a raid is open";
    EXPECT_DOUBLE_EQ(send("fight state")["fight"]["boss_max_hp"].asDouble(), seededHp(0));
    send("fight end");
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 20"));
    send("popup_close all", true);

    EXPECT_TRUE(send("fight worldboss")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(met("run_until scene WORLDBOSS_SCENE 10")) << "the world boss is out";
    EXPECT_DOUBLE_EQ(send("fight state")["fight"]["boss_max_hp"].asDouble(), seededHp(-1));
    EXPECT_EQ(quit(), 0);
}

}  // namespace
