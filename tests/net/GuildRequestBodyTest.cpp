// Exact guild request bodies through the scripted transport, the guild prologue's failure box and
// the replies that depend on the slots rather than the server.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

// Answers every transfer from memory, so each test chooses the server's reply first and then looks
// at what the guild client sent or did with it. The manager is a singleton that keeps its slots
// between requests, which is why it is made anew for each test and why several tests put a slot
// back by hand.
class GuildRequestBodyTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The lambda reads `fail` and `reply` when a transfer runs, not when it is installed, so a
        // test can change them between requests. Change them only once the earlier traffic is
        // over, or a request still under way gets the new answer.
        recordTransfers([this](const eng::HttpTransfer&) {
            if (fail) return eng::FakeTransport::reply(500, "");
            return eng::FakeTransport::reply(200, reply);
        });
        C_SERVER_GUILD_MANAGER::release();
        guild = C_SERVER_GUILD_MANAGER::init();
        // The space here and the "&" in the guild's name below must come out encoded in the
        // bodies, as Hero+One and Thorn+%26+Co. An unencoded "&" would split the field in two.
        dm->setUserName("Hero One");
        dm->setUUID("00112233445566778899aabbccddeeff");
        guild->readJsonGuildInfo(R"({"guild_name":"Thorn & Co","guild_id":"g-17","guild_master":"Hero One"})");
    }
    void TearDown() override {
        // Taken down in the reverse order of SetUp: the manager goes while the base fixture it was
        // set up on still stands.
        C_SERVER_GUILD_MANAGER::release();
        ClientFixture::TearDown();
    }
    bool idle() {
        // A client that was never made counts as idle, and asking hasInstance() first keeps the
        // check from calling getInstance() when there is none.
        return stepUntil([] { return !eng::HttpClient::hasInstance() || eng::HttpClient::getInstance()->pendingCount() == 0; });
    }
    // Waits for the traffic to end, then hands over what was sent and empties the record, so the
    // next call returns only later requests. The wait is checked with EXPECT because gtest's
    // ASSERT macros need a function that returns void.
    std::vector<Sent> take() {
        EXPECT_TRUE(idle());
        std::lock_guard<std::mutex> lock(sentMutex);
        auto out = sent;
        sent.clear();
        return out;
    }
    std::string reply = "ok";
    bool fail = false;
    C_SERVER_GUILD_MANAGER* guild = nullptr;
};

// Compares whole bodies as strings, so a renamed, missing, added or reordered field fails, as does
// a change in the encoding.
TEST_F(GuildRequestBodyTest, EachSenderPostsItsScriptWithItsFieldsInOrder) {
    const std::string me = "user_name=Hero+One&user_uuid=00112233445566778899aabbccddeeff";
    const std::string g = "guild_name=Thorn+%26+Co&guild_id=g-17";
    const std::string master = "master_name=Hero+One&master_uuid=00112233445566778899aabbccddeeff";
    int hero = dm->getCharacterType();
    // The totals counted once, so the best power is the one reached: a recount the replies' guild
    // level asks for on a later frame changes nothing the bodies carry.
    dm->setStateFromMemory(hero);
    // The strength fields come in two orders: the update and the joins send the attack powers
    // before the level, while making a guild sends the level first. Hence the two strings, both
    // ending in the same costume fields.
    char buf[256];
    std::snprintf(buf, sizeof buf, "user_attack_power_now=%.0f&user_attack_power_max=%.0f&user_level=%d",
                  dm->getAttackPower(hero), dm->getAttackPowerMax(hero), dm->getLevel(hero));
    std::string costume = "costume_type=" + std::to_string(dm->getIsSelectPurchaseCostume() ? 1 : 0) +
                          "&costume_num=" + std::to_string(dm->getCostumeSelectedNum(0));
    std::string powers = std::string(buf) + "&" + costume;
    std::snprintf(buf, sizeof buf, "user_level=%d&user_attack_power_now=%.0f&user_attack_power_max=%.0f",
                  dm->getLevel(hero), dm->getAttackPower(hero), dm->getAttackPowerMax(hero));
    std::string makePowers = std::string(buf) + "&" + costume;
    // Who stands in the user_ fields depends on the request. Accepting, rejecting and kicking put
    // the other player there and the caller in master_name and master_uuid; handing over keeps the
    // caller in user_ and names the heir in the delegate_ fields. The first case expects a body
    // ending in a bare "&", since the information request sends its separator with nothing after
    // it.
    RequestCase cases[] = {
        {"info", [&] { guild->onPost_Guild_Info_01(); }, "guild_info.php?", me + "&"},
        {"members", [&] { guild->onPost_Guild_Member_List(); }, "guild_member_list.php?", me + "&" + g},
        {"member", [&] { guild->onPost_Guild_Member_Info("Rival X", "k9"); }, "guild_member_info.php?",
         me + "&" + g + "&guild_member_name=Rival+X&guild_member_uuid=k9"},
        {"recommended", [&] { guild->onPost_Guild_Recommend_List(); }, "guild_recommend_list.php?", me},
        {"own applications", [&] { guild->onPost_Guild_Join_List(); }, "guild_join_list.php?", me},
        {"to answer", [&] { guild->onPost_Guild_Join_Confirm_List(); }, "guild_join_confirm_list.php?", me + "&" + g},
        {"ranks", [&] { guild->onPost_Guild_Ranking_List(); }, "guild_rank_list.php?", me + "&" + g},
        {"strength", [&] { guild->onPost_Guild_Member_Data_Update(); }, "guild_member_data_update.php?",
         me + "&" + g + "&" + powers},
        {"make", [&] { guild->onPost_Guild_Make("New&Guild"); }, "guild_make.php?",
         me + "&guild_name=New%26Guild&" + makePowers},
        {"search join", [&] { guild->onPost_Guild_Search_Join("Other"); }, "guild_search_join.php?",
         me + "&guild_name=Other&" + powers},
        {"join", [&] { guild->onPost_Guild_Join("Other", "g-2"); }, "guild_join.php?",
         me + "&guild_name=Other&guild_id=g-2&" + powers},
        {"cancel", [&] { guild->onPost_Guild_Join_Cancel("Other", "g-2"); }, "guild_join_cancel.php?",
         me + "&guild_name=Other&guild_id=g-2"},
        {"accept", [&] { guild->onPost_Guild_Join_Ok("Appl", "k1"); }, "guild_join_ok.php?",
         "user_name=Appl&user_uuid=k1&" + g + "&" + master},
        {"reject", [&] { guild->onPost_Guild_Join_Drop("Appl", "k1"); }, "guild_join_drop.php?",
         "user_name=Appl&user_uuid=k1&" + g + "&" + master},
        {"hand over", [&] { guild->onPost_Guild_Delegation("Heir", "k2"); }, "guild_member_delegate.php?",
         me + "&" + g + "&delegate_user_name=Heir&delegate_user_uuid=k2"},
        {"kick", [&] { guild->onPost_Guild_Member_Release("Gone", "k3"); }, "guild_member_release.php?",
         "user_name=Gone&user_uuid=k3&" + g + "&" + master},
        {"leave", [&] { guild->onPost_Guild_Member_Drop(); }, "guild_member_drop.php?", me + "&" + g},
        {"disband", [&] { guild->onPost_Guild_Drop(); }, "guild_drop.php?", me + "&" + g},
        {"attendance", [&] { guild->onPost_Guild_Attendance(); }, "guild_attendance.php?", me + "&" + g},
        {"boss enter", [&] { guild->onPost_Guild_BossEnter(); }, "guild_boss_enter.php?", me + "&" + g},
        {"boss clear", [&] { guild->onPost_Guild_BossClear(7); }, "guild_boss_clear.php?",
         me + "&" + g + "&boss_difficulty=7"},
        {"mark", [&] { guild->onPost_Guild_Mark_Update(12); }, "guild_mark_update.php?", me + "&" + g + "&mark_no=12"},
        {"notice", [&] { guild->onPost_Guild_Notice_Update("a=b&c"); }, "guild_notice_update.php?",
         me + "&" + g + "&guild_notice=a%3Db%26c"},
        {"settings", [&] { guild->onPost_Guild_Setting_Update(false, true); }, "guild_setting_update.php?",
         me + "&" + g + "&join_free=0&join_open=1"},
    };
    for (const auto& c : cases) {
        c.send();
        auto s = take();
        ASSERT_FALSE(s.empty()) << c.what;
        // Only the first transfer is compared, because a reply may set off further requests that
        // take() collects as well.
        EXPECT_EQ(s[0].url, guild->getBaseAddress() + c.script) << c.what;
        EXPECT_EQ(s[0].body, c.body) << c.what;
        // Keep the guild slot for the next case whatever the reply did to it.
        guild->readJsonGuildInfo(R"({"guild_name":"Thorn & Co","guild_id":"g-17","guild_master":"Hero One"})");
    }
}

// One call for the guild information must lead to three transfers: the information itself, the
// member list, and a third that depends on whether guild_master equals the player's own name,
// "Hero One".
TEST_F(GuildRequestBodyTest, TheMasterAsksForTheConfirmationsAndOthersForTheirApplications) {
    struct Case {
        const char* master;
        const char* asked;
    } cases[] = {{"Hero One", "guild_join_confirm_list.php?"}, {"Someone", "guild_join_list.php?"}};
    for (const auto& c : cases) {
        // The same text answers all three transfers, the two lists included; that does no harm
        // here because just the addresses are compared.
        reply = std::string(R"({"guild_name":"G","guild_id":"g-1","guild_master":")") + c.master + "\"}";
        guild->onPost_Guild_Info();
        std::vector<std::string> urls;
        for (const auto& s : take()) urls.push_back(s.url.substr(guild->getBaseAddress().size()));
        // Stops the test before urls[1] and urls[2] are read from a shorter vector.
        ASSERT_EQ(urls.size(), 3u) << c.master;
        EXPECT_EQ(urls[1], "guild_member_list.php?") << c.master;
        EXPECT_EQ(urls[2], c.asked) << c.master;
    }
}

// isNetWork() tells whether the exchange itself worked, not whether the server granted the
// request: a 500 leaves it false, and a 200 carrying a refusal makes it true.
TEST_F(GuildRequestBodyTest, AFailedExchangeShowsTheFailureBoxAndClearsTheFlag) {
    // Message boxes are recorded outside this fixture, so they are emptied first and the count of
    // one belongs to this request.
    eng::Device::clearRecords();
    fail = true;
    guild->onPost_Guild_Attendance();
    take();
    ASSERT_EQ(eng::Device::messageBoxes().size(), 1u);
    EXPECT_EQ(eng::Device::messageBoxes()[0].title, "네트워크 오류");
    EXPECT_FALSE(guild->isNetWork());
    // An error token still counts as an answer.
    fail = false;
    reply = "no_user_data";
    guild->onPost_Guild_Attendance();
    take();
    EXPECT_TRUE(guild->isNetWork());
}

// The prologue logs the completed tag, the status, the dump and the body, with credentials hidden.
TEST_F(GuildRequestBodyTest, ThePrologueLogsTheReplyWithCredentialsHidden) {
    // The uuid in the reply is the same one SetUp gives the player, so the last check below covers
    // the request's own log lines as well as the reply's.
    reply = R"({"guild_name":"Thorn","user_uuid":"00112233445566778899aabbccddeeff"})";
    eng::LogCapture::instance().clear();
    guild->onPost_Guild_Member_List();
    take();
    const auto& lines = eng::LogCapture::instance().lines();
    const std::string hidden = R"J({"guild_name":"Thorn","user_uuid":"(hidden)"})J";
    std::vector<std::string> prologue;
    for (const auto& l : lines)
        if (l.find("onRequest_Guild_Member_List completed") != std::string::npos || l.find("response code") == 0 ||
            l.find("Http Test") == 0 || l == hidden)
            prologue.push_back(l);
    // Comparing the filtered vector checks the order and the number of the lines too. The reply
    // appears twice, once behind the dump's prefix and once alone, and both must be redacted.
    EXPECT_EQ(prologue, (std::vector<std::string>{"onRequest_Guild_Member_List completed", "response code: 200",
                                                  "Http Test, dump data: " + hidden, hidden}));
    for (const auto& l : lines) EXPECT_EQ(l.find("00112233445566778899aabbccddeeff"), std::string::npos) << l;
}

// The replies here are tokens or broken records, so the outcome rests on what the client already
// holds: the difficulty it asked with, the list it kept, the ranges of its own tables.
TEST_F(GuildRequestBodyTest, RepliesThatGrantOrRefuseWithoutTheServer) {
    double coins = dm->getGuildCoin();
    reply = "guild_boss_clear_complate";
    guild->onPost_Guild_BossClear(7);
    take();
    // The token carries no number; the 7 coins come from the difficulty given to
    // onPost_Guild_BossClear(7), which the client remembers until the answer arrives.
    EXPECT_DOUBLE_EQ(dm->getGuildCoin(), coins + 7);
    // A second completion without a new request grants nothing.
    reply = "guild_boss_clear_complate";
    guild->onPost_Guild_Attendance();  // any request; its reply is ignored for the clear
    take();
    EXPECT_DOUBLE_EQ(dm->getGuildCoin(), coins + 7);
    // This is not valid JSON. The ranking read before it must survive, and the player gets one
    // text box instead of an emptied list.
    reply = "{\"guild_rank\":}";
    guild->readJsonGuildRankList(R"({"guild_rank":[{"guild_name":"Kept"}]})");
    guild->getNotices()->clearNotices();
    guild->onPost_Guild_Ranking_List();
    take();
    EXPECT_EQ(guild->getJsonGuildRankListRoot()["guild_rank"][0]["guild_name"].asString(), "Kept");
    EXPECT_EQ(guild->getNotices()->count("text_box"), 1);
    // A member record whose table numbers are out of range opens no member screen.
    reply = R"({"user_name":"Rival","select_skill":[0,40,1]})";
    guild->getNotices()->clearNotices();
    guild->onPost_Guild_Member_Info("Rival", "k1");
    take();
    EXPECT_EQ(guild->getNotices()->count("popup", C_SERVER_GUILD_MANAGER::kPopupGuildMember), 0);
    EXPECT_TRUE(guild->getJsonGuildMemberInfoRoot().isNull());
    // The same record with 4 in place of 40 is accepted, which shows that the skill number alone
    // kept the screen closed above.
    reply = R"({"user_name":"Rival","select_skill":[0,4,1]})";
    guild->onPost_Guild_Member_Info("Rival", "k1");
    take();
    EXPECT_EQ(guild->getNotices()->count("popup", C_SERVER_GUILD_MANAGER::kPopupGuildMember), 1);
}

}  // namespace
}  // namespace net_client_test
