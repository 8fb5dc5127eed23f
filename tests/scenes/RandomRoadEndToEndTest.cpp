// Random roads through the command channel, against the real game and its local server: from a
// hub save, each road enters one kind of fight or screen and then sends a random run of the
// documented commands a tester or checker sends in any order (frames, blows, the back key, popup
// closes, scene pops, fight ends, dumps and taps, the taps often on a button the dump shows). Many
// roads first go deeper: the fight played to its result box, won or lost, a town battle into its
// later rooms, and from the box on into a second fight, so the random part also starts where a
// fight has ended. No road may crash the game, leave it without an answer or trip the sanitizers;
// each road ends back at the hub, where the next one starts. A seed's forty roads are played in
// four shards of ten, each from its own hub save, so no shard takes long on a loaded machine. Each
// shard says how deep it got (the result boxes reached per kind, the second fights, the town
// rooms, the commands the game took) and asserts it got there. The seeds are fixed: a failure
// prints its seed, its road and every command since the game started, which replay it from a hub
// save made the same way.
#include <gtest/gtest.h>
#include <json/json.h>

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/scenes/DeepRoad.h"
#include "tests/scenes/RoadGame.h"
#include "tests/scenes/RoadKind.h"
#include "tests/support/BuildSpeed.h"

namespace {

using scenes_test::DeepRoad;
using scenes_test::Depth;
using scenes_test::RoadGame;
using scenes_test::RoadKind;

// A deep road of a kind: one of its depths, with or without the second fight after it.
struct Variant {
    const Depth* depth = nullptr;  // null: straight into the random part
    bool second = false;
};

std::vector<Variant> deepVariants(const RoadKind& kind) {
    std::vector<Variant> out;
    for (const Depth& d : kind.depths) {
        out.push_back({&d, false});
        if (d.hasSecond()) out.push_back({&d, true});
    }
    return out;
}

// The road of a kind's `visit`-th turn in a shard of this seed: the first turn always goes deep
// (so every shard reaches each kind's result box), the next may also go straight in; consecutive
// seeds take the variants in turn.
Variant variantFor(const RoadKind& kind, int seed, int visit) {
    const std::vector<Variant> deep = deepVariants(kind);
    if (deep.empty()) return {};
    const size_t n = deep.size();
    const size_t at = visit == 0 ? static_cast<size_t>(seed) % n : static_cast<size_t>(seed * 7 + 3) % (n + 1);
    return at < n ? deep[at] : Variant{};
}

// The seeds the shards play, from the base on, and the shards each seed's roads are split into.
// The sanitizer build, several times slower, plays the first four: each of them still walks every
// kind over its four shards, and consecutive seeds take the kinds' deep roads in turn.
constexpr int kSeeds = testing_support::kBuildSlowdown == 1 ? 12 : 4;
constexpr int kParts = 4;

// A seed's roads, numbered as it walks them: every kind in turn, twice over (two visits). Part
// PART plays a quarter of the kinds, both their visits, so each shard sees every visit of its
// kinds: with 20 kinds, part 1 plays the roads 5 to 9 and 25 to 29.
std::vector<int> roadsOf(int part, int kinds) {
    const int per = (kinds + kParts - 1) / kParts;
    std::vector<int> roads;
    for (int visit = 0; visit < 2; ++visit)
        for (int at = part * per; at < std::min(kinds, (part + 1) * per); ++at) roads.push_back(visit * kinds + at);
    return roads;
}

// "5 to 9 and 25 to 29": the runs of consecutive roads.
std::string roadList(const std::vector<int>& roads) {
    std::string out;
    for (size_t i = 0; i < roads.size();) {
        size_t j = i;
        while (j + 1 < roads.size() && roads[j + 1] == roads[j] + 1) ++j;
        out += (out.empty() ? "" : " and ") + std::to_string(roads[i]) + (j > i ? " to " + std::to_string(roads[j]) : "");
        i = j + 1;
    }
    return out;
}

// What the roads of one kind reached in a shard.
struct Depths {
    int entered = 0, missed = 0, deep = 0, results = 0, seconds = 0, secondResults = 0;
};

class RandomRoads : public ::testing::TestWithParam<int> {
protected:
    // One random command of the documented set; a tap on a shown button reads the dump first.
    std::string randomCommand(std::mt19937& rng) {
        static const std::vector<std::pair<int, std::string>> weighted = {
            {4, "advance"}, {2, "step"},        {2, "fight hit melee 40"}, {2, "fight hit touch 1e15"},
            {1, "fight hit skill 0 100"},       {1, "fight hit stun 1"},   {3, "key back"},
            {1, "popup_close"},                 {2, "popup_close all"},    {2, "scene pop"},
            {2, "fight end"},                   {1, "dump-json"},          {1, "dump"},
            {1, "fight state"},                 {1, "stage"},              {1, "arena"},
            {1, "town"},                        {1, "fight gains"},        {2, "tap"},
            {5, "tap button"},
        };
        int total = 0;
        for (const auto& w : weighted) total += w.first;
        int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
        std::string what;
        for (const auto& w : weighted) {
            if (pick < w.first) {
                what = w.second;
                break;
            }
            pick -= w.first;
        }
        if (what == "advance") {
            static const char* const seconds[] = {"0.1", "0.3", "0.5", "1", "2", "4"};
            return std::string("advance ") + seconds[std::uniform_int_distribution<int>(0, 5)(rng)];
        }
        if (what == "step") return "step " + std::to_string(std::uniform_int_distribution<int>(1, 20)(rng));
        if (what == "dump-json" || what == "dump") return what + " " + game.dumpFile();
        if (what == "tap") {
            return "tap " + std::to_string(std::uniform_int_distribution<int>(0, 479)(rng)) + " " +
                   std::to_string(std::uniform_int_distribution<int>(0, 269)(rng));
        }
        if (what == "tap button") {
            if (!RoadGame::ok(game.send("dump-json " + game.dumpFile()))) return "advance 0.1";
            const std::vector<RoadGame::Button> shown = RoadGame::buttons(game.dump()["scene"]);
            if (shown.empty()) return "advance 0.1";
            return shown[std::uniform_int_distribution<size_t>(0, shown.size() - 1)(rng)].tap();
        }
        return what;
    }

    // Where the game stands: the stacked scenes and the popups open, from the dump.
    std::string where() {
        if (!RoadGame::ok(game.send("dump-json " + game.dumpFile()))) return "(no dump)";
        const Json::Value d = game.dump();
        std::string out;
        for (const Json::Value& l : d["stack_layers"]) out += (out.empty() ? "" : " > ") + l.asString();
        for (const Json::Value& p : d["sections"]["popups"]) out += ", popup " + p["class"].asString();
        return out;
    }

    // A deep road into the kind, counted into `got`; whether it reached its first goal.
    bool playDeep(int road, const RoadKind& kind, const Variant& variant, Depths& got) {
        DeepRoad d(game, kind, *variant.depth);
        d.play(variant.second);
        ++got.deep;
        ++(d.entered() ? got.entered : got.missed);
        got.results += (d.reached() ? 1 : 0) + (d.secondReached() ? 1 : 0);
        got.seconds += d.secondEntered() ? 1 : 0;
        got.secondResults += d.secondReached() ? 1 : 0;
        deepestRoom = std::max(deepestRoom, d.deepestRoom());
        walkedTown = walkedTown || (variant.depth->play == scenes_test::Play::StrikeWalking && d.deepestRoom() > 0);
        std::cout << "road " << road << " (" << kind.name << ", " << variant.depth->name
                  << (variant.second ? ", then again" : "") << "): " << (d.entered() ? "in" : "not in")
                  << (d.reached() ? ", reached" : "") << (d.endedIn().empty() ? "" : " (it ended in " + d.endedIn() + ")") << (d.secondEntered() ? ", again in" : "")
                  << (d.secondReached() ? ", reached again" : "") << "\n";
        if (!d.reached() || (d.secondEntered() && !d.secondReached()))
            std::cout << "  it stands at " << where() << "\n";
        return d.reached();
    }

    // Fails the test with the seed and the road since the game started.
    void lost(const std::string& what, int seed, int road) {
        ADD_FAILURE() << what << " (seed " << seed << ", road " << road << ", game status " << game.status()
                      << "); the commands since the game started from the hub save, the last one unanswered:\n"
                      << game.commands();
    }

    RoadGame game;
    // The deepest town room a road fought in, and whether a road walked a town battle at all.
    int deepestRoom = 0;
    bool walkedTown = false;
};

TEST_P(RandomRoads, NoRoadCrashesHangsOrLeavesTheHubUnreachable) {
    const int offset = GetParam() / kParts, part = GetParam() % kParts;
    // THORNWICK_ROAD_SEEDS moves every shard to other seeds, to look for new roads by hand; the
    // suite runs the fixed ones.
    const char* base = std::getenv("THORNWICK_ROAD_SEEDS");
    const int seed = (base && *base ? std::atoi(base) : 9100) + offset;
    const std::vector<RoadKind>& kinds = RoadKind::all();
    const std::vector<int> roads = roadsOf(part, static_cast<int>(kinds.size()));
    const std::string name = "seed " + std::to_string(seed) + ", roads " + roadList(roads);
    std::string error;
    ASSERT_TRUE(game.makeHubSave(error)) << error;
    ASSERT_TRUE(game.start()) << "the hub save plays into the hub";
    int restarts = 0, sent = 0, accepted = 0, sentDeep = 0, acceptedDeep = 0;
    bool secondPlanned = false;
    std::map<std::string, Depths> depths;
    for (const int road : roads) {
        // The seed's roads walk every kind in turn, starting at the seed's own, twice over.
        const RoadKind& kind = kinds[static_cast<size_t>(offset + road) % kinds.size()];
        const Variant variant = variantFor(kind, seed, road / static_cast<int>(kinds.size()));
        secondPlanned = secondPlanned || variant.second;
        Depths& got = depths[kind.name];
        SCOPED_TRACE(std::string("road ") + std::to_string(road) + ": " + kind.name +
                     (variant.depth ? std::string(", ") + variant.depth->name + (variant.second ? ", then again" : "") : ""));
        // A road's random commands follow from its seed and number alone, whichever shard plays it.
        std::seed_seq seeds{seed, road};
        std::mt19937 rng(seeds);
        // The random part after a deep road starts where its fight ended.
        bool deep = false;
        if (variant.depth) deep = playDeep(road, kind, variant, got);
        else ++(kind.enterBy(game, {}) ? got.entered : got.missed);
        const int steps = std::uniform_int_distribution<int>(6, 24)(rng);
        for (int i = 0; i < steps && !game.ended() && !game.hung(); ++i) {
            const Json::Value r = game.send(randomCommand(rng));
            const int ok = RoadGame::ok(r) ? 1 : 0;
            sent += 1, accepted += ok;
            if (deep) sentDeep += 1, acceptedDeep += ok;
        }
        const bool home = !game.ended() && !game.hung() && game.home();
        if (game.hung()) return lost("the game stopped answering", seed, road);
        // A tap on the hub's leave box ends the game cleanly; any other end is a crash.
        if (game.ended() && (!WIFEXITED(game.status()) || WEXITSTATUS(game.status()) != 0))
            return lost("the game died", seed, road);
        const bool battleLeft = home && game.hubBattleLeft();
        if (!home || battleLeft) {
            // A road that left the hub behind for good (the game ended, or a scene with no way
            // out), or left a battle in its town mode: the next road starts from the hub save
            // again.
            std::cout << "road " << road << " (" << kind.name << ") "
                      << (battleLeft ? "left a battle in the hub's town mode"
                                     : std::string("did not come home: ") +
                                           (game.ended() ? "the game ended" : "it stays in " + game.runningLayer()))
                      << "\n";
            ++restarts;
            ASSERT_TRUE(game.start()) << "the hub save plays into the hub again";
        }
    }
    const int status = game.quit();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) lost("the game did not end cleanly", seed, roads.back());

    // How deep the shard got, kind by kind, and what it asserts of that.
    int results = 0, seconds = 0;
    for (const RoadKind& k : kinds) {
        if (!depths.count(k.name)) continue;  // another shard's kind
        const Depths& got = depths[k.name];
        std::cout << k.name << ": entered " << got.entered << ", missed " << got.missed << "; deep roads " << got.deep
                  << ", result boxes " << got.results << ", second fights " << got.seconds << " (their results "
                  << got.secondResults << ")\n";
        EXPECT_GT(got.entered, 0) << "no road of this shard got into the " << k.name;
        if (!k.depths.empty()) {
            EXPECT_GT(got.results, 0) << "no road of this shard fought the " << k.name << " to its end";
        }
        results += got.results;
        seconds += got.seconds;
    }
    std::cout << "shard " << name << ": result boxes " << results << ", second fights " << seconds
              << ", deepest town room " << deepestRoom << "; random commands accepted " << accepted << " of " << sent
              << ", after a result box or in a later town room " << acceptedDeep << " of " << sentDeep << "; restarts "
              << restarts << "\n";
    RecordProperty("roads", name);
    RecordProperty("result_boxes", results);
    RecordProperty("second_fights", seconds);
    RecordProperty("commands_accepted", accepted);
    RecordProperty("restarts", restarts);
    if (secondPlanned) {
        EXPECT_GT(seconds, 0) << "no road of this shard went on from a result box into a second fight";
    }
    if (walkedTown) {
        EXPECT_GE(deepestRoom, 3) << "no town road of this shard got past its second room";
    }
    // Most commands act on what they find; a road whose commands were all refused went nowhere.
    EXPECT_GT(accepted, sent / 2);
    if (results > 0) {
        EXPECT_GT(acceptedDeep, 0) << "no random command took effect after a result box";
    }
}

// Shards named after the seed (its offset from the base) and the part of its roads they play.
INSTANTIATE_TEST_SUITE_P(Shards, RandomRoads, ::testing::Range(0, kSeeds * kParts),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "seed" + std::to_string(info.param / kParts) + "_part" +
                                    std::to_string(info.param % kParts);
                         });

}  // namespace
