// Exact scripts and bodies of the content requests (rankings, mail, arenas, raids, coupons),
// recorded through the scripted transport.
#include <gtest/gtest.h>

#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "net/C_FORM_BODY.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

class ContentRequestBodyTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        eng::HttpClient::destroyInstance();
        fake = std::make_shared<eng::FakeTransport>();
        fake->addReply("", 200, "ok");
        eng::HttpClient::setDefaultTransport(fake);
        eng::HttpRequestLog::instance().clear();
        dm->setUserNumber(1234);
        dm->setUUID("00112233445566778899aabbccddeeff");
        dm->setBackupId("BackupId12345678");
    }
    const eng::HttpLogEntry& last() { return eng::HttpRequestLog::instance().entries().back(); }
    std::shared_ptr<eng::FakeTransport> fake;

    struct Case {
        const char* what;
        std::function<void()> send;
        const char* script;
        std::string body;
    };
    void check(const std::vector<Case>& cases) {
        for (const auto& c : cases) {
            size_t before = eng::HttpRequestLog::instance().entries().size();
            c.send();
            ASSERT_EQ(eng::HttpRequestLog::instance().entries().size(), before + 1) << c.what << ": nothing sent";
            const auto& e = last();
            EXPECT_EQ(e.method, "POST") << c.what;
            EXPECT_EQ(e.url, client->getBaseAddress() + c.script) << c.what;
            EXPECT_EQ(e.body, c.body) << c.what;
        }
        ASSERT_TRUE(settle());
    }
};

TEST_F(ContentRequestBodyTest, RankingRequests) {
    const std::string pair = "user_num=1234&user_uuid=00112233445566778899aabbccddeeff";
    const std::string ch = "channel=" + std::to_string(dm->getServerNumber()) + "&";
    const std::string own = ch + pair + "&backup_id=BackupId12345678";
    char power[64];
    std::snprintf(power, sizeof power, "%.0f", dm->getAttackPower(dm->getCharacterType()));
    check({
        {"level", [&] { client->onPostRankListLevel(nullptr); }, "rank_list_level.php?", pair},
        {"power", [&] { client->onPostRankListAttackPower(nullptr); }, "rank_list_attackpower.php?", pair},
        {"pvp", [&] { client->onPostRankListPvp(nullptr); }, "rank_list_pvp.php?", ch + pair},
        {"infinity", [&] { client->onPostRankListPvpInfinity(nullptr); }, "rank_list_pvp_infinity.php?", ch + pair},
        {"mirror", [&] { client->onPostRankListPvpMirror(nullptr); }, "rank_list_pvp_mirror.php?", ch + pair},
        {"raid", [&] { client->onPostRankListRaid(nullptr, 1); }, "rank_list_raid.php?", pair + "&raid_mon_type=1"},
        {"world boss", [&] { client->onPostRankListWorldBoss(nullptr); }, "rank_list_worldboss.php?", pair},
        {"tower", [&] { client->onPostRankListTower(nullptr, 3); }, "rank_list_tower.php?", pair + "&tower_type=3"},
        {"own level", [&] { client->onPostMyLevelRankingInfo(nullptr); }, "my_level_ranking_info.php?",
         own + "&user_level=" + std::to_string(dm->getLevel(dm->getCharacterType()))},
        {"own power", [&] { client->onPostMyCombatPowerRankingInfo(nullptr); }, "my_combat_power_ranking_info.php?",
         own + "&user_combat_power=" + power},
    });
}

TEST_F(ContentRequestBodyTest, MailRequests) {
    const std::string uu = "user_uuid=00112233445566778899aabbccddeeff";
    client->readJsonPost("{\"post\":[{\"list_no\":42,\"gift_type\":3,\"gift_value\":5}]}", 1);
    client->readJsonPost("{\"post\":[{\"list_no\":43,\"gift_type\":1,\"gift_value\":5}]}", 2);
    dm->setLangType(NAMEINFO::E_LANGUAGE_KOREAN);
    check({
        {"notices", [&] { client->onPostNoticeList(nullptr); }, "notice_get_list.php?",
         "user_num=1234&" + uu + "&backup_id=BackupId12345678&language_type=KR"},
        {"gift list", [&] { client->onPostGiftBoxList(nullptr); }, "post_get_list.php?", uu},
        {"gift claim", [&] { client->onPostGiftBoxReward(nullptr, 42); }, "post_get_reward.php?",
         uu + "&backup_id=BackupId12345678&list_no=42"},
        {"claim all", [&] { client->onPostGiftBoxRewardAll(nullptr); }, "post_get_reward_all.php?",
         "user_num=1234&" + uu + "&backup_id=BackupId12345678"},
        {"membership list", [&] { client->onPostMembershipList(nullptr); }, "membership_get_list.php?", uu},
        {"membership claim", [&] { client->onPostMembershipReward(nullptr, 43); }, "membership_get_reward.php?",
         uu + "&backup_id=BackupId12345678&list_no=43"},
        {"count", [&] { client->onPostPostCountCheck(nullptr); }, "post_count_check?", "user_num=1234&" + uu},
    });
}

TEST(MailLanguage, EveryStoreLanguageHasItsCodeAndOthersAreEmpty) {
    const char* codes[] = {"", "KR", "EN", "JP", "CN", "TW", "ES", "DE", "RU", "FR", "ETC", ""};
    for (int i = 0; i <= 11; ++i) EXPECT_STREQ(C_SERVER_DATA_MANAGER::mailLangCode(i), codes[i]) << i;
    EXPECT_STREQ(C_SERVER_DATA_MANAGER::mailLangCode(-1), "");
}

TEST_F(ContentRequestBodyTest, AnEmptyOrUnconfirmedReplyGrantsNoMembershipReward) {
    for (const char* reply : {"", "membership_get_reward_complet", "<html>"}) {
        fake->clearRules();
        fake->addReply("", 200, reply);
        client->readJsonPost("{\"post\":[{\"list_no\":43,\"gift_type\":2,\"gift_value\":5}]}", 2);
        double dia = dm->getDia();
        ASSERT_TRUE(client->onPostMembershipReward(nullptr, 43));
        ASSERT_TRUE(settle());
        EXPECT_DOUBLE_EQ(dm->getDia(), dia) << reply;
        EXPECT_EQ(client->getJsonPostCopy(2)["post"].size(), 1u) << reply;
    }
}

TEST_F(ContentRequestBodyTest, AClaimReplyAfterTheListWasEmptiedGrantsTheClaimedRow) {
    fake->clearRules();
    fake->addReply("", 200, "post_get_reward_complete");
    client->readJsonPost("{\"post\":[{\"list_no\":42,\"gift_type\":2,\"gift_value\":7}]}", 1);
    double dia = dm->getDia();
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, 42));
    // The mailbox closes and a new list arrives before the reply.
    client->readJsonPost("{\"post\":[{\"list_no\":50,\"gift_type\":1,\"gift_value\":1000}]}", 1);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 7);
    EXPECT_EQ(client->getJsonPostCopy(1)["post"].size(), 1u);
}

TEST_F(ContentRequestBodyTest, ClaimAllThatIsNotJsonChangesNothing) {
    fake->clearRules();
    fake->addReply("", 200, "{not json");
    client->readJsonPost("{\"post\":[{\"list_no\":42,\"gift_type\":2,\"gift_value\":7}]}", 1);
    double gold = dm->getGold();
    client->onPostGiftBoxRewardAll(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    EXPECT_EQ(client->getJsonPostCopy(1)["post"].size(), 1u);
    // Negative members are never taken away.
    fake->clearRules();
    fake->addReply("", 200, "{\"gold\":-500,\"diamond\":0}");
    client->onPostGiftBoxRewardAll(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold);
    EXPECT_TRUE(client->getRewardCells().empty());
}

}  // namespace
}  // namespace net_client_test
