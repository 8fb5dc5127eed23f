/*
 * Sends form-encoded requests to the mail, reward and notice scripts and compares the replies,
 * which are JSON where there is something to show and a bare word such as "post_no_data" or "uuid
 * error" where there is not. Mail is put in through the test controls, and the list number that
 * comes back is what later claims and list checks refer to. Checks within a test build on each
 * other, since claims and clock shifts change what the following call finds. The notice test
 * starts a second server from a seed file and compares it with the fixture's own, which has no
 * notices.
 */
#include <json/json.h>

#include <fstream>

#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

class MailScripts : public ServerFixture {
protected:
    // Operator mail through the test controls; returns the list_no ("" when refused).
    std::string mail(const TestAccount& a, int type, int64_t value, const std::string& box = "gift",
                     const std::string& extra = "") {
        // The title holds spaces and an "&", so it must be encoded or the form would split inside
        // it. `extra` is appended as it stands and has to bring its own leading "&".
        auto r = post("mail", "user_num=" + std::to_string(a.userNum) + "&box=" + box + "&gift_type=" +
                                  std::to_string(type) + "&gift_value=" + std::to_string(value) + "&title=" +
                                  enc("A gift & more") + extra,
                      "/__test/");
        // A request that got no response gives ""; a refusal by the script arrives as its body,
        // "data_error".
        return r ? r->body : "";
    }
    std::string uuBi(const TestAccount& a) { return "user_uuid=" + a.uuid + "&backup_id=" + a.backupId; }
};

// Account a gets four mails and b one. The gift list shows three: b's mail belongs to another
// owner and the membership mail to another box.
TEST_F(MailScripts, ListsOnlyTheOwnersUnclaimedUnexpiredMailWithTypedMembers) {
    TestAccount a = newAccount(), b = newAccount();
    EXPECT_EQ(call("post_get_list.php?", "user_uuid=" + a.uuid), "post_no_data");
    EXPECT_EQ(call("post_count_check", a.pair()), "post_no_data");
    std::string first = mail(a, 1, 500);
    mail(a, 305, 2);
    mail(a, 2, 9, "gift", "&expires_in=10");
    mail(b, 3, 7);
    mail(a, 6, 1, "membership");
    EXPECT_EQ(call("post_count_check", a.pair()), "post_data");

    Json::Value v = parseJson(call("post_get_list.php?", "user_uuid=" + a.uuid));
    ASSERT_EQ(v["post"].size(), 3u);
    const Json::Value& m = v["post"][0];
    // isInt tells the number 5 from the string "5", so this pins the JSON type as well as the
    // value.
    EXPECT_TRUE(m["list_no"].isInt());
    EXPECT_EQ(std::to_string(m["list_no"].asInt()), first);
    EXPECT_EQ(m["post_title"].asString(), "A gift & more");
    EXPECT_TRUE(m["gift_type"].isInt());
    EXPECT_EQ(m["gift_value"].asInt(), 500);

    // Eleven seconds passes the ten given by expires_in, so the gift list falls from three to two.
    shiftClock(11);  // the third mail expired
    EXPECT_EQ(parseJson(call("post_get_list.php?", "user_uuid=" + a.uuid))["post"].size(), 2u);
    EXPECT_EQ(parseJson(call("membership_get_list.php?", "user_uuid=" + a.uuid))["post"].size(), 1u);
    EXPECT_EQ(call("post_get_list.php?", "user_uuid=" + std::string(32, 'e')), "uuid error");
    EXPECT_EQ(call("post_get_list.php?", ""), "uuid error");
    EXPECT_EQ(call("membership_get_list.php?", "user_uuid=" + b.uuid), "post_no_data");
}

// The cases run in order on one mail. The refused claims come first, so the later success also
// shows that they did not use the mail up.
TEST_F(MailScripts, AClaimIsSingleUseAndOnlyForTheOwnersCurrentDevice) {
    TestAccount a = newAccount(), b = newAccount();
    std::string listNo = mail(a, 3, 5);
    TestAccount stale = a;
    stale.backupId = "0000000000000000";
    struct Case {
        std::string body;
        const char* reply;
    } cases[] = {
        {uuBi(b) + "&list_no=" + listNo, "uuid error"},      // someone else's mail
        {uuBi(stale) + "&list_no=" + listNo, "uuid error"},  // a stale device
        {uuBi(a) + "&list_no=x", "uuid error"},
        {uuBi(a) + "&list_no=" + listNo, "post_get_reward_complete"},
        {uuBi(a) + "&list_no=" + listNo, "already_paid"},
    };
    for (const auto& c : cases) EXPECT_EQ(call("post_get_reward.php?", c.body), c.reply) << c.body;

    std::string member = mail(a, 7, 3, "membership");
    EXPECT_EQ(call("membership_get_reward.php?", uuBi(b) + "&list_no=" + member), "user_num error");
    // This gift mail is already claimed, yet the reply is not "already_paid": being in the wrong
    // box decides first.
    EXPECT_EQ(call("membership_get_reward.php?", uuBi(a) + "&list_no=" + listNo), "user_num error");  // not membership
    EXPECT_EQ(call("membership_get_reward.php?", uuBi(a) + "&list_no=" + member), "membership_get_reward_complete");
    EXPECT_EQ(call("membership_get_reward.php?", uuBi(a) + "&list_no=" + member), "already_paid");
}

// Gold adds up over both mails, 100 + 50 = 150, while kinds 305 and 16 must stay in the list for a
// claim of their own.
TEST_F(MailScripts, ClaimAllTakesOnlyTheSevenKindsAndLeavesTheRest) {
    TestAccount a = newAccount();
    EXPECT_EQ(call("post_get_reward_all.php?", a.triple()), "post_no_data");
    mail(a, 1, 100);
    mail(a, 1, 50);
    mail(a, 2, 5);
    mail(a, 12, 1);
    std::string material = mail(a, 305, 2);
    std::string booster = mail(a, 16, 1);
    Json::Value v = parseJson(call("post_get_reward_all.php?", a.triple()));
    EXPECT_EQ(v["gold"].asInt(), 150);
    EXPECT_EQ(v["diamond"].asInt(), 5);
    EXPECT_EQ(v["gold_key"].asInt(), 1);
    EXPECT_EQ(v["energy"].asInt(), 0);
    // No silver key was mailed, but the member must still be there as a number.
    EXPECT_TRUE(v["silver_key"].isInt());
    Json::Value left = parseJson(call("post_get_list.php?", "user_uuid=" + a.uuid));
    ASSERT_EQ(left["post"].size(), 2u);
    EXPECT_EQ(std::to_string(left["post"][0]["list_no"].asInt()), material);
    EXPECT_EQ(std::to_string(left["post"][1]["list_no"].asInt()), booster);
    // Two mails are still unclaimed here, so this reply means nothing is left that claim-all
    // takes. An account that never had mail got "post_no_data" above.
    EXPECT_EQ(call("post_get_reward_all.php?", a.triple()), "already_paid_all");

    TestAccount stale = a;
    stale.backupId = "0000000000000000";
    EXPECT_EQ(call("post_get_reward_all.php?", stale.triple()), "backup_id error");
    // Starts again from the valid account so that only the uuid is wrong in this call.
    stale = a;
    stale.uuid = std::string(32, '1');
    EXPECT_EQ(call("post_get_reward_all.php?", stale.triple()), "uuid error");
}

// Together the two mails make 4,000,000,000, above the 32-bit limit of 2,147,483,647. The first
// call pays one mail whole and leaves the other, which a second call pays, so no gold is cut off.
TEST_F(MailScripts, ClaimAllNeverOverflowsWhatTheClientReads) {
    TestAccount a = newAccount();
    mail(a, 1, 2000000000);
    std::string second = mail(a, 1, 2000000000);
    Json::Value v = parseJson(call("post_get_reward_all.php?", a.triple()));
    EXPECT_EQ(v["gold"].asInt(), 2000000000);
    Json::Value left = parseJson(call("post_get_list.php?", "user_uuid=" + a.uuid));
    ASSERT_EQ(left["post"].size(), 1u);
    EXPECT_EQ(std::to_string(left["post"][0]["list_no"].asInt()), second);
    EXPECT_EQ(parseJson(call("post_get_reward_all.php?", a.triple()))["gold"].asInt(), 2000000000);
}

TEST_F(MailScripts, OnlyGrantableKindsAreMailed) {
    TestAccount a = newAccount();
    struct Case {
        int type;
        const char* box;
        bool sent;
    } cases[] = {
        {1, "gift", true},        {19, "gift", true},        {324, "gift", true}, {999, "gift", true},
        {50, "gift", false},      {70, "gift", false},       {101, "gift", false}, {600, "gift", false},
        {0, "gift", false},       {6, "gift", false},        {6, "membership", true}, {200, "membership", false},
        {9, "membership", false}, {325, "membership", false}, {102, "membership", true}, {105, "membership", true},
        // Kinds the client's claim cannot grant would stay unclaimable: never mailed.
        {40, "membership", false}, {50, "membership", false}, {106, "membership", false},
    };
    // The value is 1 throughout, so kind and box alone decide; kind 6, for one, is refused as a
    // gift and accepted as membership.
    for (const auto& c : cases) {
        std::string r = mail(a, c.type, 1, c.box);
        EXPECT_EQ(r != "data_error", c.sent) << c.type << " " << c.box << ": " << r;
    }
    EXPECT_EQ(mail(a, 1, 0), "data_error");
    // 2147483648 is one more than a signed 32-bit integer holds.
    EXPECT_EQ(mail(a, 1, 2147483648LL), "data_error");
}

TEST_F(MailScripts, AttendanceRewardsArriveInTheGiftBox) {
    TestAccount a = newAccount();
    ASSERT_EQ(call("attendance_reward.php?", a.pair() + "&present_type=1&present_value=10000&present_title=" +
                                                 enc("Day 1") + "&sceret_key=" + kAttendanceKey),
              "attendance_reward_complete");
    Json::Value v = parseJson(call("post_get_list.php?", "user_uuid=" + a.uuid));
    ASSERT_EQ(v["post"].size(), 1u);
    EXPECT_EQ(v["post"][0]["post_title"].asString(), "Day 1");
    EXPECT_EQ(v["post"][0]["gift_type"].asInt(), 1);
}

class NoticeServer : public MailScripts {
protected:
    // The seed is written through a temporary stream, which closes at the end of its statement, so
    // the file is complete before anything reads it.
    void SetUp() override {
        seed_ = std::make_unique<testing_support::TempDir>();
        std::ofstream(seed_->file("seed.json")) << R"({"notices": [
            {"lang": "EN", "title": "Welcome", "short_desc": "Hi", "long_desc": "Hello there", "create_time": "2026-01-01"},
            {"lang": "KR", "title": "환영", "short_desc": "안녕", "long_desc": "안녕하세요"}]})";
        MailScripts::SetUp();
    }
    // A member because the test body still needs the path after SetUp has returned.
    std::unique_ptr<testing_support::TempDir> seed_;
};

TEST_F(NoticeServer, NoticesOfTheLanguageElseEnglish) {
    // The fixture's server has no seed: start one that has, in the same data folder layout.
    srv::ServerOptions o;
    o.dataDir = dir_->file("noticed");
    // Port 0 lets the system pick a free port; start() returns the one in use.
    o.port = 0;
    o.seedFile = seed_->file("seed.json");
    srv::GameServer s(o);
    s.context().log = [](const std::string&) {};
    int port = s.start();
    ASSERT_GT(port, 0);
    httplib::Client c("127.0.0.1", port);
    // The fixture's call() talks to the other server, so this one needs its own client and an
    // account created on it.
    auto first = c.Post("/thornwick/user_name_first.php?", std::string("secret_key=") +
                            s.context().settings.clientKey + "&os_type=x&lan_type=EN&is_paid_version=0&channel=1",
                        "text/plain");
    Json::Value acc = parseJson(first->body);
    std::string triple = "user_num=" + std::to_string(acc["user_num"].asInt()) + "&user_uuid=" + acc["uuid"].asString() +
                         "&backup_id=" + acc["backup_id"].asString();
    struct Case {
        const char* lang;
        const char* title;
    } cases[] = {{"KR", "환영"}, {"EN", "Welcome"}, {"JP", "Welcome"}, {"ETC", "Welcome"}, {"", "Welcome"}};
    for (const auto& k : cases) {
        auto r = c.Post("/thornwick/notice_get_list.php?", triple + "&language_type=" + k.lang, "text/plain");
        Json::Value v = parseJson(r->body);
        // Exactly one notice per request: KR gets its own without the English one added, and JP,
        // ETC and an empty language fall back to "Welcome".
        ASSERT_EQ(v["notice"].size(), 1u) << k.lang << ": " << r->body;
        EXPECT_EQ(v["notice"][0]["notice_title"].asString(), k.title);
        EXPECT_TRUE(v["notice"][0]["list_no"].isInt());
        EXPECT_TRUE(v["notice"][0]["create_time"].isString());
    }
    // The language has a notice, so it is the unknown account that brings the empty answer.
    auto bad = c.Post("/thornwick/notice_get_list.php?", "user_num=1&user_uuid=x&backup_id=y&language_type=EN", "text/plain");
    EXPECT_EQ(bad->body, "notice_no_data");
    s.stop();
    // This fixture's own server has no notices at all.
    EXPECT_EQ(call("notice_get_list.php?", newAccount().triple() + "&language_type=EN"), "notice_no_data");
}

}  // namespace
