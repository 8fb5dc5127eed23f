// The joystick raid through the command channel of the real executable and the local servers:
// a new player boots to the hub, levels up and enters raid stage 1; breaking the sealing stone
// wakes the Ruvir with its two crystals and a minion group follows; the cleared raid records the
// stage and opens its result, whose home leads back to the hub. A second raid is lost: the first
// fall offers the free revive, the second ends in the defeat popup, whose retry starts afresh
// without taking energy. The pause button's box is the raid's own; the second raid files its
// clear under the selected map, and its boss stage ends with the stage boss after the entrance
// that offers the parry.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "tests/support/KeptShots.h"
#include "tests/support/PlayRun.h"
#include "tests/support/PlayedGameTest.h"

namespace {

class ActionRaidEndToEnd : public testing_support::PlayedGameTest {
protected:
    Json::Value stage() { return send("stage")["stage"]; }
    Json::Value units() { return send("dump-json")["dump"]["sections"]["battle"]["units"]; }
    int count(const std::string& className) {
        int n = 0;
        for (const Json::Value& u : units())
            if (u["class"].asString() == className && u["hp"].asDouble() > 0) ++n;
        return n;
    }
    bool met(const std::string& line) { return send(line, true)["met"].asBool(); }
    // A fallen stone or crystal leaves a battle card: its choice holds the battle until a card
    // is taken (the middle one).
    void takeOfferedCard() {
        send("advance 0.5");
        if (stage()["card_choice"].asInt() == 0) return;
        send("tap 240 135");
        send("advance 1");
    }
    // The stone's death plays out before its Dead step releases the Ruvir.
    bool breakStone() {
        for (int n = 0; n < 2 && count("C_OBJECT_RUVIR_STONE") > 0; ++n) send("fight hit touch 1e15 @" + std::to_string(n), true);
        takeOfferedCard();
        for (int i = 0; i < 20; ++i) {
            if (stage()["boss_awake"].asBool()) return true;
            send("advance 0.5");
        }
        return false;
    }
    // Strikes every live monster until none is left (minion groups keep coming meanwhile).
    bool clearField(int rounds) {
        for (int i = 0; i < rounds; ++i) {
            if (stage()["enemies"].empty()) return true;
            for (int n = 0; n < 4; ++n) send("fight hit touch 1e15 @" + std::to_string(n), true);
            takeOfferedCard();
        }
        return stage()["enemies"].empty();
    }
    int energy() { return static_cast<int>(send("save_file power_roll")["values"]["power_roll"].asDouble()); }

    // The second raid's stage STAGE of map 0 by the hands: the stick towards the nearest monster
    // (or on to the right), a strike from the harness on every monster, each offered card taken,
    // until the clear result opens.
    struct TwinWalk {
        bool won = false, shot = false, parry = false;
        std::vector<double> bars;
    };
    TwinWalk walkTwin(int stageNum) {
        TwinWalk w;
        if (!send("scene push RAID_SCENE_01 " + std::to_string(stageNum))["ok"].asBool()) return w;
        if (!met("run_until scene RAID_SCENE_01 5")) return w;
        send("advance 3");
        const float stickX = 90, stickY = 50;
        send("down 1 90 50");
        float pushed = 0;
        for (int i = 0; i < 600 && !w.won; ++i) {
            const Json::Value s = stage();
            if (w.bars.empty() || w.bars.back() != s["bar"].asDouble()) w.bars.push_back(s["bar"].asDouble());
            if (!w.shot && s["room"].asInt() == 2 && stageNum == 12)
                w.shot = send("screenshot " + dir.file("raid_room_2.png"))["ok"].asBool();
            if (!w.parry && s["room"].asInt() == 4)
                w.parry = met("run_until node RAID_SCENE_01/joystick_layer/parry_effect 0.01");
            std::string take = testing_support::takeOfferedCard(s);
            if (!take.empty()) {
                // The stage's path, under this scene.
                const std::string stageName = "TEST_SCENE/";
                if (const auto at = take.find(stageName); at != std::string::npos)
                    take.replace(at, stageName.size(), "RAID_SCENE_01/");
                send(take);
                send("advance 0.25");
                continue;
            }
            for (int n = 0; n < static_cast<int>(s["enemies"].size()) && n < 4; ++n)
                send("fight hit touch 1e15 @" + std::to_string(n), true);
            const testing_support::HandMove hand = testing_support::handMove(s);
            if (hand.push != pushed) {
                send("move 1 " + std::to_string(stickX + hand.push) + " " + std::to_string(stickY));
                pushed = hand.push;
            }
            send("advance 0.25");
            if (i % 8 == 0) w.won = met("run_until node RAID_SCENE_01/PopupClearResult 0.01");
        }
        send("up 1 " + std::to_string(stickX + pushed) + " " + std::to_string(stickY));
        if (!w.won) w.won = met("run_until node RAID_SCENE_01/PopupClearResult 10");
        return w;
    }
};

TEST_F(ActionRaidEndToEnd, TheStoneWakesTheRuvirAndTheWonRaidRecordsItsStage) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    ASSERT_TRUE(send("fight action_raid 1")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene RAID_SCENE_TEST 5"));
    send("advance 3");
    Json::Value s = stage();
    EXPECT_EQ(s["wave"].asInt(), 0);
    EXPECT_FALSE(s["boss_awake"].asBool());
    EXPECT_EQ(count("C_OBJECT_RUVIR_STONE"), 1);
    EXPECT_EQ(count("C_MON_RAID_RUVIR"), 1);

    // The pause button's box is the raid's message box of three plain buttons; the third goes on.
    ASSERT_TRUE(send("tap_node RAID_SCENE_TEST/ui_layer/pause_button")["ok"].asBool());
    ASSERT_TRUE(met("run_until node RAID_SCENE_TEST/pause_popup 2"));
    {
        const Json::Value dump = send("dump-json");
        const Json::Value* box = testing_support::findNamed(dump["dump"]["scene"], "pause_popup");
        ASSERT_NE(box, nullptr);
        int plain = 0;
        for (const Json::Value& c : (*box)["children"])
            if (c["extra"]["image"].asString() == "00_box01.png") ++plain;
        EXPECT_EQ(plain, 3);
    }
    ASSERT_TRUE(send("tap_node RAID_SCENE_TEST/pause_popup/#2")["ok"].asBool());
    send("advance 1.6");
    EXPECT_FALSE(met("run_until node RAID_SCENE_TEST/pause_popup 0.2")) << "continued";

    // The stone falls: the Ruvir wakes between its two crystals.
    ASSERT_TRUE(breakStone());
    s = stage();
    EXPECT_TRUE(s["boss_awake"].asBool());
    EXPECT_EQ(s["wave"].asInt(), 1);
    EXPECT_EQ(count("C_OBJECT_RUVIR_CRISTAL"), 2);
    EXPECT_TRUE(send("screenshot " + dir.file("raid_crystals.png"))["ok"].asBool());
    send("advance 3.5");
    EXPECT_GT(static_cast<int>(stage()["enemies"].size()), 3) << "a minion group 3 s after waking: "
                                                              << Json::FastWriter().write(stage());

    ASSERT_TRUE(clearField(80)) << Json::FastWriter().write(stage());
    ASSERT_TRUE(met("run_until node RAID_SCENE_TEST/PopupClearResult 10"));
    // The records go to the selected stage type's first stage.
    const std::string type = eng::stringFormat("stage_%02d_clear_", stage()["stage_type"].asInt());
    const Json::Value saved = send("save_file " + type + "time_000 " + type + "star_000 " + type + "combo_000")["values"];
    EXPECT_GE(saved[type + "star_000"].asInt(), 1);
    EXPECT_GT(saved[type + "time_000"].asInt(), 0);
    EXPECT_GE(saved[type + "combo_000"].asInt(), 0);

    ASSERT_TRUE(send("tap_node RAID_SCENE_TEST/PopupClearResult/victory_box/result_home")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
    EXPECT_EQ(send("dump-json")["dump"]["stack_layers"].size(), 1u);
    testing_support::keepShots(dir, {"raid_crystals.png"});
}

TEST_F(ActionRaidEndToEnd, TheFirstFallIsRevivedForFreeTheSecondEndsInTheDefeat) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("fight action_raid 10")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene RAID_SCENE_TEST 5"));
    send("advance 3");
    ASSERT_TRUE(breakStone());
    const int before = energy();
    // A new hero against the last stage's level falls to the Ruvir and its minions.
    ASSERT_TRUE(met("run_until node RAID_SCENE_TEST/PopupYouDie 600"));
    EXPECT_TRUE(stage()["revived"].asBool());
    ASSERT_TRUE(send("tap_node RAID_SCENE_TEST/PopupYouDie/revive_button")["ok"].asBool());
    send("advance 0.5");
    EXPECT_GT(stage()["hero"].asDouble(), 0) << "back on its feet";
    ASSERT_TRUE(met("run_until node RAID_SCENE_TEST/PopupDefeat 600"));
    EXPECT_FALSE(met("run_until node RAID_SCENE_TEST/PopupYouDie 0.2")) << "one revive a run";
    ASSERT_TRUE(send("tap_node RAID_SCENE_TEST/PopupDefeat/defeat_retry")["ok"].asBool());
    send("advance 1.5");
    const Json::Value s = stage();
    EXPECT_EQ(s["wave"].asInt(), 0) << "a fresh raid";
    EXPECT_FALSE(s["revived"].asBool());
    EXPECT_EQ(energy(), before) << "a retry takes no energy";
}

TEST_F(ActionRaidEndToEnd, TheSecondRaidsRoomsOpenOneByOneToTheLastMonster) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    EXPECT_FALSE(send("scene push RAID_SCENE_01 61", true)["ok"].asBool()) << "map 0 has 60 stages";
    const TwinWalk walk = walkTwin(12);
    EXPECT_TRUE(walk.won) << Json::FastWriter().write(stage());
    EXPECT_EQ(walk.bars, (std::vector<double>{13, 42, 70.5, 100}));
    EXPECT_TRUE(walk.shot);
    testing_support::keepShots(dir, {"raid_room_2.png"});
    // The clear is filed under the selected map (0), stage 12.
    const Json::Value saved =
        send("save_file stage_00_clear_time_011 stage_00_clear_star_011 stage_00_clear_combo_011")["values"];
    EXPECT_GT(saved["stage_00_clear_time_011"].asInt(), 0) << Json::FastWriter().write(saved);
    EXPECT_GE(saved["stage_00_clear_star_011"].asInt(), 1);
}

TEST_F(ActionRaidEndToEnd, TheSecondRaidsBossStageEndsWithItsBossAndOffersTheParry) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("progress exp 0 3000")["ok"].asBool());
    const TwinWalk walk = walkTwin(10);
    EXPECT_TRUE(walk.won) << Json::FastWriter().write(stage());
    // The bar's percentages are single precision.
    const std::vector<double> bars = {11.5, 38, 65.3, 100};
    ASSERT_EQ(walk.bars.size(), bars.size());
    for (size_t i = 0; i < bars.size(); ++i) EXPECT_NEAR(walk.bars[i], bars[i], 1e-4) << i;
    EXPECT_TRUE(walk.parry) << "the parry prompt 4 s into the boss's entrance";
}

}  // namespace
