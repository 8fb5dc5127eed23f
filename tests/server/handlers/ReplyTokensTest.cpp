// Replies compared with the literal bytes the client matches, not with the server's own constants,
// so a "corrected" spelling or a stray newline fails here.
#include <json/json.h>

#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

class ReplyTokens : public ServerFixture {};

// The rows run in order against one server and the same two accounts, so some depend on what came
// before: the second thanks_point_reward.php row is refused because the first one succeeded.
// Moving or adding a row can change the replies of later ones.
TEST_F(ReplyTokens, EveryTokenIsTheWholeBodyByteForByte) {
    TestAccount a = newAccount(), b = newAccount();
    const std::string un = std::to_string(a.userNum);
    // a's number with b's uuid: both exist, but they do not match. The scripts answer this one
    // mistake with different tokens, which is why the pair appears in so many rows.
    const std::string wrongPair = "user_num=" + un + "&user_uuid=" + b.uuid;
    const std::string plat = "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0";
    // Gives a the name that later rows find in use. The user_name_insert.php row asks for it as
    // takenone and is refused too, so names are compared without regard to case.
    ASSERT_EQ(call("user_name_change.php?", "user_num=" + un + "&change_name=TakenOne&user_uuid=" + a.uuid + "&backup_id=" + a.backupId),
              "possible_name");
    // An empty literal still demands a reply with status 200 and no body. b never saves, so it has
    // a valid backup code but nothing to restore, which sets its reply apart from that of the
    // unknown code AAAAAAAAAA. The reset of a without a restore ticket answers with an empty body
    // and leaves the old backup id working, as the user_data_update.php row after it shows.
    struct Case {
        std::string script, body, literal;
    } cases[] = {
        {"user_name_first.php?", "secret_key=nope", "post_no_data"},
        {"user_name_check.php?", "user_name=a+b+c+d+e", "space_spacial"},
        {"user_name_check.php?", "user_name=TakenOne", "useing_name"},
        {"user_name_check.php?", "user_name=admin_x", "prohibit_name"},
        {"user_name_check.php?", "user_name=Fresh_Name", "possible_name"},
        {"user_name_change.php?", wrongPair + "&change_name=Fresh_Name&backup_id=" + a.backupId, "not_useing_name_uuid"},
        {"user_name_insert.php?", "user_name=takenone" + plat, "useing_name"},
        {"game_setting.php?", "secret_key=nope", "password error"},
        {"event_info.php?", wrongPair, "event_key_error"},
        {"event_info.php?", "user_num=1&user_uuid=x", "post_no_data"},
        {"inapp_gacha_purchase_count.php?", wrongPair, "data_error"},
        {"user_data_save.php?", a.pair() + "&backup_id=" + b.backupId + "&user_data={}", "backup_id error"},
        {"user_data_save.php?", wrongPair + "&backup_id=" + a.backupId + "&user_data={}", "not_useing_name_uuid"},
        {"user_data_save.php?", a.triple() + "&user_data={}", "user_data_save_complete"},
        {"get_data_bakup_code.php?", b.triple(), "no_user_data"},
        {"user_data_backup_01.php?", "backup_code=AAAAAAAAAA", "Your backdup_code is invalid."},
        {"user_data_backup_01.php?", "backup_code=" + b.backupCode, "Error : Don't search file!!!"},
        {"user_backup_id_check.php?", "user_num=3&user_uuid=x&backup_id=y", "user_num error"},
        {"user_backup_id_check.php?", wrongPair + "&backup_id=" + a.backupId, "user_uuid error"},
        {"user_backup_id_check.php?", a.pair() + "&backup_id=x", "backup_id error"},
        {"user_backup_id_check.php?", a.triple(), "backup_id_ok"},
        {"user_backup_id_reset.php?", "user_num=3&user_uuid=x", "Your user number is invalid."},
        {"user_backup_id_reset.php?", wrongPair, "Your uuid is invalid."},
        {"user_backup_id_reset.php?", a.pair(), ""},
        {"user_data_update.php?", a.triple(), "{\"Result\":\"user_data_update_complete\",\"Time_Scale\":0}"},
        {"user_data_update.php?", wrongPair + "&backup_id=" + a.backupId,
         "{\"Result\":\"not_useing_name_uuid\",\"Time_Scale\":0}"},
        {"user_data_update.php?", a.pair() + "&backup_id=x", "{\"Result\":\"block_error\",\"Time_Scale\":0}"},
        {"attendance_reward.php?", "user_num=3&user_uuid=x&sceret_key=" + std::string(kAttendanceKey),
         "Your user number is invalid."},
        {"attendance_reward.php?", wrongPair + "&sceret_key=" + std::string(kAttendanceKey), "Your uuid is invalid."},
        {"attendance_reward.php?", a.pair() + "&sceret_key=wrong", "Error(Not found key)"},
        {"attendance_reward.php?", a.pair() + "&present_type=1&present_value=1&sceret_key=" + std::string(kAttendanceKey),
         "attendance_reward_complete"},
        {"attendance_daily.php?", a.pair() + "&sceret_key=" + std::string(kAttendanceKey), "attendance_daily_complete"},
        {"thanks_point_reward.php?", a.pair() + "&reward_type=3", "thanks_point_reward_complete"},
        {"thanks_point_reward.php?", a.pair() + "&reward_type=3", "aleady reward"},
        {"online_gacha_check.php?", a.pair() + "&gacha_type=1000", "log_insert_completed"},
        {"online_gacha_check.php?", wrongPair + "&gacha_type=1000", "not_useing_name_uuid"},
        {"online_gacha_check.php?", a.pair() + "&gacha_type=7", ""},
        {"offline_time_check.php?", wrongPair, "0"},
    };
    for (const auto& c : cases) {
        auto r = post(c.script, c.body);
        // The result holds no response when the connection fails, so this has to stop the test
        // before r is dereferenced.
        ASSERT_TRUE(r) << c.script;
        // Refusals come with status 200 as well; only the body tells the client what happened.
        EXPECT_EQ(r->status, 200) << c.script;
        EXPECT_EQ(r->body, c.literal) << c.script << " with " << c.body;
    }
    // A body that only starts with a token is no token: nothing carries a trailing newline.
    for (const char* script : {"test2.php", "stormhaven_version.php", "pvp_reset_date.php", "attendance.php",
                               "attendance_time.php", "attendance_monthly.php", "week_info.php"}) {
        std::string body = call(script);
        // An empty body would pass the character check below, because there is nothing in it to
        // find.
        ASSERT_FALSE(body.empty()) << script;
        // Accepts digits and dots only, so a newline, a space or an error word is found and
        // reported.
        EXPECT_EQ(body.find_first_not_of("0123456789."), std::string::npos) << script << ": [" << body << "]";
    }
}

// Walks one account through save, backup code, restore, download and reset, collecting each
// credential handed out on the way, and then searches the log for all of them. The steps feed each
// other: the code needs a save, and the token needs the code.
TEST_F(ReplyTokens, LogsNeverCarryCredentialsKeysOrSaveData) {
    TestAccount a = newAccount();
    std::string secretSave = "{\"secret_marker\":\"SAVE-CONTENTS-1234\"}";
    ASSERT_EQ(call("user_data_save.php?", a.triple() + "&user_data=" + enc(secretSave)), "user_data_save_complete");
    std::string code = call("get_data_bakup_code.php?", a.triple());
    Json::Value v;
    std::istringstream in(call("user_data_backup_01.php?", "backup_code=" + code));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr));
    // This backup_id from the restore reply does two jobs below: it is part of the download file's
    // name and it is the restore ticket for the reset.
    std::string token = v["backup_id"].asString();
    // The token sits in the path and the uuid in the query, so a log line that copied the request
    // target would show both.
    std::string path = "/thornwick/file/" + v["date"].asString() + "/" + v["channel"].asString() + "/" +
                       v["user_num"].asString() + "." + token + ".zip?x=" + a.uuid;
    ASSERT_EQ(client_->Get(path.c_str())->status, 200);
    Json::Value fresh;
    // With the ticket the reset answers in JSON with a new backup id and backup code, and these
    // join the list of secrets. Without one the body is empty and would not parse.
    std::istringstream in2(call("user_backup_id_reset.php?", a.pair() + "&restore_ticket=" + token));
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in2, &fresh, nullptr));
    call("game_setting.php?", std::string("secret_key=") + kGameSettingKey);
    call("attendance_reward.php?", a.pair() + "&present_type=9&present_value=9&sceret_key=" + kAttendanceKey);
    // The replies to these last calls are not checked; they are sent for the log lines they may
    // cause.
    call("user_data_update.php?", a.triple() + "&user_level=1");
    // Queries are ignored for routing and never logged either.
    post("test2.php?user_uuid=" + a.uuid + "&backup_code=" + code, "");

    auto lines = logLines();
    // With no lines at all the search below would pass without having looked at anything.
    ASSERT_FALSE(lines.empty());
    // A field missing from a reply would turn into an empty string here, which find() locates in
    // every line, so the test fails instead of skipping that secret.
    for (const std::string& secret :
         {a.uuid, a.backupId, a.backupCode, code, token, fresh["backup_id"].asString(), fresh["backup_code"].asString(),
          std::string(kClientKey), std::string(kGameSettingKey), std::string(kAttendanceKey),
          std::string("SAVE-CONTENTS-1234")}) {
        for (const auto& line : lines) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

TEST_F(ReplyTokens, ADatabaseErrorLineCarriesNoCredentialNorReportedWords) {
    TestAccount a = newAccount(), b = newAccount();
    // The reports' table gone stands for any database failure (a full disk): the request fails.
    ctx().db->write([&] { ctx().db->execScript("DROP TABLE chat_report"); });
    const std::string masterUuid = "00112233445566778899aabbccddeeff";
    // The pair is valid, so the request gets as far as the missing table. The account's uuid, the
    // master uuid and the reported words all travel in the failing request.
    auto r = post("chatting_report.php?", a.pair() + "&report_user_num=" + std::to_string(b.userNum) +
                                              "&report_user_name=" + enc(b.name) +
                                              "&report_chatting=" + enc("SECRET-WORDS said") +
                                              "&master_uuid=" + masterUuid);
    ASSERT_TRUE(r);
    // Unlike a refusal, which is a token with status 200, a database failure shows in the status.
    EXPECT_EQ(r->status, 500);
    // The searches for secrets would also pass on an empty log, so the test separately requires
    // the line that names the failing script.
    bool logged = false;
    for (const auto& line : logLines()) {
        if (line.find("database error in chatting_report.php") != std::string::npos) logged = true;
        // Only the words before the space are searched for, so they are found whether the log
        // holds the text decoded or with its space escaped.
        for (const std::string& secret : {a.uuid, masterUuid, std::string("SECRET-WORDS")})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    EXPECT_TRUE(logged) << "the failure is logged, without the values";
}

}  // namespace
