// The roads out of a fight that once left the game holding what was gone, each from a hub save
// through the real executable and its local server (one raid boss, one world boss, three arena
// bots): a result box closed by the popup stack and then the fight ended; an arena popped by
// `scene pop` with its box closed or its fighters still running; a fight pushed and popped before
// it ever showed; the arena hub and the dump read afterwards. Every road comes home to a hub
// whose battle lists hold nothing of the fight, and
// a command that finds nothing to act on says why.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cmath>
#include <string>

#include "tests/scenes/RoadGame.h"
#include "tests/support/PlayRun.h"

namespace {

using scenes_test::RoadGame;

class FightExitsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(game.makeHubSave(error)) << error;
        ASSERT_TRUE(game.start()) << "the hub save plays into the hub";
    }
    void TearDown() override {
        if (!game.ended()) {
            EXPECT_EQ(game.quit(), 0) << game.commands();
        }
    }

    Json::Value send(const std::string& line) {
        const Json::Value r = game.send(line);
        EXPECT_FALSE(r.isNull()) << "no reply to " << line << "; the road:\n" << game.commands();
        return r;
    }
    bool met(const std::string& line) { return send(line)["met"].asBool(); }
    // One list of the dump's battle section; the dump must read whole (a freed node read into it
    // leaves it unparsable).
    Json::Value battleList(const char* list) {
        EXPECT_TRUE(RoadGame::ok(send("dump-json " + game.dumpFile())));
        const Json::Value d = game.dump();
        EXPECT_TRUE(d["sections"]["battle"].isObject()) << "the dump reads as JSON";
        const Json::Value& l = d["sections"]["battle"][list];
        EXPECT_TRUE(l.isArray()) << list;
        return l;
    }

    // Back at the hub: the stack holds the hub alone and the battle lists hold no unit, shot or
    // pickup (a dump of a freed unit read its node).
    void expectHomeWithEmptyLists() {
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10")) << game.commands();
        ASSERT_TRUE(RoadGame::ok(send("dump-json " + game.dumpFile())));
        const Json::Value d = game.dump();
        ASSERT_EQ(d["stack_layers"].size(), 1u) << d["stack_layers"];
        EXPECT_EQ(d["stack_layers"][0].asString(), "LOBBY_SCENE_01");
        const Json::Value& battle = d["sections"]["battle"];
        ASSERT_TRUE(battle.isObject()) << "the dump reads as JSON";
        for (const char* list : {"units", "projectiles", "pickups", "skills", "monster_skills"}) {
            EXPECT_TRUE(battle[list].isArray()) << list;
            for (const Json::Value& e : battle[list]) EXPECT_TRUE(e.isNull()) << list << ": " << e;
        }
        EXPECT_TRUE(send("fight state")["fight"].empty()) << "no fight runs";
    }

    RoadGame game;
};

TEST_F(FightExitsEndToEnd, TheWorldBossEndedAfterItsResultBoxWasClosedGoesHome) {
    EXPECT_TRUE(send("fight worldboss")["sent"].asBool());
    send("server wait 5");
    ASSERT_TRUE(met("run_until scene WORLDBOSS_SCENE 10"));
    send("fight hit touch 1e15");
    ASSERT_TRUE(met("run_until node WORLDBOSS_SCENE/result_popup 30")) << "the boss fell: its result box";
    send("key back");
    send("popup_close all");
    EXPECT_FALSE(send("fight state")["fight"]["result_popup"].asBool()) << "the fight forgot the closed box";
    const Json::Value end = send("fight end");
    EXPECT_TRUE(RoadGame::ok(end)) << end;
    EXPECT_EQ(end["left"].asString(), "WORLDBOSS_SCENE");
    expectHomeWithEmptyLists();
}

TEST_F(FightExitsEndToEnd, TheRankedArenaPoppedAfterItsWonBoxWasClosedLeavesNoFighterBehind) {
    send("server send pvp_opponent");
    send("server wait 10");
    send("server send pvp_start");
    send("server wait 10");
    ASSERT_TRUE(met("run_until scene PVP_SCENE 5"));
    ASSERT_TRUE(met("run_until node PVP_SCENE/PopupBattle/#3 240")) << "the arena ends in its result box";
    send("popup_close all");
    EXPECT_FALSE(send("arena")["arena"]["scene"]["result_open"].asBool()) << "the arena forgot the closed box";
    const Json::Value pop = send("scene pop");
    EXPECT_TRUE(RoadGame::ok(pop)) << pop;
    EXPECT_EQ(pop["left"].asString(), "own") << "the arena leaves by its own way home";
    expectHomeWithEmptyLists();
    // The arena hub asks the server for the next opponent; its answer and the dump after it
    // find no fighter of the arena that went.
    EXPECT_TRUE(RoadGame::ok(send("hub arena")));
    send("server wait 10");
    send("advance 1");
    expectHomeWithEmptyLists();
}

TEST_F(FightExitsEndToEnd, TheMirrorArenaLeftWhileItsFightersRunTakesThemAlong) {
    // Popped: the fighters leave the battle lists with their nodes.
    send("progress refill 1");
    send("server send pvp_mirror_start");
    send("server wait 10");
    ASSERT_TRUE(met("run_until scene MIRROR_SCENE 5"));
    send("advance 3");
    const Json::Value pop = send("scene pop");
    EXPECT_TRUE(RoadGame::ok(pop)) << pop;
    EXPECT_EQ(pop["left"].asString(), "own");
    send("advance 1");
    expectHomeWithEmptyLists();

    // Ended, after a few taps: the same, and a blow then finds no one to strike and says so.
    send("progress refill 1");
    send("server send pvp_mirror_start");
    send("server wait 10");
    ASSERT_TRUE(met("run_until scene MIRROR_SCENE 5"));
    send("advance 3");
    for (const char* tap : {"tap 240 135", "tap 100 100", "tap 400 200"}) send(tap);
    const Json::Value end = send("fight end");
    EXPECT_TRUE(RoadGame::ok(end)) << end;
    EXPECT_EQ(end["left"].asString(), "MIRROR_SCENE");
    const Json::Value again = send("fight end");
    EXPECT_FALSE(RoadGame::ok(again)) << "the arena is on its way out: " << again;
    EXPECT_FALSE(again["error"].asString().empty());
    send("advance 1");
    const Json::Value blow = send("fight hit melee 100");
    EXPECT_FALSE(RoadGame::ok(blow)) << blow;
    EXPECT_NE(blow["error"].asString().find("no live monster"), std::string::npos) << blow;
    expectHomeWithEmptyLists();
}

TEST_F(FightExitsEndToEnd, AFightPushedAndPoppedBeforeItShowedLeavesNothingListed) {
    // A picture over the hub that a bare pop takes off: the pop that follows the fight's push in
    // the same frame's requests then takes the fight, which never shows.
    ASSERT_TRUE(RoadGame::ok(send("scene push LOGO_SCENE")));
    ASSERT_TRUE(met("run_until scene LOGO_SCENE 5"));
    send("advance 1.5");
    ASSERT_TRUE(RoadGame::ok(send("scene push BOSS_WEEK_SCENE")));
    const Json::Value pop = send("scene pop");
    ASSERT_TRUE(RoadGame::ok(pop)) << pop;
    EXPECT_EQ(pop["left"].asString(), "pop");
    send("step 2");
    EXPECT_TRUE(met("run_until scene LOGO_SCENE 1")) << "the picture stayed on top";
    // The fight made its hero and pets when it was made: they went with it.
    for (const Json::Value& u : battleList("units")) EXPECT_TRUE(u.isNull()) << u;
    ASSERT_TRUE(RoadGame::ok(send("scene pop")));
    expectHomeWithEmptyLists();

    // A fight that does show afterwards starts on empty lists and goes home.
    ASSERT_TRUE(RoadGame::ok(send("scene push BOSS_WEEK_SCENE")));
    ASSERT_TRUE(met("run_until scene BOSS_WEEK_SCENE 5"));
    send("advance 2");
    EXPECT_TRUE(RoadGame::ok(send("fight end")));
    expectHomeWithEmptyLists();
}

TEST_F(FightExitsEndToEnd, TheHubsTownBattleAfterAFightOverItLaysItsDropsOnTheStreetAndCollectsThem) {
    // The hub's town battle, a story stage pushed over it and left: the stage took the store's
    // battle layers along, and the hub's refresh gives the town's back.
    ASSERT_TRUE(RoadGame::ok(send("town field")));
    send("advance 1");
    ASSERT_TRUE(RoadGame::ok(send("town battle 0 1")));
    send("advance 2");
    ASSERT_TRUE(RoadGame::ok(send("stage_enter 1 1 0")));
    ASSERT_TRUE(met("run_until scene TEST_SCENE 10"));
    ASSERT_TRUE(RoadGame::ok(send("fight end")));
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 10"));
    // On into the room, where a monster falls and drops its coin and boxes.
    send("down 1 90 50");
    send("move 1 130 50");
    bool felled = false;
    for (int i = 0; i < 20 && !felled; ++i) {
        send("advance 0.5");
        felled = RoadGame::ok(game.send("fight hit touch 1e15"));
    }
    send("up 1 130 50");
    ASSERT_TRUE(felled) << "a town monster came";
    const double gold = send("fight gains")["gains"]["in_game_gold"].asDouble();
    send("advance 0.5");
    // Each drop is made and drawn where it lies, on the street's front layer.
    const Json::Value pickups = battleList("pickups");
    const Json::Value tree = game.dump()["scene"];
    const Json::Value* street = testing_support::findNamed(tree, "front_layer");
    ASSERT_NE(street, nullptr);
    int coins = 0, boxes = 0;
    for (const Json::Value& p : pickups) {
        if (p.isNull()) continue;
        (p["class"].asString() == "C_GOODS_01" ? coins : boxes) += 1;
        bool drawn = false;
        for (const Json::Value& n : (*street)["children"])
            drawn |= n["visible"].asBool() && std::abs(n["position"][0].asFloat() - p["position"][0].asFloat()) < 0.01f &&
                     std::abs(n["position"][1].asFloat() - p["position"][1].asFloat()) < 0.01f;
        EXPECT_TRUE(drawn) << "drawn on the street: " << p;
    }
    EXPECT_GE(coins, 1) << pickups;
    EXPECT_GE(boxes, 1) << pickups;
    // The hero stands by: the drops come to it and are taken, the coins into the battle's gold.
    bool taken = false;
    for (int i = 0; i < 20 && !taken; ++i) {
        send("advance 0.5");
        taken = true;
        for (const Json::Value& p : battleList("pickups")) taken &= p.isNull();
    }
    EXPECT_TRUE(taken) << battleList("pickups");
    EXPECT_GT(send("fight gains")["gains"]["in_game_gold"].asDouble(), gold);
    EXPECT_TRUE(RoadGame::ok(send("town")));
}

}  // namespace
