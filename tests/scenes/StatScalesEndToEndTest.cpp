// A hero standing idle in a story stage in gear of its own level, through the real game: the
// crafted pieces worn by the equipment screen's wear-best button, the stage entered, the blows
// that reach the hero counted by road in the battle dump. Defence leaves more than the 1 % floor
// of every melee blow, and dodge leaves the monsters' blows landing.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/support/PlayedGameTest.h"
#include "tests/support/StatFigures.h"

namespace {

class StatScalesEndToEnd : public testing_support::PlayedGameTest {
protected:
    // Crafts the pieces (part, level; the top grade) and lets the equipment screen wear the best.
    void craftAndWear(const std::vector<int>& parts, int level) {
        for (int part : parts) send("item_craft " + std::to_string(part) + " " + std::to_string(level) + " 7");
        wearBest();
        const Json::Value items = send("items");
        int worn = 0;
        for (const Json::Value& i : items["items"]["inventory"]) worn += i["equipped"].asBool() ? 1 : 0;
        EXPECT_EQ(worn, static_cast<int>(parts.size())) << Json::FastWriter().write(items);
    }

    // The hero's tally of what reached it.
    Json::Value hitsTaken() {
        const Json::Value dump = send("dump-json");
        for (const Json::Value& u : dump["dump"]["sections"]["battle"]["units"])
            if (u["class"].asString() == "C_TEST_HERO") return u["hits_taken"];
        return Json::Value();
    }

    // Enters the stage and stands still until `blows` melee blows landed (or 40 s of game time went
    // by, or the hero fell), its HP read every 0.1 s; the tally then.
    Json::Value standIn(int type, int stage, int blows) {
        EXPECT_TRUE(send("stage_enter " + std::to_string(type) + " " + std::to_string(stage) + " 0")["ok"].asBool());
        EXPECT_TRUE(met("run_until scene TEST_SCENE 10"));
        std::vector<double> losses;
        double hp = send("stage")["stage"]["hero"].asDouble(), seconds = 0;
        Json::Value hits;
        for (int step = 1; step <= 400; ++step) {
            send("advance 0.1");
            const double now = send("stage")["stage"]["hero"].asDouble();
            if (now < hp) losses.push_back(hp - now);
            hp = now;
            seconds = step * 0.1;
            if (step % 20 == 0 && (hitsTaken()["melee"].asInt() >= blows || hp <= 0)) break;
        }
        hits = hitsTaken();
        if (testing_support::statFigures()) {
            std::sort(losses.begin(), losses.end());
            const size_t n = losses.size();
            std::printf("stage %d-%d, %.1f s: %zu losses (%.2f a second), %.2f .. %.2f HP, median %.2f; %s", type, stage,
                        seconds, n, n / seconds, n ? losses.front() : 0.0, n ? losses.back() : 0.0,
                        n ? losses[n / 2] : 0.0, Json::FastWriter().write(hits).c_str());
        }
        return hits;
    }
};

TEST_F(StatScalesEndToEnd, ALevel10SetInStage2Dash5LeavesNoBlowAtTheFloor) {
    ASSERT_TRUE(bootToHub());
    ASSERT_EQ(levelTo(10), 10);
    craftAndWear({0, 1, 2, 3, 4, 5, 6, 7}, 10);
    const Json::Value hits = standIn(2, 5, 10);
    EXPECT_GE(hits["melee"].asInt(), 5) << hits;
    EXPECT_EQ(hits["melee_at_floor"].asInt(), 0) << hits;
    EXPECT_EQ(quit(), 0);
}

TEST_F(StatScalesEndToEnd, Level25BootsInStage4Dash1StillLetMeleeBlowsLand) {
    ASSERT_TRUE(bootToHub());
    ASSERT_EQ(levelTo(25), 25);
    craftAndWear({4}, 25);
    const Json::Value hits = standIn(4, 1, 3);
    EXPECT_GE(hits["melee"].asInt(), 3) << hits;
    EXPECT_GT(hits["melee"].asInt() * 3, hits["melee"].asInt() + hits["melee_missed"].asInt())
        << "at least a third of the blows land: " << hits;
    EXPECT_EQ(quit(), 0);
}

}  // namespace
