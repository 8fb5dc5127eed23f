// The side modes on the story's progression through the real game, on automatic play: a hero of a
// level in the kit the progression gives that level (set up through the command channel) meets
// the endless climb's first stage, the last week boss at its top difficulty and a ranked-arena bot
// of its own level, each as the side mode's numbers mean it to.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/StatFigures.h"

namespace {


using SideModesEndToEnd = testing_support::PlayedGameTest;

// The endless climb's first stage meets a level-99 hero with monsters of level 1: each blow takes
// a real share of one (their defence reads the column that holds defence, not the crit damage).
TEST_F(SideModesEndToEnd, ALevel99HerosBlowTakesARealShareOfAnEndlessStage1Monster) {
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kBestKit);
    ASSERT_TRUE(send("fight endless 1")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene BATTLE_SCENE 5"));
    ASSERT_TRUE(passEndlessTeachingRuns());
    ASSERT_EQ(send("fight state")["fight"]["stage"].asInt(), 1);
    // The first monster struck: the share of its HP the first blow took.
    double share = -1;
    for (int i = 0; i < 300 && share < 0; ++i) {
        send("advance 0.05");
        const Json::Value dump = send("dump-json");
        for (const Json::Value& u : dump["dump"]["sections"]["battle"]["units"]) {
            const double max = u["max_hp"].asDouble();
            if (u["class"].asString() != "C_MON_01" || max <= 0 || u["hp"].asDouble() >= max) continue;
            share = (max - std::max(0.0, u["hp"].asDouble())) / max;
            break;
        }
    }
    if (testing_support::statFigures()) std::printf("endless stage 1, level-99 hero: the first blow took %.0f %% of its monster\n", 100 * share);
    EXPECT_GE(share, 0.25) << "a blow of the level-99 hero";
    EXPECT_EQ(quit(), 0);
}

// The week boss's fights: the last week boss at difficulty 10 is a boss of level 58.
class WeekBossEndToEnd : public SideModesEndToEnd {
protected:
    // Week boss 4's entries are refilled on a Friday's week info.
    std::string serverSettings() const override { return "{" + testing_support::middayMember(5) + "}"; }
};

TEST_F(WeekBossEndToEnd, TheHeroOfTheLastWeekBossesLevelLosesATenthOfItsHpOrTheFight) {
    ASSERT_TRUE(bootToHub());
    constexpr int kBoss = 4, kDifficulty = 10;
    const int level = std::stoi(send("table boss_week " + std::to_string(kDifficulty + 10 * kBoss) + " 8")["text"].asString());
    dressKit(table_scales::kitOf(level));
    ASSERT_TRUE(send("fight week " + std::to_string(kBoss) + " " + std::to_string(kDifficulty))["ok"].asBool());
    ASSERT_TRUE(met("run_until scene BOSS_WEEK_SCENE 5"));
    ASSERT_TRUE(autoSkills("BOSS_WEEK_SCENE"));
    double most = 0, lowest = 0;
    Json::Value f;
    for (int i = 0; i < 600; ++i) {
        send("advance 0.5");
        f = send("fight state")["fight"];
        const double hp = f["hero_hp"].asDouble();
        if (most == 0) most = lowest = hp;
        lowest = std::min(lowest, hp);
        if (!f["outcome"].asString().empty()) break;
    }
    const std::string outcome = f["outcome"].asString();
    if (testing_support::statFigures())
        std::printf("week boss %d difficulty %d, hero level %d: %s, lowest HP %.0f %% of %.0f\n", kBoss, kDifficulty, level,
                    outcome.c_str(), 100 * lowest / most, most);
    ASSERT_FALSE(outcome.empty()) << f;
    EXPECT_TRUE(outcome == "defeat" || lowest <= 0.9 * most) << "lowest HP " << lowest << " of " << most;
    EXPECT_EQ(quit(), 0);
}

// The ranked arena against a bot of the hero's level: the server makes it the hero of that level
// in the kit of that level (the power it reported is the kit's too), a fight that lasts. (Measured
// at every tenth level: 35 s at level 99, 74 s at level 10, 23 to 40 s from level 20 to 90.)
constexpr int kArenaLevel = 99;

class RankedArenaEndToEnd : public SideModesEndToEnd {
protected:
    std::string serverSeed() const override {
        return testing_support::writeArenaBotSeed(dir.file("arena_bot.json"), "Sparring_Peer", kArenaLevel);
    }
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings() + "}"; }
};

TEST_F(RankedArenaEndToEnd, AFightAgainstABotOfTheHerosLevelLasts20SecondsAndEndsByItself) {
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kitOf(kArenaLevel));
    send("server send sync");
    send("server wait 10");
    send("server send pvp_opponent");
    send("server wait 10");
    ASSERT_EQ(send("arena")["arena"]["ranked_slot"].asString(), "Sparring_Peer");
    send("server send pvp_start");
    send("server wait 10");
    ASSERT_TRUE(met("run_until scene PVP_SCENE 5"));
    ASSERT_TRUE(autoSkills("PVP_SCENE", true));
    // From the fight's start to the first fall.
    double fought = 0;
    bool ended = false;
    for (int i = 0; i < 1200 && !ended; ++i) {
        send("advance 0.25");
        const Json::Value a = send("arena")["arena"]["scene"];
        ended = a["hero"]["die"].asBool() || a["opponent"]["die"].asBool() || a["result_open"].asBool();
        if (a["fight_running"].asBool() && !ended) fought += 0.25;
    }
    if (testing_support::statFigures()) std::printf("ranked arena, hero and bot of level %d: %.1f s\n", kArenaLevel, fought);
    EXPECT_TRUE(ended) << "the fight ends by itself";
    EXPECT_GE(fought, 20);
    EXPECT_TRUE(met("run_until node PVP_SCENE/PopupBattle/#3 30")) << "its result box";
    EXPECT_EQ(quit(), 0);
}

}  // namespace
