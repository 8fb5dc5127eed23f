/*
 * Posts full client bodies to user_data_update.php and checks the Result and Time_Scale of the
 * reply, and in one test the stored row. syncBody builds a valid body, and the tests then spoil or
 * extend it by replacing text in it, so its exact spelling matters to them. The block test keeps
 * one account through a list of steps, changing the clock and the moderation state before each
 * sync.
 */
#include <json/json.h>

#include "server/core/Tokens.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
namespace tok = srv::tok;

namespace {

// The client's body: 70 fields in order, values as the client formats them.
std::string syncBody(const TestAccount& a, const std::string& backupId, double gold = 1235) {
    // The ampersand in the device name is escaped by enc; left bare it would split the field in
    // two. The backup id is a separate argument so that a test can pair an account with another
    // one's id.
    std::string b = "channel=1&device_info=" + enc("Pixel 7 & co") + "&now_version=0&user_num=" +
                    std::to_string(a.userNum) + "&user_uuid=" + a.uuid + "&backup_id=" + backupId +
                    "&lan_type=EN&user_level=42&user_exp=123456&attack_power_now=999&attack_power_max=1000"
                    "&attack_power_max_all=2000&gold=" + std::to_string(static_cast<long long>(gold)) +
                    "&dia=50&soul_stone=3&upgrade_roll=4&upgrade_roll_h=5&blessing=1&exp_potion=2&guild_coin=3"
                    "&infinity_floor_max=1&reset_count=0&kingdom_stage_max=12&free_gacha_count=0&purchase_point=0"
                    "&unityads_reward_count=0&ticket_purchase_time=0&ticket_reward_get_count=0"
                    "&quest_daily_getreward_totalcount=0&dia_gacha_count=0&dia_gacha_count_grocery=0"
                    "&vip_potion_purchase_count=0&boss_enter_count=0&now_position=0&off_reward_count=0"
                    "&off_reward_admob_count=0&roulette_total=0&roulette_ads_total=0";
    for (int i = 1; i <= 5; ++i) b += "&stone_count_0" + std::to_string(i) + "=0";
    b += "&soul_coin=0&week_total_count=0";
    // Numbers below 10 get a leading zero, giving grocery_01 to grocery_25. With the 38 fields of
    // the first string, five stone counts and two more, that makes 70.
    for (int i = 1; i <= 25; ++i) b += (i < 10 ? "&grocery_0" : "&grocery_") + std::to_string(i) + "=0";
    return b;
}

Json::Value parse(const std::string& text) {
    Json::Value v;
    std::istringstream in(text);
    // EXPECT is used because gtest's ASSERT macros work only in functions that return void. After
    // a failure the caller still gets a value and carries on.
    EXPECT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr)) << text;
    return v;
}

class SyncScripts : public ServerFixture {
protected:
    Json::Value sync(const TestAccount& a) { return parse(call("user_data_update.php?", syncBody(a, a.backupId))); }
    // what is a ready form field such as forever=1, appended as it stands.
    void moderate(const TestAccount& a, const std::string& what) {
        auto r = post("moderation", "user_num=" + std::to_string(a.userNum) + "&" + what, "/__test/");
        ASSERT_TRUE(r);
        ASSERT_EQ(r->body, "ok");
    }
};

TEST_F(SyncScripts, StoresTheSnapshotWithTypedReply) {
    TestAccount a = newAccount();
    std::string body = syncBody(a, a.backupId);
    int fields = 1;
    // Fields are separated by ampersands, so 69 of them mean 70 fields. This catches a body that
    // has drifted from the client's before the reply is judged.
    for (char c : body) fields += c == '&';
    ASSERT_EQ(fields, 70);
    std::string reply = call("user_data_update.php?", body);
    EXPECT_EQ(reply, "{\"Result\":\"user_data_update_complete\",\"Time_Scale\":0}");
    // Reads the row back to prove the mapping: power_max must hold attack_power_max (1000) and not
    // attack_power_max_all (2000), and the device text must be stored decoded.
    auto row = ctx().db->read([&] {
        auto st = ctx().db->prepare("SELECT level, exp, power_max, device_info FROM profile WHERE user_num = ?");
        st.bind(1, a.userNum);
        EXPECT_TRUE(st.step());
        return std::make_tuple(st.i64(0), st.f64(1), st.f64(2), st.text(3));
    });
    EXPECT_EQ(std::get<0>(row), 42);
    EXPECT_EQ(std::get<1>(row), 123456.0);
    EXPECT_EQ(std::get<2>(row), 1000.0);
    EXPECT_EQ(std::get<3>(row), "Pixel 7 & co");
}

TEST_F(SyncScripts, IdentityAndBadValues) {
    TestAccount a = newAccount(), b = newAccount();
    TestAccount wrongUuid = a;
    wrongUuid.uuid = b.uuid;
    // An empty result stands for a request refused with status 400, where there is no Result to
    // read. The other rows expect a JSON reply naming the token.
    struct Case {
        std::string body;
        const char* result;
    } cases[] = {
        {syncBody(wrongUuid, a.backupId), tok::NotUseingNameUuid},
        {syncBody(a, b.backupId), tok::BlockError},
        {syncBody(a, a.backupId) + "&extra_unknown=1", tok::UpdateComplete},
        {syncBody(a, a.backupId).replace(syncBody(a, a.backupId).find("user_level=42"), 13, "user_level=4x"),
         tok::DataError},
        {syncBody(a, a.backupId).replace(syncBody(a, a.backupId).find("dia=50"), 6, "dia=nan"), tok::DataError},
        {syncBody(a, a.backupId).replace(syncBody(a, a.backupId).find("dia=50"), 6, "dia=inf"), tok::DataError},
        {syncBody(a, a.backupId) + "&user_level=43", ""},  // a repeated field: refused outright
    };
    for (const auto& c : cases) {
        auto r = post("user_data_update.php?", c.body);
        ASSERT_TRUE(r);
        if (!*c.result) {
            EXPECT_EQ(r->status, 400);
            continue;
        }
        EXPECT_EQ(parse(r->body)["Result"].asString(), c.result) << c.body.substr(0, 200);
    }
    // Out-of-range numbers are clamped, not refused; a long device text is refused.
    std::string huge = syncBody(a, a.backupId);
    // 1e300 is huge but finite, so it is accepted, while the inf and nan rows above are data
    // errors. Only the reply is checked here, not the number stored.
    huge.replace(huge.find("gold=1235"), 9, "gold=1e300");
    EXPECT_EQ(parse(call("user_data_update.php?", huge))["Result"].asString(), tok::UpdateComplete);
    std::string neg = syncBody(a, a.backupId);
    neg.replace(neg.find("dia=50"), 6, "dia=-5");
    EXPECT_EQ(parse(call("user_data_update.php?", neg))["Result"].asString(), tok::UpdateComplete);
    std::string device = syncBody(a, a.backupId);
    // Only the field's name is replaced, so the old text stays behind the new: 513 letters plus
    // the 12 characters of the device name make 525.
    device.replace(device.find("device_info="), 12, "device_info=" + std::string(513, 'd'));
    EXPECT_EQ(parse(call("user_data_update.php?", device))["Result"].asString(), tok::DataError);
}

// State carries over from step to step. A block hidden by a stronger one is kept: after forever=0
// the play block shows again with its 7200 seconds. The chat block that ran out under the play
// block gets no notice of its own, since the sync after UnblockPeriod is already a plain
// completion.
TEST_F(SyncScripts, BlockResultsFollowTheirPriorityAndUnblockOnce) {
    TestAccount a = newAccount();
    struct Step {
        std::string moderation;  // empty: none
        int64_t clock;           // test clock offset before syncing
        const char* result;
        int64_t timeScale;       // -1: do not check
    } steps[] = {
        {"", 0, tok::UpdateComplete, 0},
        {"chat_block_seconds=3600", 0, tok::BlockChatting, 3600},
        {"game_block_seconds=7200", 0, tok::BlockPeriod, 7200},  // play block outranks the chat block
        {"forever=1", 0, tok::BlockForever, 0},
        {"forever=0", 0, tok::BlockPeriod, 7200},
        {"", 3601, tok::BlockPeriod, 3599},    // chat block over, play block still on
        {"", 7201, tok::UnblockPeriod, 0},     // the play block ran out: one notice
        {"", 7201, tok::UpdateComplete, 0},
        {"chat_block_seconds=600", 7201, tok::BlockChatting, 600},
        {"lift=chat", 7201, tok::UnblockChatting, 0},  // lifted by the operator
        {"", 7201, tok::UpdateComplete, 0},
    };
    for (const auto& s : steps) {
        // The clock moves before the moderation call, so a new block counts from the shifted time:
        // 600 seconds set at 7201 are answered as 600. For the older play block, 7200 - 3601
        // leaves 3599.
        shiftClock(s.clock);
        if (!s.moderation.empty()) moderate(a, s.moderation);
        Json::Value v = sync(a);
        EXPECT_EQ(v["Result"].asString(), s.result) << s.moderation << " @" << s.clock;
        ASSERT_TRUE(v["Time_Scale"].isInt());
        if (s.timeScale >= 0) {
            // Real seconds may pass between setting the block and syncing, so 7200 may come back
            // as 7199 or 7198.
            EXPECT_NEAR(v["Time_Scale"].asInt(), s.timeScale, 2) << s.result;
        }
    }
}

TEST_F(SyncScripts, BodiesOverTheFormLimitAreReadAndOverTheCapRefused) {
    TestAccount a = newAccount();
    // Over cpp-httplib's 8 KiB form limit but within the sync's 32 KiB.
    std::string body = syncBody(a, a.backupId) + "&padding=" + std::string(12000, 'p');
    EXPECT_EQ(parse(call("user_data_update.php?", body))["Result"].asString(), tok::UpdateComplete);
    // The padding alone is 33000 bytes, more than the 32768 allowed, so the answer is status 413
    // and not a token.
    EXPECT_EQ(status("user_data_update.php?", syncBody(a, a.backupId) + "&padding=" + std::string(33000, 'p')), 413);
}

}  // namespace
