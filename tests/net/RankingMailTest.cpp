// Rankings and mail against the real local server: own ranks, cached lists, single claims,
// claim-all, membership claims and the new-mail check.
#include <gtest/gtest.h>

#include "engine/harness/CommandChannel.h"
#include "net/ServerCommands.h"
#include "tests/net/ClientFixture.h"
#include "ui/C_Button.h"

namespace net_client_test {
namespace {

class RankingMailTest : public ClientFixture {
protected:
    // Mails one reward to the signed-up account through the operator's test tool; its list_no.
    int mail(int kind, int amount, const char* box = "gift") {
        std::string r = raw("/__test/mail", "user_num=" + std::to_string(dm->getUserNumber()) + "&box=" + box +
                                                "&gift_type=" + std::to_string(kind) +
                                                "&gift_value=" + std::to_string(amount) + "&title=t&body=b");
        return std::atoi(r.c_str());
    }
    int giftRows() {
        Json::Value v = client->getJsonPostCopy(1);
        return v.isObject() && v["post"].isArray() ? static_cast<int>(v["post"].size()) : 0;
    }
    int textBoxes(const char* key) {
        int n = 0;
        for (const auto& x : client->getNotices()->notices())
            if (x.kind == "text_box" && x.text == dm->getTextData(key)) ++n;
        return n;
    }
};

TEST_F(RankingMailTest, OwnRanksAndListsComeFromTheStoredSnapshots) {
    signUp();
    client->onPostMyLevelRankingInfo(nullptr);
    client->onPostMyCombatPowerRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getTotalUser(), 1);
    EXPECT_EQ(dm->getMyLvRank(), 1);
    EXPECT_EQ(dm->getMyCombatPowerRank(), 1);

    client->onPostRankListLevel(nullptr);
    client->onPostRankListAttackPower(nullptr);
    ASSERT_TRUE(settle());
    Json::Value level = client->getJsonRankListLevelCopy();
    ASSERT_TRUE(level["level_rank"].isArray());
    ASSERT_EQ(level["level_rank"].size(), 1u);
    EXPECT_EQ(level["level_rank"][0]["user_name"].asString(), dm->getUserName());
    EXPECT_EQ(client->getJsonRankListAttackPowerCopy()["attack_power_rank"].size(), 1u);
    client->removeJsonRankListLevel();
    EXPECT_TRUE(client->getJsonRankListLevelCopy().isNull());
}

TEST_F(RankingMailTest, AForeignUuidGetsNoRankAndKeepsTheStoredOnes) {
    signUp();
    client->onPostMyLevelRankingInfo(nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(dm->getMyLvRank(), 1);
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    client->onPostMyLevelRankingInfo(nullptr);
    client->onPostRankListLevel(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getMyLvRank(), 1);
    EXPECT_EQ(textBoxes("TEXT_MAIN_149"), 1);
    // "post_no_data" is no list: the slot is left empty.
    EXPECT_TRUE(client->getJsonRankListLevelCopy().isNull());
}

TEST_F(RankingMailTest, AGiftClaimGrantsTheRowOnceAndRemovesIt) {
    signUp();
    struct Case {
        int kind, amount;
        std::function<double()> value;
    } cases[] = {
        {1, 100, [&] { return dm->getGold(); }},
        {2, 5, [&] { return dm->getDia(); }},
        {3, 5, [&] { return dm->getPowerRoll(); }},
        {4, 7, [&] { return dm->getEnhanceRoll(); }},
        {5, 9, [&] { return dm->getManaStone(); }},
        {11, 3, [&] { return static_cast<double>(dm->getKeySilver()); }},
        {12, 2, [&] { return static_cast<double>(dm->getKeyGold()); }},
        {16, 4, [&] { return static_cast<double>(dm->getExpBooster()); }},
        {17, 4, [&] { return static_cast<double>(dm->getGoldBooster()); }},
        {305, 2, [&] { return dm->getGroceryValue(5); }},
    };
    for (const auto& c : cases) {
        int listNo = mail(c.kind, c.amount);
        ASSERT_GT(listNo, 0) << c.kind;
        client->onPostGiftBoxList(nullptr);
        ASSERT_TRUE(settle());
        EXPECT_TRUE(client->isNewMail());
        EXPECT_TRUE(dm->getIsPost());
        double before = c.value();
        ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, listNo)) << c.kind;
        ASSERT_TRUE(settle());
        EXPECT_DOUBLE_EQ(c.value(), before + c.amount) << c.kind;
        EXPECT_EQ(giftRows(), 0) << c.kind;
        EXPECT_FALSE(client->isNewMail()) << c.kind;
        EXPECT_FALSE(dm->getIsPost()) << c.kind;
        // The same mail again: the server has it paid, nothing more is granted.
        client->getNotices()->clearNotices();
        client->readJsonPost("{\"post\":[{\"list_no\":" + std::to_string(listNo) + ",\"gift_type\":" +
                                 std::to_string(c.kind) + ",\"gift_value\":" + std::to_string(c.amount) + "}]}",
                             1);
        ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, listNo));
        ASSERT_TRUE(settle());
        EXPECT_DOUBLE_EQ(c.value(), before + c.amount) << c.kind;
        EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_64")), 1) << c.kind;
        EXPECT_EQ(giftRows(), 1) << "a refused claim keeps its cell";
    }
}

TEST_F(RankingMailTest, AClaimOfAnotherAccountsMailOrWithAStaleBackupIdIsRefused) {
    signUp();
    int listNo = mail(2, 50);
    client->onPostGiftBoxList(nullptr);
    ASSERT_TRUE(settle());
    std::string bi = dm->getBackupId();
    dm->setBackupId("StaleBackupId000");
    double before = dm->getDia();
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, listNo));
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getDia(), before);
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_149")), 1);
    EXPECT_EQ(giftRows(), 1);
    dm->setBackupId(bi.c_str());
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, listNo));
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getDia(), before + 50);
}

TEST_F(RankingMailTest, KindsNothingGrantsStayUnclaimed) {
    signUp();
    // The server refuses to create such mail; a list naming one (an older server) is read anyway.
    client->readJsonPost("{\"post\":[{\"list_no\":77,\"gift_type\":600,\"gift_value\":1},"
                         "{\"list_no\":78,\"gift_type\":50,\"gift_value\":1}]}",
                         1);
    EXPECT_FALSE(client->onPostGiftBoxReward(nullptr, 77));
    EXPECT_FALSE(client->onPostGiftBoxReward(nullptr, 78));
    EXPECT_FALSE(client->onPostGiftBoxReward(nullptr, 12345)) << "no such row";
    EXPECT_EQ(giftRows(), 2);
}

TEST_F(RankingMailTest, ClaimAllGrantsTheSevenCountedKindsAndLeavesTheRestInTheBox) {
    signUp();
    mail(1, 100);
    mail(1, 20);
    mail(2, 5);
    mail(11, 2);
    int booster = mail(16, 3);
    client->onPostGiftBoxList(nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(giftRows(), 5);
    double gold = dm->getGold(), dia = dm->getDia();
    int keys = dm->getKeySilver(), boosters = dm->getExpBooster();
    client->onPostGiftBoxRewardAll(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_DOUBLE_EQ(dm->getGold(), gold + 120);
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 5);
    EXPECT_EQ(dm->getKeySilver(), keys + 2);
    EXPECT_EQ(dm->getExpBooster(), boosters);
    std::vector<std::pair<int, double>> cells{{1, 120}, {2, 5}, {11, 2}};
    EXPECT_EQ(client->getRewardCells(), cells);
    EXPECT_EQ(giftRows(), 0);
    // The booster mail is still there and still claimable on its own.
    client->onPostGiftBoxList(nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(giftRows(), 1);
    ASSERT_TRUE(client->onPostGiftBoxReward(nullptr, booster));
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getExpBooster(), boosters + 3);
    // Nothing left to claim.
    client->getNotices()->clearNotices();
    client->onPostGiftBoxRewardAll(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_64")), 1);
}

TEST_F(RankingMailTest, MembershipRewardsAreGrantedOnlyOnTheServersSuccess) {
    signUp();
    int listNo = mail(7, 3, "membership");
    client->onPostMembershipList(nullptr);
    ASSERT_TRUE(settle());
    int tickets = dm->getPvpEnterCount();
    ASSERT_TRUE(client->onPostMembershipReward(nullptr, listNo));
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpEnterCount(), std::min(10, tickets + 3));
    Json::Value list = client->getJsonPostCopy(2);
    EXPECT_EQ(list["post"].size(), 0u);
    // A second claim of the same mail is refused and grants nothing.
    client->readJsonPost("{\"post\":[{\"list_no\":" + std::to_string(listNo) + ",\"gift_type\":7,\"gift_value\":3}]}",
                         2);
    int after = dm->getPvpEnterCount();
    ASSERT_TRUE(client->onPostMembershipReward(nullptr, listNo));
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getPvpEnterCount(), after);
    EXPECT_EQ(textBoxes("TEXT_MAIN_64"), 1);
}

TEST_F(RankingMailTest, NewMailCheckToastsOncePerRunOfMail) {
    signUp();
    client->onPostPostCountCheck(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(client->isGift());
    mail(1, 10);
    client->onPostPostCountCheck(nullptr);
    ASSERT_TRUE(settle());
    client->onPostPostCountCheck(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(client->isGift());
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_170")), 1);
}

// The count reply lights and clears the lobby's mail badge with the has-mail flag; before the
// lobby registered its button, and after that button went, the flag alone changes.
TEST_F(RankingMailTest, NewMailCountDrivesTheLobbyMailBadge) {
    std::string reply;
    recordTransfers([&](const eng::HttpTransfer&) { return eng::FakeTransport::reply(200, reply); });
    auto count = [&](const char* body) {
        reply = body;
        client->onPostPostCountCheck(nullptr);
        ASSERT_TRUE(settle());
    };
    count("post_data");
    EXPECT_TRUE(client->isGift()) << "no button yet: the flag still follows the reply";
    count("post_no_data");
    EXPECT_FALSE(client->isGift());

    C_Button* button = C_Button::create();
    button->retain();
    dm->setPostBtnPointer(button);
    struct Step {
        const char* reply;
        bool badge, gift;
    };
    for (const Step& s : {Step{"post_no_data", false, false}, Step{"post_data", true, true},
                          Step{"post_data", true, true}, Step{"busy", true, true}, Step{"post_no_data", false, false}}) {
        SCOPED_TRACE(s.reply);
        count(s.reply);
        ASSERT_NE(button->getNotify(), nullptr);
        EXPECT_EQ(button->getIsNotify(), s.badge);
        EXPECT_EQ(client->isGift(), s.gift);
    }
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_170")), 2) << "once per run of mail";

    // The hub that showed the button went without saying so: a later count finds no button.
    button->release();
    EXPECT_EQ(dm->getPostBtnPointer(), nullptr);
    count("post_no_data");
    count("post_data");
    EXPECT_TRUE(client->isGift());
}

TEST_F(RankingMailTest, ListsAnswerTheirEmptyAndIdentityTokens) {
    signUp();
    client->onPostNoticeList(nullptr);
    client->onPostGiftBoxList(nullptr);
    client->onPostMembershipList(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_FALSE(client->isNewMail());
    EXPECT_TRUE(client->getJsonPostCopy(1).isNull());
    EXPECT_EQ(textBoxes("TEXT_POP_POST_60"), 1);
    EXPECT_EQ(textBoxes("TEXT_POP_POST_65"), 1) << "notice_no_data";
    EXPECT_EQ(textBoxes("TEXT_MAIN_149"), 0) << "an empty list is no unknown account";
    client->getNotices()->clearNotices();
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    client->onPostGiftBoxList(nullptr);
    client->onPostMembershipList(nullptr);
    ASSERT_TRUE(settle());
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_149")), 1);
    EXPECT_EQ(textBoxes("TEXT_MAIN_149"), 1);
}

TEST_F(RankingMailTest, TheServerCommandSendsTheMailAndRankingRequests) {
    installServerCommands();
    signUp();
    mail(2, 5);
    auto run = [](const std::string& line) {
        Json::Value v;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), v);
        return v;
    };
    for (const char* r : {"gifts", "my_level_rank", "rank_level", "mail_check"})
        EXPECT_TRUE(run(std::string("server send ") + r)["ok"].asBool()) << r;
    EXPECT_TRUE(run("server wait 60")["settled"].asBool());
    EXPECT_EQ(giftRows(), 1);
    EXPECT_EQ(dm->getMyLvRank(), 1);
    EXPECT_TRUE(client->isGift());
    double dia = dm->getDia();
    EXPECT_TRUE(run("server send claim_all")["ok"].asBool());
    EXPECT_TRUE(run("server wait 60")["settled"].asBool());
    EXPECT_DOUBLE_EQ(dm->getDia(), dia + 5);
}

}  // namespace
}  // namespace net_client_test
