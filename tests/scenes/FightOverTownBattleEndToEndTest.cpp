// Fights pushed over the hub's running town battle through the command channel of the real
// executable and the local servers: the kingdom pushed over it starts its waves (none of the
// town's monsters hold them up) and, left, hands the town battle back; the walkable town pushed
// over it then and left hands the hub's battle its hero, residents and street back whole.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "tests/support/PlayedGameTest.h"

namespace {

class FightOverTownBattleEndToEnd : public testing_support::PlayedGameTest {
protected:
    Json::Value town() { return send("town")["town"]; }
    // Back in the hub 2 s after `scene pop`, its town battle running with its warrior standing.
    void expectTheTownBattleWhole(const Json::Value& before) {
        ASSERT_TRUE(send("scene pop")["ok"].asBool());
        ASSERT_TRUE(met("run_until scene LOBBY_SCENE_01 5"));
        send("advance 2");
        const Json::Value t = town();
        EXPECT_EQ(t["scene"].asString(), "LOBBY_SCENE_01");
        EXPECT_TRUE(t["battle"].asBool());
        EXPECT_EQ(t["hero_type"].asInt(), 8) << "the hub's battle keeps its hero";
        EXPECT_GT(t["hero_hp"].asDouble(), 0);
        for (const char* count : {"lobby_heroes", "npcs", "animals"}) EXPECT_EQ(t[count], before[count]) << count;
    }
};

TEST_F(FightOverTownBattleEndToEnd, TheKingdomAndTheTownOverItLeaveTheHubsBattleWhole) {
    ASSERT_TRUE(bootToHub());
    ASSERT_TRUE(send("town field")["ok"].asBool());
    ASSERT_TRUE(send("server settle 60")["settled"].asBool());
    send("advance 3");
    ASSERT_TRUE(send("town battle 0 1")["ok"].asBool());
    send("advance 2");
    const Json::Value before = town();
    ASSERT_EQ(before["hero_type"].asInt(), 8);
    ASSERT_GT(before["hero_hp"].asDouble(), 0);

    ASSERT_TRUE(send("scene push KINGDOM_SCENE 440")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene KINGDOM_SCENE 5"));
    // Its first wave comes a second after the fade, well before it is won or lost.
    send("advance 5");
    const Json::Value fight = send("fight state")["fight"];
    EXPECT_NE(fight["phase"].asString(), "starting") << "the kingdom's waves wait on no town monster";
    EXPECT_GT(fight["wave"].asInt(), 0);
    expectTheTownBattleWhole(before);
    if (HasFatalFailure()) return;

    ASSERT_TRUE(send("scene push LOBBY_SCENE")["ok"].asBool());
    ASSERT_TRUE(met("run_until scene LOBBY_SCENE 5"));
    send("advance 2");
    expectTheTownBattleWhole(before);
}

}  // namespace
