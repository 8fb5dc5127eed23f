// The three arenas left to themselves, as a new player levelled to 1, 30, 60 and 99 meets them
// through the real game and its local server seeded with one bot: the ranked arena against the
// bot, the mirror against the player's own hero and the endless arena against the bot again each
// reach their result box within three minutes of game time, nobody touching the fight. Every
// fighter heals less than a tenth of its bar a regeneration tick, there and in a story stage.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

struct Arena {
    const char* scene;
    std::vector<const char*> start;  // the server requests that open it
};

const Arena kArenas[] = {
    {"PVP_SCENE", {"pvp_opponent", "pvp_start"}},
    {"MIRROR_SCENE", {"pvp_mirror_start"}},
    {"PVP_INFINITY_SCENE", {"pvp_infinity_next"}},
};

// Game seconds a fight may take from its scene's opening to its result box.
constexpr int kLongestFight = 180;

class ArenaFightsEndEndToEnd : public testing_support::PlayedGameTest, public testing::WithParamInterface<int> {
protected:
    std::string serverSeed() const override { return testing_support::sourceDir() + "/tests/fixtures/arena_seed.json"; }
    // The headless game plays a fight's seconds in a moment: the server takes such fights.
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings() + "}"; }

    // The units of the running battle whose regeneration tick heals a tenth of their bar or more.
    std::vector<std::string> strongHealers() {
        std::vector<std::string> out;
        const Json::Value dump = send("dump-json");
        for (const Json::Value& u : dump["dump"]["sections"]["battle"]["units"]) {
            const double max = u["max_hp"].asDouble();
            if (max > 0 && u["hp_regen"].asDouble() >= 0.1 * max)
                out.push_back(u["class"].asString() + " heals " + std::to_string(u["hp_regen"].asDouble()) + " of " +
                              std::to_string(max));
        }
        return out;
    }

    // Levels the warrior to `level`, and the server learns it.
    void levelAndSync(int level) {
        ASSERT_EQ(levelTo(level), level);
        send("server send sync");
        send("server wait 10");
    }
};

TEST_P(ArenaFightsEndEndToEnd, EachArenaReachesItsResultBoxByItselfAndNobodyHealsATenthATick) {
    const int level = GetParam();
    ASSERT_TRUE(bootToHub());
    levelAndSync(level);
    if (HasFatalFailure()) return;

    for (const Arena& a : kArenas) {
        const std::string scene = a.scene;
        for (const char* request : a.start) {
            send(std::string("server send ") + request);
            send("server wait 10");
        }
        ASSERT_TRUE(met("run_until scene " + scene + " 5")) << scene;
        send("advance 1");
        EXPECT_EQ(strongHealers(), std::vector<std::string>{}) << scene;
        EXPECT_TRUE(met("run_until node " + scene + "/PopupBattle/#3 " + std::to_string(kLongestFight)))
            << scene << " at level " << level << " still fights: " << send("arena")["arena"]["scene"];
        // Its button leaves for the hub, where the next arena starts.
        send("tap_node " + scene + "/PopupBattle/#3", true);
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10")) << scene;
        send("server wait 10");
    }

    // The story stage's hero reads the same stat through its own formula.
    send("stage_enter 1 1 0");
    ASSERT_TRUE(met("run_until scene TEST_SCENE 10"));
    send("advance 1");
    const Json::Value dump = send("dump-json");
    bool hero = false;
    for (const Json::Value& u : dump["dump"]["sections"]["battle"]["units"]) {
        if (u["class"].asString() != "C_TEST_HERO") continue;
        hero = true;
        EXPECT_LT(u["hp_regen"].asDouble(), 0.1 * u["max_hp"].asDouble()) << u;
        EXPECT_GE(u["hp_regen"].asDouble(), 0.02 * u["max_hp"].asDouble() * 0.999) << "at least the base heal: " << u;
        EXPECT_DOUBLE_EQ(u["hp_regen_every"].asDouble(), 10) << u;
    }
    EXPECT_TRUE(hero);
    EXPECT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(HeroLevels, ArenaFightsEndEndToEnd, testing::Values(1, 30, 60, 99),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
