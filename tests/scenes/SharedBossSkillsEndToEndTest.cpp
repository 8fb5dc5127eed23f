// The shared bosses' falling bodies in the first fight of a fresh process, through the real game
// and its local server seeded with one raid boss and one world boss (both of the first skill
// kind): the boss's skill registry is there from the fight's start, so its first skill casts
// drop bodies that land on the hero; the raid's opening is the shared bosses' own (the dark
// overlay with the warnings and the banner, the play-scene kind 0).
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>

#include "tests/support/BuildPaths.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class SharedBossSkillsEndToEnd : public testing_support::PlayedGameTest {
protected:
    std::string serverSeed() const override { return testing_support::sourceDir() + "/tests/fixtures/raid_seed.json"; }
    // A new player's hero lasts long enough for the bosses' casts: the server opens them to its level.
    std::string serverSettings() const override { return "{" + testing_support::headlessFightSettings(true) + "}"; }

    // The battle section of the dump, read from a file (the reply line stays short).
    Json::Value battle() {
        send("dump-json " + dir.file("dump.json"));
        std::ifstream in(dir.file("dump.json"));
        Json::Value t;
        std::string errors;
        if (!Json::parseFromStream(Json::CharReaderBuilder(), in, &t, &errors)) ADD_FAILURE() << errors.substr(0, 300);
        return t["sections"]["battle"];
    }
    // The struck bodies of one skill list whose box holds the hero's feet: each has landed on it
    // (a strike hits the hero-side units standing inside the body's box).
    static int landedOnHero(const Json::Value& battle, const char* list) {
        const Json::Value* hero = nullptr;
        for (const Json::Value& u : battle["units"])
            if (u["type"].asInt() == 5) hero = &u;
        if (!hero) return 0;
        const double x = (*hero)["position"][0].asDouble(), y = (*hero)["position"][1].asDouble();
        int n = 0;
        for (const Json::Value& s : battle[list]) {
            if (s.isNull() || s["struck"].asInt() < 1) continue;
            const Json::Value& b = s["box"];
            const double bx = b[0].asDouble(), by = b[1].asDouble();
            n += x >= bx && x <= bx + b[2].asDouble() && y >= by && y <= by + b[3].asDouble();
        }
        return n;
    }
    // A second at a time, while the fight lasts and for at most `seconds`, until a body of `list`
    // has landed on the hero.
    // Returns the bodies seen landed.
    int fightUntilABodyLands(int seconds, const char* list) {
        for (int i = 0; i < seconds; ++i) {
            send("advance 1");
            if (const int n = landedOnHero(battle(), list); n > 0) return n;
            if (send("fight state")["fight"]["outcome"].asString() != "") break;
        }
        return 0;
    }
};

// The boss's skill registry is made with the raid: a fresh launch's first raid sees its falling
// bodies (they waited for the first fight's end to have a registry, and were skipped till then).
TEST_F(SharedBossSkillsEndToEnd, TheRaidBossDropsItsBodiesInTheFirstFight) {
    ASSERT_TRUE(bootToHub());
    EXPECT_TRUE(send("fight raid 0")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(send("run_until scene RAID_SCENE 10")["met"].asBool()) << "the start reply pushes the fight";
    // The opening as the player meets it: the dark sheet with the warnings, the play-scene kind 0.
    EXPECT_EQ(send("store")["store"]["play_scene"].asInt(), 0);
    send("dump-json " + dir.file("opening.json"));
    std::ifstream in(dir.file("opening.json"));
    Json::Value tree;
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &tree, nullptr));
    const Json::Value* overlay = find(tree["scene"], "warning_overlay");
    ASSERT_NE(overlay, nullptr);
    EXPECT_NE(find(*overlay, "boss_banner"), nullptr);
    EXPECT_GT(fightUntilABodyLands(100, "raid_skills"), 0);
}

TEST_F(SharedBossSkillsEndToEnd, TheWorldBossDropsItsBodiesInTheFirstFight) {
    ASSERT_TRUE(bootToHub());
    EXPECT_TRUE(send("fight worldboss")["sent"].asBool());
    EXPECT_TRUE(send("server wait 5")["settled"].asBool());
    ASSERT_TRUE(send("run_until scene WORLDBOSS_SCENE 10")["met"].asBool()) << "the start reply pushes the fight";
    EXPECT_GT(fightUntilABodyLands(100, "world_boss_skills"), 0);
}

}  // namespace
