// Exact request lines and bodies, recorded through the scripted transport: scripts, field order,
// value encoding, the whole save in the upload, and keys kept out of the logs.
#include <gtest/gtest.h>

#include <mutex>

#include "engine/core/Log.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "net/C_FORM_BODY.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

// Checks the exact bytes the client sends and the state that scripted replies leave behind. The
// fixture gives a fixed user number, uuid and backup id, so most expected bodies can be written as
// literals. A test calls a sender on client, waits in settle(), then reads the recorded transfers
// in sent, the request log, the popup counts or the data manager dm. Tests about replies call
// fake->clearRules() and script their own answer before they send. Many tests loop over a table of
// cases, so state left by one row has to be reset before the next, except where a row builds on
// it.
class RequestBodyTest : public ClientFixture {
protected:
    void SetUp() override {
        // The base setup has to come first, because the lines below already use dm, which this
        // class does not create.
        ClientFixture::SetUp();
        // Every transfer answered "ok".
        recordTransfers([](const eng::HttpTransfer&) { return eng::FakeTransport::reply(200, "ok"); });
        // The log is one shared instance and last() reads its newest entry, so entries from an
        // earlier test must not remain.
        eng::HttpRequestLog::instance().clear();
        // These three values are repeated as literals in the expected bodies below, for example in
        // pair and head. A change here has to be made there too.
        dm->setUserNumber(1234);
        dm->setUUID("00112233445566778899aabbccddeeff");
        dm->setBackupId("BackupId12345678");
    }
    // back() needs at least one entry, so call this only after a sender has logged a request.
    const eng::HttpLogEntry& last() { return eng::HttpRequestLog::instance().entries().back(); }
    // The last transfer the transport saw (waits for it to arrive there).
    Sent lastSent() {
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which does not compile
        // in a function that returns Sent.
        EXPECT_TRUE(settle());
        // Locked only after the wait is over, so the mutex is not held while transfers are still
        // being recorded. The result is copied out under the lock.
        std::lock_guard<std::mutex> lock(sentMutex);
        // With nothing recorded the caller gets a default Sent, and its url comparison fails
        // instead of back() reading an empty container.
        return sent.empty() ? Sent{} : sent.back();
    }
    std::string base() { return client->getBaseAddress(); }
};

// The encoder works on bytes, not characters: the two UTF-8 bytes C3 A9 become two escapes in
// upper-case hex. A space becomes a plus sign, and a percent sign is itself escaped, so "100%"
// gives "100%25".
TEST(FormBody, EncodesEveryValueAndKeepsUnreservedBytes) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"abcXYZ019-._~", "abcXYZ019-._~"}, {"a b", "a+b"},          {"x&y=z", "x%26y%3Dz"},
        {"{\"k\":1}", "%7B%22k%22%3A1%7D"}, {"\xc3\xa9", "%C3%A9"}, {"100%", "100%25"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(C_FORM_BODY::encode(c.in), c.out) << c.in;
    C_FORM_BODY f;
    // addWhole rounds and does not cut off, so 1234.6 is sent as 1235. The add calls chain, and
    // the separator stands only between fields.
    f.add("a", 1).addWhole("g", 1234.6).addOneDecimal("lv", 12.5).add("n", "p q");
    EXPECT_EQ(f.str(), "a=1&g=1235&lv=12.5&n=p+q");
}

// Unlike C_FORM_BODY::encode, this encoder leaves the colon, slash, at sign and backslash alone,
// so a whole address keeps its structure. Its hex digits are lower case: the equals sign is %3d
// here and %3D in a form body.
TEST(DownloadEncoder, KeepsPathBytesAndEscapesTheRestInLowerCase) {
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"http://h:1/a/b_c-d.e@f\\g", "http://h:1/a/b_c-d.e@f\\g"},
        {"a b", "a+b"},
        {"a&b=c", "a%26b%3dc"},
        {"\xc3\xa9", "%c3%a9"},
    };
    for (const auto& c : cases) {
        char* out = C_SERVER_DATA_MANAGER::qURLencode(c.in);
        ASSERT_NE(out, nullptr);
        EXPECT_STREQ(out, c.out);
        // The caller owns the returned array and has to free it with delete[].
        delete[] out;
    }
    // A null input gives null back, so there is no buffer to free here.
    EXPECT_EQ(C_SERVER_DATA_MANAGER::qURLencode(nullptr), nullptr);
}

// Bodies are compared as whole strings, so adding, renaming or moving a field breaks its row. In
// this table the scripts that get fields end in a question mark, and those with an empty body do
// not.
TEST_F(RequestBodyTest, EachSenderPostsItsScriptWithItsFieldsInOrder) {
    const std::string pair = "user_num=1234&user_uuid=00112233445566778899aabbccddeeff";
    // Expected bodies are built here, before the first send, so the values read from dm must not
    // change while the loop runs. Arguments do not always map one to one: the compose call (2,
    // 12.5f, 3) puts the 3 in item_ea ahead of the 12.5 in item_avg_lv, and reward tier 12 is sent
    // as reward_type=13.
    RequestCase cases[] = {
        {"ping", [&] { client->onHttpPost(); }, "test2.php", ""},
        {"version", [&] { client->onPostCheckVersion(nullptr); }, "stormhaven_version.php", ""},
        {"reset date", [&] { client->onPostPvpResetDate(nullptr); }, "pvp_reset_date.php", ""},
        {"attendance", [&] { client->onPostAttendance(nullptr); }, "attendance.php", ""},
        {"attendance time", [&] { client->onPostAttendanceRemainingTime(nullptr); }, "attendance_time.php", ""},
        {"attendance month", [&] { client->onPostAttendanceMonthly(nullptr); }, "attendance_monthly.php", ""},
        {"week", [&] { client->onPostWeekInfo(); }, "week_info.php", ""},
        {"events", [&] { client->onPostEventInfo(); }, "event_info.php?", pair},
        {"draw counts", [&] { client->onPostInAppGachaPurchaseCount(); }, "inapp_gacha_purchase_count.php?", pair},
        {"offline", [&] { client->onPostOfflineTimeCheck(nullptr); }, "offline_time_check.php?", pair},
        {"backup code", [&] { client->onPostGetBackupKey(nullptr); }, "get_data_bakup_code.php?",
         pair + "&backup_id=BackupId12345678"},
        {"backup id check", [&] { client->onPostBackupidCheck(nullptr); }, "user_backup_id_check.php?",
         pair + "&backup_id=BackupId12345678"},
        {"backup id reset", [&] { client->onPostBackupidReset(nullptr); }, "user_backup_id_reset.php?",
         pair + "&restore_ticket="},  // no restore ran: no ticket to name
        {"save reload", [&] { client->onHttpPostUserDataLoad(nullptr); }, "user_data_load.php?",
         pair + "&backup_id=BackupId12345678"},
        {"restore", [&] { client->onPostUserDataBackup(nullptr, "ABCDE23456"); }, "user_data_backup_01.php?",
         "backup_code=ABCDE23456"},
        {"name check", [&] { client->onPostNameCheck(nullptr, "Hero One&x=1"); }, "user_name_check.php?",
         "user_name=Hero+One%26x%3D1"},
        {"name change", [&] { client->onPostNameChange(nullptr, "NewName"); }, "user_name_change.php?",
         "user_num=1234&change_name=NewName&user_uuid=00112233445566778899aabbccddeeff&backup_id=BackupId12345678"},
        {"retention", [&] { client->onPostLog(nullptr, 4); }, "retention_check.php?", "retention_type=4"},
        {"compose", [&] { client->onPostCheckCompose(nullptr, 2, 12.5f, 3); }, "online_compose_check.php?",
         pair + "&item_type=2&item_ea=3&item_avg_lv=12.5"},
        {"draw", [&] { client->onPostCheckGacha(nullptr, 1000); }, "online_gacha_check.php?", pair + "&gacha_type=1000"},
        {"rune craft", [&] { client->onPostCheckCraftStone(nullptr, 25); }, "online_craft_stone_check.php?",
         pair + "&stone_type=25"},
        {"equipment craft", [&] { client->onPostCheckCraftEquipment(nullptr, 26); },
         "online_craft_equipment_check.php?", pair + "&equipment_type=26"},
        {"thanks tier 12", [&] { client->onPostThanksPointReward(nullptr, 12); }, "thanks_point_reward.php?",
         "lan_type=EN&" + pair + "&reward_type=13&title=TEXT_POP_THANKS_116&desc_01=TEXT_POP_THANKS_117"
         "&desc_02=TEXT_POP_THANKS_118&desc_03=TEXT_POP_THANKS_119&desc_04=TEXT_POP_THANKS_120"
         "&desc_05=TEXT_POP_THANKS_121&desc_06=TEXT_POP_THANKS_122"},
        {"attendance update", [&] { client->onPostAttendanceUpdate(nullptr); }, "attendance_update.php?",
         "channel=" + std::to_string(dm->getServerNumber()) + "&" + pair + "&attendance_total=" +
             std::to_string(dm->getAttendanceTotalValue()) + "&attendance_value=" +
             std::to_string(dm->getAttendanceValue()) + "&attendance_reward_value=" +
             std::to_string(dm->getAttendanceRewardValue())},
        {"chat report", [&] { client->onPostChattingReport(77, "Bad Guy", "a&b=c"); }, "chatting_report.php?",
         "user_num=1234&user_name=" + C_FORM_BODY::encode(dm->getUserName()) +
             "&user_uuid=00112233445566778899aabbccddeeff&report_user_num=77&report_user_name=Bad+Guy"
             "&report_chatting=a%26b%3Dc"},
    };
    for (const auto& c : cases) {
        c.send();
        // Read before any wait, so the sender must have logged its request by the time it returns.
        // lastSent() below then waits for the transport.
        EXPECT_EQ(last().method, "POST") << c.what;
        Sent s = lastSent();
        EXPECT_EQ(s.url, base() + c.script) << c.what;
        EXPECT_EQ(s.body, c.body) << c.what;
    }
    // The uuid reset's reply (here "ok") is taken as the new uuid, which the save right after it carries.
    client->onPostUuidReset(nullptr);
    // One call leads to two transfers, and the wait has to cover the save that follows the reset
    // reply.
    ASSERT_TRUE(settle());
    std::lock_guard<std::mutex> lock(sentMutex);
    // Stops the test before size() - 2 can wrap around on a list that is too short.
    ASSERT_GE(sent.size(), 2u);
    EXPECT_EQ(sent[sent.size() - 2].url, base() + "user_uuid_reset.php?");
    // The reset request itself still carries the old uuid; only the save after it has the new one.
    EXPECT_EQ(sent[sent.size() - 2].body, pair + "&backup_id=BackupId12345678");
    EXPECT_EQ(sent.back().url, base() + "user_data_save.php?");
    // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
    // save body is left open.
    EXPECT_EQ(sent.back().body.rfind("user_num=1234&user_uuid=ok&", 0), 0u);
}

TEST_F(RequestBodyTest, KeyedBodiesCarryTheConfiguredKeysAndNeverLogThem) {
    // Drops lines captured earlier, so the scan at the end covers only what the senders below
    // write.
    eng::LogCapture::instance().clear();
    client->onPostGameSetting();
    EXPECT_EQ(lastSent().body, std::string("secret_key=") + TestKeys::gameSetting);
    client->onPostNameAndUuid();
    Sent first = lastSent();
    EXPECT_EQ(first.url, base() + "user_name_first.php?");
    // Only the start is fixed: the key comes first, then the system type, and the language value
    // is left open.
    EXPECT_EQ(first.body.rfind(std::string("secret_key=") + TestKeys::client + "&os_type=OS_LINUX&lan_type=", 0), 0u)
        << first.body;
    client->onPostAttendanceReward(nullptr, 2, 100);
    Sent reward = lastSent();
    // The field is spelled sceret_key here, while the two bodies above use secret_key. The search
    // matches that exact spelling, so renaming the field in the sender fails this check.
    EXPECT_NE(reward.body.find(std::string("&sceret_key=") + TestKeys::attendance), std::string::npos);
    EXPECT_EQ(reward.body.find("lan_type="), 0u);
    client->onPostUserDataBackup(nullptr, "ABCDE23456");
    // Waits for the last exchange, so that lines written while replies are handled are in the log
    // before it is searched.
    ASSERT_TRUE(settle());
    // Neither the log lines nor the request log (the harness's http view) hold a key or the code.
    std::string requests = Json::FastWriter().write(eng::HttpRequestLog::instance().toJson());
    for (const char* secret : {TestKeys::client, TestKeys::gameSetting, TestKeys::attendance, "ABCDE23456"})
        EXPECT_EQ(requests.find(secret), std::string::npos) << secret;
    for (const auto& line : eng::LogCapture::instance().lines()) {
        EXPECT_EQ(line.find(TestKeys::client), std::string::npos) << line;
        EXPECT_EQ(line.find(TestKeys::gameSetting), std::string::npos) << line;
        EXPECT_EQ(line.find(TestKeys::attendance), std::string::npos) << line;
    }
}

TEST_F(RequestBodyTest, ProgressSyncSendsSeventyFieldsInOrder) {
    eng::HttpRequestLog::instance().clear();
    client->onPostUserDataUpdate(nullptr);
    std::string body = last().body;
    std::vector<std::string> names;
    size_t start = 0;
    // Splits the body at each ampersand: "a=1&b=2" gives a, then b, and stops when no separator is
    // left. The <= lets a trailing ampersand add an empty name, which then shows up as a mismatch
    // instead of vanishing.
    while (start <= body.size()) {
        size_t amp = body.find('&', start);
        std::string field = body.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        // Only the name is kept. A field with no equals sign is kept whole, because substr then
        // gets npos as its length.
        names.push_back(field.substr(0, field.find('=')));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    std::vector<std::string> expected = {
        "channel", "device_info", "now_version", "user_num", "user_uuid", "backup_id", "lan_type", "user_level",
        "user_exp", "attack_power_now", "attack_power_max", "attack_power_max_all", "gold", "dia", "soul_stone",
        "upgrade_roll", "upgrade_roll_h", "blessing", "exp_potion", "guild_coin", "infinity_floor_max",
        "reset_count", "kingdom_stage_max", "free_gacha_count", "purchase_point", "unityads_reward_count",
        "ticket_purchase_time", "ticket_reward_get_count", "quest_daily_getreward_totalcount", "dia_gacha_count",
        "dia_gacha_count_grocery", "vip_potion_purchase_count", "boss_enter_count", "now_position",
        "off_reward_count", "off_reward_admob_count", "roulette_total", "roulette_ads_total"};
    for (int n = 1; n <= 5; ++n) expected.push_back("stone_count_0" + std::to_string(n));
    expected.push_back("soul_coin");
    expected.push_back("week_total_count");
    // Numbers are padded to two digits: grocery_09 is followed by grocery_10.
    for (int n = 1; n <= 25; ++n) expected.push_back((n < 10 ? "grocery_0" : "grocery_") + std::to_string(n));
    // Checks the list in this test, not the client: 38 literal names, 5 stone counts, 2 single
    // names and 25 grocery names make 70.
    ASSERT_EQ(expected.size(), 70u);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(last().url, base() + "user_data_update.php?");
    // The comparison above covers names only; this one fixes the values of the three identity
    // fields. The ampersands at both ends make sure that whole fields match.
    EXPECT_NE(body.find("&user_num=1234&user_uuid=00112233445566778899aabbccddeeff&backup_id=BackupId12345678&"),
              std::string::npos);
    // The checks above read the request log and did not wait, so the exchange is finished here
    // before the fixture goes away.
    ASSERT_TRUE(settle());
}

// Numbers outside the table, here 0 and 10, fall back to EN, the same code as 2.
TEST_F(RequestBodyTest, LanguageCodesFollowTheTable) {
    struct Case {
        int lang;
        const char* code;
    } cases[] = {{1, "KR"}, {2, "EN"}, {3, "JP"}, {4, "CN"}, {5, "TW"}, {6, "ES"}, {7, "DE"}, {8, "RU"},
                 {9, "FR"}, {10, "EN"}, {0, "EN"}};
    for (const auto& c : cases) EXPECT_STREQ(C_SERVER_DATA_MANAGER::langCode(c.lang), c.code) << c.lang;
}

TEST_F(RequestBodyTest, SaveUploadSendsTheWholeSaveFileLastHoweverBig) {
    // Well past a megabyte once encoded, with bytes that would break a raw form.
    std::string big(1'200'000, 'x');
    // Sent unescaped, this tail would read as a second user_num field and cut the save short.
    big += "&user_num=1&=";
    C_JSON_MGR::getInstance()->setStringForKey("filler", big, true);
    std::string file = C_JSON_MGR::getInstance()->getUserData("user_data.json");
    // Makes sure the filler really reached the file; without it the test would pass on a small
    // save and prove nothing about size.
    ASSERT_GT(file.size(), 1'000'000u);
    // Shared ownership, because the responder is kept by the transport and may outlive this scope.
    // The name hides the fixture's sent list within this test.
    auto sent = std::make_shared<std::string>();
    fake->clearRules();
    fake->setResponder([sent](const eng::HttpTransfer& t) {
        *sent = std::string(t.body.begin(), t.body.end());
        return eng::FakeTransport::reply(200, "user_data_save_complete");
    });
    client->onHttpPostUserDataAutoSave();
    ASSERT_TRUE(settle());
    std::string head = "user_num=1234&user_uuid=00112233445566778899aabbccddeeff&backup_id=BackupId12345678&user_data=";
    // The message is cut to 200 characters, since the full body is over a megabyte.
    ASSERT_EQ(sent->rfind(head, 0), 0u) << sent->substr(0, 200);
    // Full equality shows that the save is complete and that no field follows it.
    EXPECT_EQ(*sent, head + C_FORM_BODY::encode(file));
}

TEST_F(RequestBodyTest, LoadingPopupOpensOnlyOverACallerLayer) {
    eng::Node* layer = keptNode();
    client->onPostGetBackupKey(nullptr);
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_LOADING), 0);
    client->onPostGetBackupKey(layer);
    // Popups are not cleared between the calls in this test, so the counts add up: 0, then 1, then
    // 2.
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_LOADING), 1);
    EXPECT_EQ(client->getCallerLayer(), layer);
    client->onHttpPostUserDataSave(layer);  // always opens it
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_LOADING), 2);
    ASSERT_TRUE(settle());
}

TEST_F(RequestBodyTest, PingRepliesSetTheServerClock) {
    // Only a positive number becomes the server time. Zero, a negative value, an empty body, text
    // and a failed connection all end at 0.
    struct Case {
        const char* what;
        bool fail;
        const char* body;
        int time;
        bool connected;
    } cases[] = {
        {"clock", false, "1767000000", 1767000000, true}, {"zero", false, "0", 0, false},
        {"negative", false, "-5", 0, false},              {"empty", false, "", 0, false},
        {"not a number", false, "<html>", 0, false},      {"no connection", true, "", 0, false},
    };
    for (const auto& c : cases) {
        // Removes the rule of the previous row, which was set for the same script.
        fake->clearRules();
        if (c.fail)
            fake->addFailure("test2.php", "refused");
        else
            fake->addReply("test2.php", 200, c.body);
        // A non-zero start value shows that the rows expecting 0 really overwrite the clock and do
        // not just leave it alone.
        dm->setServerTime(12345);
        dm->setIsServerConnect(!c.connected);
        client->onHttpPost();
        ASSERT_TRUE(settle());
        EXPECT_EQ(dm->getServerTime(), c.time) << c.what;
    }
}

TEST_F(RequestBodyTest, AFailedChatReportIsLoggedAndTheGameGoesOn) {
    fake->clearRules();
    fake->addFailure("chatting_report.php", "refused");
    client->onPostChattingReport(77, "Someone", "hello");
    ASSERT_TRUE(settle());
    EXPECT_FALSE(client->isNetWork());
    EXPECT_EQ(client->getNotices()->count("end"), 0);
}

TEST_F(RequestBodyTest, ReplyFlagFollowsTheLastExchange) {
    fake->clearRules();
    fake->addReply("event_info.php", 200, "event_key_error");  // an error token is still a reply
    fake->addFailure("inapp_gacha_purchase_count.php", "refused");
    client->onPostEventInfo();
    // Checked before the wait: sending alone does not raise the flag, only the handled reply does.
    EXPECT_FALSE(client->isNetWork());
    ASSERT_TRUE(settle());
    EXPECT_TRUE(client->isNetWork());
    client->onPostInAppGachaPurchaseCount();
    ASSERT_TRUE(settle());
    // The flag was true from the exchange before, so the failed one has to leave it lowered.
    EXPECT_FALSE(client->isNetWork());
}

// Row order matters: the first row turns events 3 and 6 on, and the second expects a reply that is
// not JSON to turn them off again. Moved to the front, the second row could pass without anything
// being switched.
TEST_F(RequestBodyTest, ScriptedRepliesOfTheSettingsFamily) {
    struct Case {
        const char* what;
        const char* script;
        const char* reply;
        std::function<void()> send;
        std::function<void()> check;
    } cases[] = {
        {"event 2 is off, only 1 is on", "event_info.php",
         R"({"dia_event_num":2,"stone_gacha_event_num":1,"get_gold_event":"1","get_exp_event":1})",
         [&] { client->onPostEventInfo(); },
         [&] {
             // The reply gives 2 here, and only the integer 1 switches an event on.
             EXPECT_FALSE(dm->getEventInfo(0));
             EXPECT_TRUE(dm->getEventInfo(3));
             EXPECT_FALSE(dm->getEventInfo(5));  // a text "1" is no integer
             EXPECT_TRUE(dm->getEventInfo(6));
         }},
        {"events not JSON turn all off", "event_info.php", "oops", [&] { client->onPostEventInfo(); },
         [&] { EXPECT_FALSE(dm->getEventInfo(3) || dm->getEventInfo(6)); }},
        {"server numbers kept at 0", "game_setting.php", R"({"is_guild_open":1,"server_now_number":0,"server_latest_number":7})",
         [&] {
             // Starts at 2, so that wrongly taking the 7 from the reply would show. With
             // server_now_number at 0 the server numbers are ignored, while is_guild_open from the
             // same reply still counts.
             dm->setServerListLatestNumber(2);
             client->onPostGameSetting();
         },
         [&] {
             EXPECT_TRUE(dm->getIsGuildOpen());
             EXPECT_EQ(dm->getServerListLatestNumber(), 2);
         }},
        {"one draw count", "inapp_gacha_purchase_count.php", R"({"equipment_gacha_01_purchase_count":3})",
         [&] {
             // Starts at 8 and has to drop to 0: a count that is absent from a valid JSON reply is
             // stored as zero.
             dm->setStoneGachaPurchaseCount_Server(1, 8);
             client->onPostInAppGachaPurchaseCount();
         },
         [&] {
             // Names in the reply count from 01 and the getter from 0, so equipment_gacha_01 is
             // index 0.
             EXPECT_EQ(dm->getEquipmentGachaPurchaseCount_Server(0), 3);
             EXPECT_EQ(dm->getStoneGachaPurchaseCount_Server(1), 0);
         }},
        {"draw counts not JSON change nothing", "inapp_gacha_purchase_count.php", "oops",
         [&] {
             // The same start value as in the row above, but a reply that is not JSON must leave
             // the 8 in place.
             dm->setStoneGachaPurchaseCount_Server(1, 8);
             client->onPostInAppGachaPurchaseCount();
         },
         [&] { EXPECT_EQ(dm->getStoneGachaPurchaseCount_Server(1), 8); }},
    };
    for (const auto& c : cases) {
        fake->clearRules();
        fake->addReply(c.script, 200, c.reply);
        c.send();
        ASSERT_TRUE(settle()) << c.what;
        // The expectations inside check() carry no message of their own, so the trace adds the row
        // name to a failure.
        SCOPED_TRACE(c.what);
        c.check();
    }
}

TEST_F(RequestBodyTest, VersionBodiesAgainstTheClientVersion) {
    eng::Node* layer = keptNode();
    dm->setMainSceneLayer(layer);
    // A body whose leading number is 100, even "100abc" or "100.5", means maintenance and does not
    // also ask for an update, though 100 is the higher version. Otherwise an update is needed only
    // above the client version: 1.0141 asks for one, while 1.0140 and 1.014 do not. Text without a
    // number does neither.
    struct Case {
        const char* body;
        bool update, maintenance;
    } cases[] = {
        {"100", false, true},   {"100abc", false, true}, {"100.5", false, true}, {"1.0142", true, false},
        {"1.0141", true, false}, {"1.0140", false, false}, {"1.014", false, false}, {"2", true, false},
        {"1", false, false},    {"abc", false, false},
    };
    for (const auto& c : cases) {
        fake->clearRules();
        fake->addReply("stormhaven_version.php", 200, c.body);
        // Both flags are cleared for each row, because a row that expects false would otherwise
        // see the true of an earlier one.
        dm->setIsNeedUpdate(false);
        dm->setIsVersionPopup(false);
        client->onPostCheckVersion(layer);
        ASSERT_TRUE(settle());
        EXPECT_EQ(dm->getIsNeedUpdate(), c.update) << c.body;
        EXPECT_EQ(dm->getIsVersionPopup(), c.maintenance) << c.body;
    }
    // No connection at all: the connection-error popup.
    fake->clearRules();
    fake->addFailure("stormhaven_version.php", "refused");
    client->onPostCheckVersion(layer);
    ASSERT_TRUE(settle());
    // Notices are not cleared in this test, so a count of 1 also shows that none of the replies
    // above opened this popup.
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_CONNECT_ERROR), 1);
}

TEST_F(RequestBodyTest, OfflineTimeBoundaries) {
    eng::Node* layer = keptNode();
    // Below 600 nothing is granted, from 600 to 604800 the value is taken as it is, and anything
    // higher is capped, so 604801 becomes 604800.
    struct Case {
        const char* body;
        int offline;
        bool popup;
    } cases[] = {{"599", 0, false},       {"600", 600, true},         {"604800", 604800, true},
                 {"604801", 604800, true}, {"not a number", 0, false}};
    for (const auto& c : cases) {
        fake->clearRules();
        fake->addReply("offline_time_check.php", 200, c.body);
        client->getNotices()->clearNotices();
        client->onPostOfflineTimeCheck(layer);
        ASSERT_TRUE(settle());
        // The last row follows one that stored 604800 and expects 0, so an unreadable reply has to
        // reset the value, not just skip it.
        EXPECT_EQ(dm->getOfflineTurm(), c.offline) << c.body;
        EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_OFFLINE_REWARD), c.popup ? 1 : 0) << c.body;
    }
}

TEST_F(RequestBodyTest, ResetDateComparesWithTheStoredNextResetTime) {
    // A reply that has reached the stored time moves it to the reply plus 86400: 1000 gives 87400,
    // also when 1000 was stored, while 999 against 1000 changes nothing. "abc" counts as 0, which
    // reaches a stored 0 but not a stored 5. "File not found." is singled out: as plain text it
    // would have given 86400, yet the stored 0 stays.
    struct Case {
        const char* body;
        unsigned storedBefore, storedAfter;
    } cases[] = {
        {"1000", 0, 87400},  {"999", 1000, 1000}, {"1000", 1000, 87400}, {"File not found.", 0, 0},
        {"abc", 0, 86400},   {"abc", 5, 5},
    };
    for (const auto& c : cases) {
        fake->clearRules();
        fake->addReply("pvp_reset_date.php", 200, c.body);
        dm->setPvpNextResetTime(c.storedBefore);
        client->onPostPvpResetDate(nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(dm->getPvpNextResetTime(), c.storedAfter) << c.body << " after " << c.storedBefore;
    }
}

TEST_F(RequestBodyTest, FirstBackupIdCheckOffersARestoreOrBlocksAGuest) {
    eng::Node* layer = keptNode();
    dm->setMainSceneLayer(layer);
    // The same error reply leads to three outcomes: a signed-in player gets the recover popup, a
    // guest gets the block popup with type 4, and without a caller layer nothing opens and the
    // block type stays 0, even for a guest.
    struct Case {
        const char* what;
        bool guest;
        eng::Node* caller;
        int blockPopups, recoverPopups, blockType;
    } cases[] = {
        {"signed-in player", false, layer, 0, 1, 0},
        {"guest", true, layer, 1, 0, 4},
        {"no caller layer", true, nullptr, 0, 0, 0},
    };
    for (const auto& c : cases) {
        fake->clearRules();
        fake->addReply("user_backup_id_check.php", 200, "backup_id error");
        client->getNotices()->clearNotices();
        C_JSON_MGR::getInstance()->setBoolForKey("is_guest", c.guest, true);
        // The guest row leaves 4 behind, and the row after it expects 0.
        dm->setBlockType(0);
        C_SERVER_DATA_MANAGER::release();  // no layer remembered from an earlier case
        // The fixture's pointer refers to the released instance, so it has to be replaced before
        // the next call.
        client = C_SERVER_DATA_MANAGER::init();
        // Set again after init() and before the send, so that the new client's request reaches the
        // scripted reply.
        eng::HttpClient::setDefaultTransport(fake);
        client->onPostBackupidCheckFirst(c.caller);
        ASSERT_TRUE(settle());
        EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_BLOCK), c.blockPopups) << c.what;
        EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_RECOVER), c.recoverPopups) << c.what;
        EXPECT_EQ(dm->getBlockType(), c.blockType) << c.what;
    }
}

TEST_F(RequestBodyTest, AttendanceRewardBodyNamesTheDayAndItsReward) {
    dm->setAttendanceRewardValue(3);
    client->onPostAttendanceReward(nullptr, 2, 100);
    Sent s = lastSent();
    EXPECT_EQ(s.url, base() + "attendance_reward.php?");
    std::string expectedHead = "lan_type=EN&channel=" + std::to_string(dm->getServerNumber()) +
                               "&user_num=1234&user_uuid=00112233445566778899aabbccddeeff&present_type=2"
                               "&present_value=100&present_title=TEXT_ATTENDANCE_41&present_desc_01=TEXT_ATTENDANCE_3+%3A+";
    // Only the head is compared, because the description goes on after it. The "+%3A+" at its end
    // is the encoded form of a colon between two spaces.
    EXPECT_EQ(s.body.rfind(expectedHead, 0), 0u) << s.body;
    // The key is only required to be present somewhere in the body; its position is not fixed.
    EXPECT_NE(s.body.find(std::string("&sceret_key=") + TestKeys::attendance), std::string::npos);
}

}  // namespace
}  // namespace net_client_test
