// Fights asked for from the hub whose replies come once no hub is up any more (the player went
// back to the title meanwhile): against the real local server, every search and start is answered,
// and none opens anything over what runs or spends what the fight would have cost; the ticket and
// the diamonds a screen paid on the way come back.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

class LateFightReplies : public ClientFixture {
protected:
    std::string seedFixture() const override {
        // Two bots: the search after the first opponent draws the other one.
        return R"({"bots": [{"name": "BotAlder", "level": 30, "power_max": 1000},
                            {"name": "BotBirch", "level": 32, "power_max": 1200}],
                   "bosses": {"raid": [{"raid_type": 1, "mon_id": 501, "raid_mon_type": 1, "hp_max": 1000}],
                              "worldboss": [{"mon_id": 901, "mon_type": 1, "hp_max": 5000}]}})";
    }
};

TEST_F(LateFightReplies, AReplyThatFindsNoHubOpensNothingAndSpendsNothing) {
    signUp();
    // Past every mode's level, as the server knows it.
    dm->addLevel(dm->getCharacterType(), 29, true);
    client->onPostUserDataUpdate(nullptr);
    ASSERT_TRUE(settle());
    // The hub's layer, registered as the hubs register theirs.
    eng::Scene* scene = runScene();
    eng::Layer* hub = eng::Layer::create();
    scene->addChild(hub);
    dm->setMainSceneLayer(hub);
    // The opponent the ranked start fights, found while the hub is up.
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(client->getNotices()->count("popup", 98), 1);
    dm->setRaidNum(0);
    dm->resetRaidCount(0);
    dm->resetWorldBossCount();

    // What the arena screens pay before they ask: a ticket for the start, diamonds for another
    // opponent.
    dm->addDia(500, false);
    const double dia = dm->getDia();
    const int tickets = dm->getPvpEnterCount();
    dm->setPvpEnterCount(-1);
    client->holdPvpStartTicket();
    dm->minDia(100, true);
    client->holdPvpOpponentDiamonds(100);
    const int raids = dm->getRaidCount(0), worldBosses = dm->getWorldBossCount();
    const int endless = dm->getCompetitionCount(0), mirrors = dm->getCompetitionCount(1);
    client->getNotices()->clearNotices();
    client->onPostPvpStart(nullptr);
    client->onPostPvpUserInfo(nullptr);
    client->onPostPvpMirrorStart(nullptr);
    client->onPostPvpInfinityUserInfo(nullptr);
    client->onPostRaidStart(nullptr);
    client->onPostWorldBossStart(nullptr);
    // The hub goes before any reply is in.
    dm->setMainSceneLayer(nullptr);
    hub->removeFromParent();
    ASSERT_TRUE(settle());

    for (const char* tag : {"onPostPvpStart", "onPostPvpUserInfo", "onPostPvpMirrorStart", "onPostPvpInfinityUserInfo",
                            "onPostRaidStart", "onPostWorldBossStart"})
        EXPECT_TRUE(eng::LogCapture::instance().contains(std::string(tag) + " completed")) << tag << " was answered";
    for (const char* name : {"PVP_SCENE", "PopupCompetition", "MIRROR_SCENE", "PVP_INFINITY_SCENE", "RAID_SCENE",
                             "WORLDBOSS_SCENE"})
        EXPECT_TRUE(eng::LogCapture::instance().contains(std::string(name) +
                                                         " dropped: its reply came where it cannot open (the hub is not up)"))
            << name;
    EXPECT_EQ(client->getNotices()->count("scene"), 0);
    EXPECT_EQ(client->getNotices()->count("popup", 98), 0);
    EXPECT_FALSE(eng::LogCapture::instance().contains("onPostPvpInfinityStart completed"))
        << "the endless opponent chains no start";
    EXPECT_EQ(dm->getPvpEnterCount(), tickets) << "the ticket came back";
    EXPECT_DOUBLE_EQ(dm->getDia(), dia) << "the diamonds came back";
    EXPECT_EQ(dm->getRaidCount(0), raids);
    EXPECT_EQ(dm->getWorldBossCount(), worldBosses);
    EXPECT_EQ(dm->getCompetitionCount(0), endless);
    EXPECT_EQ(dm->getCompetitionCount(1), mirrors);
}

}  // namespace
}  // namespace net_client_test
