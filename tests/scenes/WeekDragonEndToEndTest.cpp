// The day dungeon's Rock Dragon through the command channel of the real executable and the local
// servers the start script runs: from a new player's hub at level 40 into dungeon 0 at difficulty
// 1, the dragon stands at (830, 90) with ten times its level's HP under the titled boss bar, fires
// its volley, drops the shells that hatch its minions on the ground, and one blow kills it with
// every minion in slow motion, raining its coins and drops, until the clear popup and the saved
// clear time.
#include <gtest/gtest.h>
#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/support/CommandSession.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

using testing_support::CommandSession;

class WeekDragonEndToEnd : public testing_support::PlayedGameTest {
protected:
    double cell(const std::string& table, int row, int column) {
        return std::stod(send("table " + table + " " + std::to_string(row) + " " + std::to_string(column))["text"]
                             .asString());
    }
    static std::vector<Json::Value> unitsOf(const Json::Value& t, const std::string& cls) {
        std::vector<Json::Value> out;
        for (const Json::Value& u : t["sections"]["battle"]["units"])
            if (u["class"].asString() == cls) out.push_back(u);
        return out;
    }
};

TEST_F(WeekDragonEndToEnd, TheDayDungeonsDragonHatchesMinionsAndDiesIntoTheClear) {
    ASSERT_TRUE(bootToHub());
    // Level 40 (the experience at the end of level 39): a hero left standing still lives through the
    // dragon's blows while its volley, its shells and their minions are watched for.
    send("progress exp 0 " + std::to_string(static_cast<long long>(cell("level", 39, 3))));
    const Json::Value saved = send("save_file week_dungeon_clear_time_00_01")["values"];

    send("dungeon_enter 0 1");
    ASSERT_TRUE(send("run_until scene DAY_DUNGEON_SCENE 5")["met"].asBool());
    send("advance 4");
    const Json::Value gains = send("fight gains")["gains"];
    EXPECT_GE(gains["level"].asInt(), 40) << CommandSession::text(gains);
    Json::Value t = dumpTree();
    // Whatever stands beside the dragon goes first.
    for (int guard = 0; guard < 10; ++guard) {
        int index = 0, other = -1;
        for (const Json::Value& u : t["sections"]["battle"]["units"]) {
            if (u["type"].asInt() < 10 || u["die"].asBool() || u["dead"].asBool()) continue;
            if (u["class"].asString() != "C_MON_WEEK_DRAGON") {
                other = index;
                break;
            }
            ++index;
        }
        if (other < 0) break;
        send("fight hit touch 1e15 @" + std::to_string(other));
        send("advance 1");
        t = dumpTree();
    }
    std::vector<Json::Value> dragon = unitsOf(t, "C_MON_WEEK_DRAGON");
    ASSERT_EQ(dragon.size(), 1u);
    EXPECT_DOUBLE_EQ(dragon[0]["position"][0].asDouble(), 830);
    EXPECT_DOUBLE_EQ(dragon[0]["position"][1].asDouble(), 90);
    const std::string table = "thorn_wick_stage_weekdungeon_01";
    const int level = static_cast<int>(cell(table, 1, 15));
    EXPECT_DOUBLE_EQ(dragon[0]["max_hp"].asDouble(), 10 * cell("monster_stat", level, 11));
    const std::vector<std::string> texts = testing_support::labelTexts(t["scene"]);
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Week Boss : Rock Dragon"), texts.end());
    send("screenshot " + dir.file("dragon.png"));
    EXPECT_TRUE(std::ifstream(dir.file("dragon.png")).good());

    // Its volley of kind 401 and a rock drop's shells of kind 410, each hatching a minion on the
    // ground line about a second after it lands.
    bool volley = false, shells = false;
    size_t minions = 0;
    std::string seen;
    for (int i = 0; i < 240 && !(volley && shells && minions > 0); ++i) {
        send("advance 0.5");
        t = dumpTree();
        for (const Json::Value& b : t["sections"]["battle"]["projectiles"]) {
            if (b.isNull()) continue;
            volley = volley || b["type"].asInt() == 401;
            shells = shells || b["type"].asInt() == 410;
            if (seen.size() < 200) seen += " " + b["type"].asString();
        }
        minions = 0;
        for (const Json::Value& m : unitsOf(t, "C_MON_WEEK_DRAGON_MINI"))
            if (!m["die"].asBool()) {
                ++minions;
                EXPECT_NEAR(m["position"][1].asDouble(), 90, 0.5) << "on the ground line";
            }
        ASSERT_TRUE(t["sections"]["stage"]["hero"].isNumeric() && t["sections"]["stage"]["hero"].asDouble() > 0)
            << "the hero stands through the dragon's attacks";
    }
    EXPECT_TRUE(volley) << seen;
    EXPECT_TRUE(shells) << seen;
    ASSERT_GT(minions, 0u);

    // One blow on the dragon: it and every minion fall, its rewards drop, the battle slows.
    int index = 0;
    for (const Json::Value& u : t["sections"]["battle"]["units"]) {
        if (u["class"].asString() == "C_MON_WEEK_DRAGON") break;
        if (u["type"].asInt() >= 10 && !u["die"].asBool() && !u["dead"].asBool()) ++index;
    }
    EXPECT_EQ(send("fight hit touch 1e15 @" + std::to_string(index))["class"].asString(), "C_MON_WEEK_DRAGON");
    t = dumpTree();
    dragon = unitsOf(t, "C_MON_WEEK_DRAGON");
    ASSERT_EQ(dragon.size(), 1u);
    EXPECT_EQ(dragon[0]["state"].asString(), "Die");
    for (const Json::Value& m : unitsOf(t, "C_MON_WEEK_DRAGON_MINI")) EXPECT_TRUE(m["die"].asBool());
    const int each = static_cast<int>(cell(table, 1, 41) / 50);
    int coins = 0, boxes = 0, materials = 0, stones = 0;
    for (const Json::Value& p : t["sections"]["battle"]["pickups"]) {
        const std::string cls = p["class"].asString();
        if (cls == "C_GOODS_01" && p["value"].asInt() == each) ++coins;
        if (cls == "C_GOODS_02") ++boxes;
        if (cls == "C_GOODS_03") ++materials;
        if (cls == "C_GOODS_07") ++stones;
    }
    EXPECT_EQ(coins, 50);
    EXPECT_EQ(boxes, 1) << "a new player's bag has room";
    EXPECT_EQ(materials, 1);
    EXPECT_GE(stones, 1);
    const Json::Value battle = t["sections"]["battle"];
    EXPECT_NEAR(battle["time_scale"].asDouble(), 0.4 * battle["normal_speed"].asDouble(), 1e-6) << "slow motion";

    // The clear popup and the saved clear time.
    bool cleared = false;
    for (int i = 0; i < 30 && !cleared; ++i) {
        send("advance 1");
        Json::Value now;
        now["dump"] = dumpTree();
        cleared = testing_support::popupOnStack(now, 147, "PopupClearWeekDungeon");
    }
    EXPECT_TRUE(cleared);
    t = dumpTree();
    EXPECT_NEAR(t["sections"]["battle"]["time_scale"].asDouble(), t["sections"]["battle"]["normal_speed"].asDouble(),
                1e-6)
        << "the normal speed after its Dead step";
    const Json::Value after = send("save_file week_dungeon_clear_time_00_01")["values"];
    EXPECT_TRUE(after["week_dungeon_clear_time_00_01"].isNumeric());
    EXPECT_GT(after["week_dungeon_clear_time_00_01"].asInt(), 0) << CommandSession::text(saved);
    EXPECT_EQ(quit(), 0);
}

}  // namespace
