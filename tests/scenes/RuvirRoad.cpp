/*
 * Plays one scripted fight through `send` and checks the battle after each step. The small lookups
 * inside the function ask the game for a new dump on every call, so each answer holds only until
 * the next command. The steps build on one another: units added, struck or killed by one are what
 * the next finds, so their order matters.
 */
#include "tests/scenes/RuvirRoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <vector>

#include "tests/support/PlayRun.h"

namespace scenes_test {

// A failed ASSERT leaves only this function, so the caller runs on unless it checks for the
// failure itself; a failed EXPECT is recorded and the fight continues.
void playRuvirRoad(const Send& send, const std::string& dumpFile, const std::string& screenshot) {
    // The battle section's units of a class.
    auto unitsOf = [&](const std::string& cls) {
        std::vector<Json::Value> out;
        const Json::Value reply = send("dump-json");
        for (const Json::Value& u : reply["dump"]["sections"]["battle"]["units"])
            if (u["class"].asString() == cls) out.push_back(u);
        return out;
    };
    auto gains = [&] { return send("fight gains")["gains"]; };
    ASSERT_TRUE(send("fight start 303 1 30 0 at 512 90")["ok"].asBool());
    ASSERT_EQ(send("fight add 301 3 30 1 at 512 90")["class"].asString(), "C_MON_RAID_RUVIR");
    send("advance 5");
    // The dump, read from a file: the reply line stays short.
    auto tree = [&] {
        send("dump-json " + dumpFile);
        std::ifstream in(dumpFile);
        Json::Value t;
        Json::Reader().parse(in, t);
        return t;
    };
    // With no Ruvir in the battle this gives a null value, whose numbers read as 0 and strings as
    // "". The "Idle" check below therefore also shows that one is there.
    auto ruvir = [&] {
        const std::vector<Json::Value> r = unitsOf("C_MON_RAID_RUVIR");
        return r.empty() ? Json::Value() : r[0];
    };
    // The live monsters' order for `@N` (the newest first).
    auto indexOf = [&](const std::string& cls, int side = -1) {
        // Only units that pass the filter below advance the count. With a dead stone, a live
        // crystal and the Ruvir listed in that order, the Ruvir is 1. A class not found gives -1.
        int index = 0;
        // Held by name because a range-for over a member of the temporary `tree()` returns would
        // walk a destroyed value.
        const Json::Value dump = tree();
        for (const Json::Value& u : dump["sections"]["battle"]["units"]) {
            if (u["type"].asInt() < 10 || u["die"].asBool() || u["dead"].asBool()) continue;
            // Side 0 matches x within 5 of 300 and side 1 within 5 of 724, where the two crystals
            // are added below; -1 takes either.
            if (u["class"].asString() == cls && (side < 0 || std::abs(u["position"][0].asDouble() - (side ? 724 : 300)) < 5))
                return index;
            ++index;
        }
        return -1;
    };
    EXPECT_EQ(ruvir()["body_state"].asInt(), 0) << "sealed";
    EXPECT_EQ(ruvir()["state"].asString(), "Idle") << "casting nothing";
    EXPECT_TRUE(tree()["sections"]["battle"]["monster_skills"].empty());

    // The index is looked up as the command is built, since units that join or die shift it.
    EXPECT_EQ(send("fight hit touch 1e15 @" + std::to_string(indexOf("C_OBJECT_RUVIR_STONE")))["class"].asString(),
              "C_OBJECT_RUVIR_STONE");
    send("advance 0.5");
    int cards = 0;
    const Json::Value pickups = tree()["sections"]["battle"]["pickups"];
    for (const Json::Value& p : pickups)
        if (p["class"].asString() == "C_GOODS_06") ++cards;
    EXPECT_EQ(cards, 1) << "the stone's battle card: " << Json::FastWriter().write(pickups).substr(0, 300);
    send("advance 6");
    EXPECT_EQ(ruvir()["body_state"].asInt(), 1) << "released";

    ASSERT_TRUE(send("fight add 304 1 30 0 at 300 90 side=0")["ok"].asBool());
    ASSERT_TRUE(send("fight add 304 1 30 0 at 724 90 side=1")["ok"].asBool());
    // Kept to compare exactly: a guarded blow must take nothing at all.
    const double hp = ruvir()["hp"].asDouble();
    send("fight hit melee 1000000 @" + std::to_string(indexOf("C_MON_RAID_RUVIR")));
    EXPECT_DOUBLE_EQ(ruvir()["hp"].asDouble(), hp) << "a hand still guards it";
    send("fight hit touch 1e15 @" + std::to_string(indexOf("C_OBJECT_RUVIR_CRISTAL", 0)));
    EXPECT_EQ(ruvir()["body_state"].asInt(), 3) << "the left hand";
    send("advance 3");
    send("fight hit touch 1e15 @" + std::to_string(indexOf("C_OBJECT_RUVIR_CRISTAL", 1)));
    EXPECT_EQ(ruvir()["body_state"].asInt(), 4) << "no hands";

    // Its next skill is the body's, under its bar.
    bool body = false;
    // Up to 60 steps of 0.25 s, 15 s in all, stopping at the first that shows the skill so its
    // areas are read while it is being cast.
    for (int i = 0; i < 60 && !body; ++i) {
        send("advance 0.25");
        body = ruvir()["state"].asString() == "SkillAttack";
    }
    ASSERT_TRUE(body);
    int circles = 0;
    const Json::Value areas = tree()["sections"]["battle"]["monster_skills"];
    for (const Json::Value& s : areas)
        if (!s.isNull() && s["hit_type"].asInt() == 9) ++circles;
    EXPECT_EQ(circles, 7) << "pattern 9: " << Json::FastWriter().write(areas).substr(0, 300);
    const std::vector<std::string> texts = testing_support::labelTexts(tree()["scene"]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "RAID BOSS : RUVIR"), texts.end());
    EXPECT_TRUE(send("screenshot " + screenshot)["ok"].asBool());
    send("advance 2.5");
    const Json::Value hit = send("fight hit melee 1000 @" + std::to_string(indexOf("C_MON_RAID_RUVIR")));
    // Equal values pass too; only a rise in health fails.
    EXPECT_LE(hit["hp"].asDouble(), hit["hp_before"].asDouble());

    send("fight add 302 1 30 0");
    send("fight hit touch 1e15 @" + std::to_string(indexOf("C_MON_RAID_RUVIR")));
    // Taken with no time advanced since the killing blow, so the coins counted below are those
    // lying there at that moment.
    const Json::Value end = tree();
    for (const char* cls : {"C_MON_RAID_RUVIR", "C_MON_RUVIR_MINI"})
        for (const Json::Value& u : unitsOf(cls)) EXPECT_TRUE(u["die"].asBool()) << cls;
    int coins = 0;
    for (const Json::Value& p : end["sections"]["battle"]["pickups"])
        if (p["class"].asString() == "C_GOODS_01") ++coins;
    EXPECT_GE(coins, 50);
    const Json::Value g = gains();
    // At a normal speed of 1.5 the expected scale is 0.6.
    EXPECT_NEAR(g["time_scale"].asDouble(), 0.4 * g["normal_speed"].asDouble(), 1e-6) << "slow motion";
    EXPECT_TRUE(send("run_until log \"fight clear\" 20")["met"].asBool());
}

}  // namespace scenes_test
