// The ranked arena against the real local server: opponents from the seeded bots, the start and
// result pairing (a result needs an open fight and counts once) and the standing it leaves.
// Until the server routes the arena scripts these tests are skipped; the exact bodies are
// covered through the scripted transport.
#include <gtest/gtest.h>

#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

constexpr const char* kArenaKey = "arenakeyab";

class ArenaRequestsTest : public ClientFixture {
protected:
    std::string extraSettings() const override {
        return std::string("{\"arena_result_key\":\"") + kArenaKey + "\"}";
    }
    std::string seedFixture() const override {
        return R"({"bots": [{"name": "BotAlder", "level": 30, "power_max": 1000},
                            {"name": "BotBirch", "level": 32, "power_max": 1200}]})";
    }
    void SetUp() override {
        ClientFixture::SetUp();
        httplib::Client probe("127.0.0.1", port);
        auto r = probe.Post("/thornwick/pvp_battle_start.php", "", "application/x-www-form-urlencoded");
        if (!r || r->status == 404) GTEST_SKIP() << "the local server does not route the arena scripts yet";
        C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kArenaResultKeySetting, kArenaKey);
    }
    void standing() {
        client->onPostMyPvpRankingInfo(nullptr);
        ASSERT_TRUE(settle());
    }
};

TEST_F(ArenaRequestsTest, AResultCountsOnlyForAnOpenFightAndOnlyOnce) {
    signUp();
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(client->getNotices()->count("popup", 98), 1);
    Json::Value copy = client->getJsonPvpCopy();
    EXPECT_TRUE(C_SERVER_DATA_MANAGER::isUsablePlayerCopy(copy));
    EXPECT_NE(copy["user_name"].asString(), dm->getUserName());

    // A result with no fight started changes nothing.
    client->onPostPvpResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    standing();
    EXPECT_EQ(dm->getPvpWin(), 0);

    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("scene"), 1);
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
    EXPECT_EQ(dm->getPvpWin(), 2);
    EXPECT_EQ(dm->getPvpLose(), 1);
}

TEST_F(ArenaRequestsTest, AWrongKeyOrAForeignIdentityWinsNothing) {
    signUp();
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    C_SETTINGS::init()->set(C_SERVER_DATA_MANAGER::kArenaResultKeySetting, "wrongkeyab");
    client->onPostPvpResultUpdate(nullptr);
    ASSERT_TRUE(settle());
    standing();
    EXPECT_EQ(dm->getPvpWin(), 0);
    std::string uuid = dm->getUUID();
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    client->getNotices()->clearNotices();
    client->onPostPvpStart(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("scene"), 0);
    EXPECT_EQ(client->getNotices()->count("text_box"), 1);
}

}  // namespace
}  // namespace net_client_test
