// The arenas against the real local server: opponents from the seeded bots, the start and
// result pairing (a result needs an open fight and counts once), the standings and boards.
#include <gtest/gtest.h>

#include "core/C_XML_MGR.h"
#include "items/C_ITEM_MGR.h"
#include "tests/net/ClientFixture.h"
#include "tests/support/PlayRun.h"

namespace net_client_test {
namespace {

// Goes both into the server's settings and into the client's, which have to agree for a result to
// be accepted.
constexpr const char* kArenaKey = "arenakeyab";

class ArenaRequestsTest : public ClientFixture {
protected:
    // The base fixture strips the outer braces and joins the members to its own, so this must stay
    // one JSON object; the fight settings are appended as bare members after the comma.
    std::string extraSettings() const override {
        // The wins follow their starts at once: the server takes them however short the fight.
        return std::string("{\"arena_result_key\":\"") + kArenaKey + "\"," + testing_support::headlessFightSettings() + "}";
    }
    // The server starts on an empty data directory, so these bots are the opponents it can offer a
    // player who has just signed up.
    std::string seedFixture() const override {
        return R"({"bots": [{"name": "BotAlder", "level": 30, "power_max": 1000},
                            {"name": "BotBirch", "level": 32, "power_max": 1200}]})";
    }
    // The base SetUp() clears all setting overrides, so the key can be set only after it; set
    // earlier, it would be lost.
    void SetUp() override {
        ClientFixture::SetUp();
        C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kArenaResultKeySetting, kArenaKey);
    }
    // Fetches the player's record from the server, so that the win and loss counts checked
    // afterwards are the server's own. A failed ASSERT in here leaves only this helper, not the
    // calling test.
    void standing() {
        client->onPostMyPvpRankingInfo(nullptr);
        ASSERT_TRUE(settle());
    }
};

TEST_F(ArenaRequestsTest, AResultCountsOnlyForAnOpenFightAndOnlyOnce) {
    signUp();
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    // The arrival of an opponent shows as popup 98, and the test stops here without it because the
    // copy read next would be missing.
    ASSERT_EQ(client->getNotices()->count("popup", 98), 1);
    Json::Value copy = client->getJsonPvpCopy();
    EXPECT_TRUE(C_SERVER_DATA_MANAGER::isUsablePlayerCopy(copy));
    EXPECT_NE(copy["user_name"].asString(), dm->getUserName());

    // A result with no fight started changes nothing.
    client->onPostPvpResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    standing();
    // The store's count is read after a fresh standing, so zero means the server itself refused
    // the result.
    EXPECT_EQ(dm->getPvpWin(), 0);

    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("scene"), 1);
    // Two results are sent for the one open fight: the first closes it, and the second finds none
    // open, so the wins go to 1 and not 2.
    client->onPostPvpResultUpdate(nullptr);
    client->onPostPvpResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    standing();
    EXPECT_EQ(dm->getPvpWin(), 1);
    EXPECT_EQ(dm->getPvpLose(), 0);

    // A fight that is never reported is lost at the next start.
    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    client->onPostPvpResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    standing();
    // Of the two starts above, the first was dropped and became the loss, and the second was
    // closed by the result: 1 + 1 wins and 1 loss.
    EXPECT_EQ(dm->getPvpWin(), 2);
    EXPECT_EQ(dm->getPvpLose(), 1);
}

TEST_F(ArenaRequestsTest, AWrongKeyOrAForeignIdentityWinsNothing) {
    signUp();
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    // The key is spoiled only after the fight has been opened, so the missing win is due to the
    // key and not to a missing start.
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kArenaResultKeySetting, "wrongkeyab");
    client->onPostPvpResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    standing();
    EXPECT_EQ(dm->getPvpWin(), 0);
    std::string uuid = dm->getUUID();
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    // The start made earlier in this test has already left a scene notice; without clearing, the
    // count below would be 1 even though this start is refused.
    client->getNotices()->clearNotices();
    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("scene"), 0);
    EXPECT_EQ(client->getNotices()->count("text_box"), 1);
}

TEST_F(ArenaRequestsTest, EndlessAndMirrorFightsKeepTheirOwnStandingsAndBoards) {
    signUp();
    for (int k = 0; k < 2; ++k) dm->resetCompetitionCount(k);
    // The counts are read instead of assumed, so the test holds whatever number a reset gives.
    int endless = dm->getCompetitionCount(0), mirror = dm->getCompetitionCount(1);
    // The endless opponent's reply starts the fight at once.
    client->onPostPvpInfinityUserInfo(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(C_SERVER_DATA_MANAGER::isUsablePlayerCopy(client->getJsonPvpInfinityCopy()));
    EXPECT_EQ(client->getNotices()->count("scene"), 1);
    // One entry is spent per fight and the count stops at zero: 5 would become 4, while 0 stays 0.
    EXPECT_EQ(dm->getCompetitionCount(0), std::max(0, endless - 1));
    client->onPostPvpInfinityResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    client->onPostMyPvpInfinityRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpInfinityWin(), 1);

    client->onPostPvpMirrorStart(nullptr);
    ASSERT_TRUE(settle());
    // The notices have not been cleared since the endless fight, so its scene and this one make
    // two.
    EXPECT_EQ(client->getNotices()->count("scene"), 2);
    EXPECT_EQ(dm->getCompetitionCount(1), std::max(0, mirror - 1));
    client->onPostPvpMirrorResultUpdate(nullptr);
    client->onPostPvpMirrorResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    client->onPostMyPvpMirrorRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    // The mirror win must appear in its own record alone: the endless one stays at 1 and the plain
    // arena, never fought here, at 0.
    EXPECT_EQ(dm->getPvpMirrorWin(), 1);
    EXPECT_EQ(dm->getPvpInfinityWin(), 1);
    EXPECT_EQ(dm->getPvpWin(), 0);

    client->onPostRankListPvpInfinity(nullptr);
    client->onPostRankListPvpMirror(nullptr);
    ASSERT_TRUE(settle());
    // Looks the player up by name in a board and gives the wins of the first matching row. It
    // gives -1 when there is none, so that being absent differs from being listed with no wins.
    auto holds = [&](const Json::Value& board, const char* member) {
        for (const auto& row : board[member])
            if (row["user_name"].asString() == dm->getUserName()) return row["win"].asInt();
        return -1;
    };
    EXPECT_EQ(holds(client->getJsonRankListPvpInfinityCopy(), "pvp_infinity_rank"), 1);
    EXPECT_EQ(holds(client->getJsonRankListPvpMirrorCopy(), "pvp_mirror_rank"), 1);
}

// An opponent reply that does not parse says so, empties the slot and drops the opponent's gear;
// a usable one keeps it.
TEST_F(ArenaRequestsTest, AnUnusableOpponentLeavesNoGearBehind) {
    C_XML_MGR::init()->loadXmlDataAll();
    C_ITEM_MGR* items = C_ITEM_MGR::init();
    std::string reply;
    // The answer captures `reply` by reference and reads it at each request, so the loop changes
    // the response by assigning the string, which it does only while no request is pending.
    recordTransfers([&](const eng::HttpTransfer&) { return eng::FakeTransport::reply(200, reply); });
    struct Case {
        const char* what;
        std::function<void()> send;
        std::string reply;
        bool usable;
    };
    const std::vector<Case> cases = {
        {"new opponent, cut off", [&] { client->onPostPvpUserInfo(nullptr); }, "{\"user_name\": \"Bo", false},
        {"first opponent, not JSON", [&] { client->onPostPvpUserInfoInit(nullptr); }, "maintenance", false},
        {"new opponent, usable", [&] { client->onPostPvpUserInfo(nullptr); }, "{\"user_name\": \"Bot\"}", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case begins with an empty opponent slot, so a copy found afterwards can only come
        // from its own reply.
        client->removePvpUserInfoJsonFile();
        items->removePvpItemAll();
        // One piece of gear is planted before the request; without it, the empty list expected
        // after a bad reply would prove nothing.
        ASSERT_NE(items->createPvpItem(ITEM::WEAPON, 30, 4, 3, 10, 20, 30, 40, 50, 60), nullptr);
        client->getNotices()->clearNotices();
        reply = c.reply;
        c.send();
        ASSERT_TRUE(settle());
        EXPECT_EQ(popups(98), c.usable ? 1 : 0);
        EXPECT_EQ(client->getNotices()->count("text_box"), c.usable ? 0 : 1);
        EXPECT_EQ(client->getJsonPvpCopy().isNull(), !c.usable);
        // The plain reply carries no gear, so the 1 left in the usable case is the planted piece,
        // kept.
        EXPECT_EQ(items->getPvpItemArrary().size(), c.usable ? 1u : 0u);
    }
    items->removePvpItemAll();
    // ClientFixture's own teardown does not release the item manager, so the test that set it up
    // does so here.
    C_ITEM_MGR::release();
}

}  // namespace
}  // namespace net_client_test
