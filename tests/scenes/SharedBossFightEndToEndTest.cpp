// The raids and the world boss on the story's progression through the real game and its local
// server: a hero in a kit of the progression (set up through the command channel) fights a shared
// boss on the fight's automatic play, its potions and skills on.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/SharedBossFights.h"
#include "tests/support/StatFigures.h"

namespace {


// One shared-boss fight as the fight section saw it, every half second of game time.
struct BossRun {
    std::string outcome;
    double time = 0;       // from the first blow to the end
    double lowest = 1;     // the hero's lowest HP, a share of its most
    double atEnd = 1;      // its HP at the end, a share of its most
    double damage = 0;     // the run's damage total
    double bestSecond = 0, bestFive = 0;  // its most damage in one and in five seconds
};

class SharedBossFightEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings() + "}"; }
    // `fight raid N` or `fight worldboss`, played to its end (or `limit` s of game time).
    BossRun fightShared(const std::string& start, const std::string& scene, double limit = 600) {
        BossRun run;
        EXPECT_TRUE(send("fight " + start)["sent"].asBool());
        EXPECT_TRUE(send("server wait 5")["settled"].asBool());
        EXPECT_TRUE(met("run_until scene " + scene + " 10"));
        EXPECT_TRUE(autoSkills(scene));
        std::deque<double> totals;  // the damage total at each half second
        double most = 0, since = -1, t = 0;
        // THORNWICK_STAT_TRACE=1 prints the fight and its units every five seconds.
        const bool trace = std::getenv("THORNWICK_STAT_TRACE") != nullptr;
        for (int i = 0; i < limit * 2; ++i) {
            send("advance 0.5");
            t += 0.5;
            const Json::Value f = send("fight state")["fight"];
            const double hp = f["hero_hp"].asDouble();
            most = std::max(most, hp);
            if (most > 0) run.lowest = std::min(run.lowest, hp / most);
            run.damage = f["damage"].asDouble();
            if (run.damage > 0 && since < 0) since = t - 0.5;
            if (since >= 0) {
                totals.push_back(run.damage);
                const size_t n = totals.size();
                if (n > 2) run.bestSecond = std::max(run.bestSecond, totals[n - 1] - totals[n - 3]);
                if (n > 10) run.bestFive = std::max(run.bestFive, (totals[n - 1] - totals[n - 11]) / 5);
                run.time = t - since;
            }
            if (trace && i % 10 == 0) {
                std::printf("  t %.1f hero %.0f of %.0f, boss %.0f, damage %.0f, %s\n", t, hp, most, f["boss_hp"].asDouble(),
                            run.damage, f["phase"].asString().c_str());
                const Json::Value d = dumpTree();
                for (const Json::Value& u : d["sections"]["battle"]["units"])
                    std::printf("    %s type %d state %s at %s hp %s\n", u["class"].asString().c_str(), u["type"].asInt(),
                                u["state"].asString().c_str(), Json::FastWriter().write(u["position"]).c_str(),
                                u["hp"].asString().c_str());
            }
            run.outcome = f["outcome"].asString();
            if (!run.outcome.empty()) {
                run.atEnd = most > 0 ? hp / most : 0;
                break;
            }
        }
        return run;
    }
    static void print(const std::string& what, const BossRun& r) {
        if (testing_support::statFigures())
            std::printf("%s: %s in %.1f s, lowest HP %.0f %%, %.0f %% at the end, damage %.0f (%.0f a second; best "
                        "second %.0f, best five seconds %.0f a second)\n",
                        what.c_str(), r.outcome.empty() ? "no end" : r.outcome.c_str(), r.time, 100 * r.lowest,
                        100 * r.atEnd, r.damage,
                        r.time > 0 ? r.damage / r.time : 0, r.bestSecond, r.bestFive);
    }
};

// A boss of 1e12 HP that strikes for 1 and wears nothing: what the best kit deals a second.
class BestKitRaid : public SharedBossFightEndToEnd {
protected:
    std::string serverSeed() const override {
        const std::string file = dir.file("seed.json");
        std::ofstream(file) << R"({"bosses": {"raid": [{"raid_type": 1, "mon_id": 7001, "raid_mon_type": 1, "hp_max": 1e12,
            "stats": {"attack_type": 1, "atk_min": 1, "atk_max": 1, "atk_magic": 1, "def": 0, "def_magic": 0, "acc": 0,
                      "dod": 0, "die_def": 100, "potion_level": [1, 1, 1, 1, 1, 1]}}]}})";
        return file;
    }
};

// The level-99 hero in the best kit on the raid's automatic play, for a minute, then again with
// every potion at its top level: its best five seconds a second stay within a quarter of what the
// server lets a report carry a second (server/handlers/FightBounds.cpp, eight of the best kit's
// hardest blows), the rest being room for what it does not wear (the top skills, runes, pets).
TEST_F(BestKitRaid, ItsDamageASecondStaysWellInsideTheServersBound) {
    const double bound = 8 * table_scales::kBestKitHardestHit;
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kBestKit);
    const BossRun plain = fightShared("raid 0", "RAID_SCENE", 60);
    print("raid, the best kit", plain);
    send("fight end");
    EXPECT_TRUE(met("run_until scene LOBBY_SCENE_01 20"));
    send("popup_close all", true);
    for (int k = 0; k < 6; ++k) send("progress potion " + std::to_string(k) + " 50 199");
    const BossRun potions = fightShared("raid 0", "RAID_SCENE", 60);
    print("raid, the best kit and the top potions", potions);
    for (const BossRun* r : {&plain, &potions}) {
        EXPECT_GT(r->time, 50) << "a minute of fighting";
        EXPECT_GT(r->bestFive, 0);
        EXPECT_LT(r->bestFive, bound / 4);
    }
    EXPECT_GT(potions.damage, 2 * plain.damage) << "the potions count";
    EXPECT_EQ(quit(), 0);
}

// The default seed's raids and world boss (data/generated/server_seed.json, the one ./run.sh starts
// its server with), each met by the hero of the level it asks in the kit of that level: the hero
// wins after a fight inside the bounds the fight model keeps to as well
// (tests/support/SharedBossFights.h), and never comes near its fall.
class DefaultSeedBoss : public SharedBossFightEndToEnd,
                        public ::testing::WithParamInterface<testing_support::SharedBossFight> {
protected:
    std::string serverSeed() const override { return testing_support::defaultServerSeedFile(); }
};

TEST_P(DefaultSeedBoss, FallsToTheHeroOfTheLevelItAsksAfterAFight) {
    const testing_support::SharedBossFight& b = GetParam();
    ASSERT_TRUE(bootToHub());
    dressKit(table_scales::kitOf(b.level));
    const BossRun r = fightShared(b.start, b.scene);
    print(std::string(b.start) + ", hero level " + std::to_string(b.level), r);
    EXPECT_EQ(r.outcome, "clear");
    EXPECT_GE(r.time, b.shortest);
    EXPECT_LE(r.time, b.longest);
    EXPECT_GE(1 - r.atEnd, b.leastTaken);
    EXPECT_LE(1 - r.atEnd, b.mostTaken);
    EXPECT_GT(r.lowest, 0.1) << "a fight, not a near fall";
    EXPECT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(Seed, DefaultSeedBoss, ::testing::ValuesIn(testing_support::kSharedBossFights),
                         [](const ::testing::TestParamInfo<testing_support::SharedBossFight>& i) {
                             const std::string s = i.param.start;
                             return s[0] == 'r' ? "Raid" + s.substr(5) : std::string("WorldBoss");
                         });

}  // namespace
