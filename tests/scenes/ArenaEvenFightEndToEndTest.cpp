// The ranked arena as an even fight, through the real game and its local server, on automatic
// play: a hero in the kit of its level meets, fight after fight, the server's made-up bot of its
// level and, in a test of its own, the copy another player in the same kit uploaded of itself; it
// wins between a third and two thirds of the fights against each, and every fight ends by itself.
// The dice are seeded (the game's seed, one opponent at a time on the server), so the fights come
// out the same on every run. THORNWICK_STAT_FIGURES=1 prints each opponent's record and what took
// each side's HP, source by source.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

#include "data/generated/TableScales.h"
#include "tests/support/BuildSpeed.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"
#include "tests/support/StatFigures.h"

namespace {


// Fights against each opponent: a fight goes either way (the winner keeps a sixth of its HP on
// average), so this many keep a fair coin's share of wins inside the third to two thirds (it
// falls outside in fewer than one run in twenty). The sanitizer build, several times slower,
// fights four: they still end by themselves and run clean, and the share is the plain build's to
// hold, the same code's over the same dice.
constexpr bool kHoldsTheShare = testing_support::kBuildSlowdown == 1;
constexpr int kFights = kHoldsTheShare ? 60 : 4;
// Game seconds a fight may take from its start to its end (the game's fights ran 40 to 70 s).
constexpr double kLongestFight = 180;
constexpr double kStep = 0.25;
constexpr const char* kBot = "Sparring_Peer";

// What the fights against one opponent came to.
struct Record {
    int won = 0, fought = 0;
    double seconds = 0;
    // What took each side's HP over the fights, by source (a loss below 0), in its own bars.
    std::map<std::string, double> heroBars, opponentBars;
};

class ArenaEvenFightEndToEnd : public testing_support::PlayedGameTest, public testing::WithParamInterface<int> {
protected:
    const table_scales::Kit& kit() const { return table_scales::kitOf(GetParam()); }
    // One bot, the hero of the kit's level, reporting the kit's power.
    std::string serverSeed() const override {
        return testing_support::writeArenaBotSeed(dir.file("arena_bot.json"), kBot, GetParam());
    }
    // The headless game plays a fight's seconds in a moment, and fights as many as it likes.
    std::string serverSettings() const override {
        return "{" + testing_support::headlessFightSettings() + R"(, "arena": {"daily_battles": 0}})";
    }

    // From the hub of a new player: the kit worn and the totals uploaded.
    void dressAndUpload() {
        ASSERT_TRUE(bootToHub());
        dressKit(kit());
        send("server send sync");
        send("server wait 10");
    }

    // The ranked fights against the opponent the player has now, who is `name`, from the hub to
    // the hub; the hero fights on automatic skills and potions.
    Record fightRanked(const std::string& name) {
        Record rec;
        for (int n = 0; n < kFights; ++n) {
            const std::string opponent = startRankedFight();
            if (opponent.empty()) {
                ADD_FAILURE() << "fight " << n << " did not open";
                return rec;
            }
            EXPECT_EQ(opponent, name);
            // The fighters as they stood last, both in the field.
            Json::Value last;
            double fought = 0;
            bool ended = false;
            while (!ended && fought <= kLongestFight) {
                send("advance " + std::to_string(kStep));
                const Json::Value a = send("arena")["arena"]["scene"];
                ended = a["hero"]["die"].asBool() || a["opponent"]["die"].asBool() || a["result_open"].asBool();
                if (!a["hero"].isNull() && !a["opponent"].isNull()) last = a;
                if (a["fight_running"].asBool() && !ended) fought += kStep;
            }
            EXPECT_TRUE(ended) << "fight " << n << " still runs after " << fought << " s: " << last;
            ++rec.fought;
            rec.seconds += fought;
            if (last["opponent"]["die"].asBool() && !last["hero"]["die"].asBool()) ++rec.won;
            for (const auto& [side, bars] : {std::pair{"hero", &rec.heroBars}, std::pair{"opponent", &rec.opponentBars}}) {
                const Json::Value& u = last[side];
                for (const std::string& source : u["hp_by_source"].getMemberNames())
                    (*bars)[source] += u["hp_by_source"][source]["hp"].asDouble() / u["max_hp"].asDouble();
            }
            if (!leaveRankedFight()) {
                ADD_FAILURE() << "fight " << n << " did not leave its result box for the hub";
                return rec;
            }
        }
        return rec;
    }

    void expectEven(const Record& rec, const std::string& against) {
        if (testing_support::statFigures()) {
            std::printf("level %d against %s: won %d of %d, %.1f s a fight\n", GetParam(), against.c_str(), rec.won,
                        rec.fought, rec.seconds / std::max(1, rec.fought));
            for (const auto& [side, bars] : {std::pair{"hero", &rec.heroBars}, std::pair{"opponent", &rec.opponentBars}})
                for (const auto& [source, b] : *bars)
                    std::printf("  %-8s %-14s %+.2f bars a fight\n", side, source.c_str(), b / std::max(1, rec.fought));
        }
        EXPECT_EQ(rec.fought, kFights) << against;
        if (!kHoldsTheShare) return;
        EXPECT_GE(3 * rec.won, rec.fought) << "against " << against << ": won " << rec.won << " of " << rec.fought;
        EXPECT_LE(3 * rec.won, 2 * rec.fought) << "against " << against << ": won " << rec.won << " of " << rec.fought;
    }
};

// The two opponents are two tests, so each level's fights run in two shards side by side.
TEST_P(ArenaEvenFightEndToEnd, TheHeroWinsAThirdToTwoThirdsAgainstTheBotOfItsLevel) {
    dressAndUpload();
    if (HasFatalFailure()) return;
    expectEven(fightRanked(kBot), "the bot");
    EXPECT_EQ(quit(), 0);
}

TEST_P(ArenaEvenFightEndToEnd, TheHeroWinsAThirdToTwoThirdsAgainstItsOwnUploadedCopy) {
    // The game the fixture started (beside the bot's server) plays no part here.
    EXPECT_EQ(quit(), 0);
    // A second player in the same kit uploads its totals to a server of its own, where a bot of no
    // level keeps every other opponent away; then a hero crafted and dressed with the same dice,
    // so with the same totals, meets that copy of itself there.
    const std::string server = dir.file("server_of_two"), seed = dir.file("no_bot.json");
    std::ofstream(seed) << R"({"bots": [{"name": "Idle_Bot", "level": 0}]})";
    startGame(dir.file("twin"), server, seed, 8);
    dressAndUpload();
    if (HasFatalFailure()) return;
    const Json::Value twin = send("progress")["progress"]["hero_totals"];
    const std::string twinName = send("save_file user_name")["values"]["user_name"].asString();
    EXPECT_EQ(quit(), 0);
    startGame(dir.file("hero_again"), server, seed, 8);
    dressAndUpload();
    if (HasFatalFailure()) return;
    const Json::Value own = send("progress")["progress"]["hero_totals"];
    for (const char* m : {"hp", "atk_min", "atk_max", "atk_magic", "def", "pen", "acc", "dod", "crt", "hp_res"})
        EXPECT_DOUBLE_EQ(twin[m].asDouble(), own[m].asDouble()) << "the copy is the hero's own: " << m;
    expectEven(fightRanked(twinName), "its own copy");
    EXPECT_EQ(quit(), 0);
}

INSTANTIATE_TEST_SUITE_P(HeroLevels, ArenaEvenFightEndToEnd, testing::Values(10, 34, 61, 98),
                         [](const testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
