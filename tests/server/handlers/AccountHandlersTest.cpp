/*
 * Runs the account scripts against a test server through ServerFixture and compares each reply
 * with the token the client expects. The tests cover creating accounts, checking and changing
 * names, retention, chat reports and offline time. Most make their own accounts with newAccount()
 * and then vary one field at a time, so a refusal points to that field. Tests that depend on time
 * move the server's clock with shiftClock().
 */
#include <json/json.h>

#include <regex>

#include "server/core/Tokens.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
namespace tok = srv::tok;

namespace {

class AccountScripts : public ServerFixture {};

TEST_F(AccountScripts, FirstLoginCreatesCredentialsOfTheRightForms) {
    std::string reply = call("user_name_first.php?", std::string("secret_key=") + kClientKey +
                                                         "&os_type=OS_ANDROID&lan_type=KR&is_paid_version=1&channel=3");
    Json::Value v;
    std::istringstream in(reply);
    ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), in, &v, nullptr)) << reply;
    ASSERT_TRUE(v["user_num"].isInt());  // typed: the client reads an integer
    EXPECT_GT(v["user_num"].asInt(), 0);
    EXPECT_LT(v["user_num"].asInt(), 99999999);
    ASSERT_TRUE(v["uuid"].isString());
    EXPECT_TRUE(std::regex_match(v["uuid"].asString(), std::regex("[0-9a-f]{32}")));
    EXPECT_TRUE(std::regex_match(v["backup_id"].asString(), std::regex("[A-Za-z0-9]{16}")));
    EXPECT_TRUE(std::regex_match(v["backup_code"].asString(), std::regex("[2-9A-HJ-NP-Z]{10}")));
    EXPECT_EQ(v["name"].asString(), "Player" + std::to_string(v["user_num"].asInt()));

    TestAccount second = newAccount();
    EXPECT_NE(second.userNum, v["user_num"].asInt());
    EXPECT_NE(second.uuid, v["uuid"].asString());
}

TEST_F(AccountScripts, FirstLoginRefusesWrongKeysAndBadFields) {
    const std::string rest = "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0&channel=1";
    // Each body breaks the request in one way: a wrong key, an empty key, no key at all, a key
    // with one character too many, a paid flag that is no number, and a channel written as 1e3.
    // The key with an extra character shows that a matching prefix is not enough.
    for (const std::string& body : {std::string("secret_key=abcdefgh1235") + rest, std::string("secret_key=") + rest,
                                    rest.substr(1), std::string("secret_key=") + kClientKey + "x" + rest,
                                    std::string("secret_key=") + kClientKey + "&os_type=a&lan_type=EN&is_paid_version=x&channel=1",
                                    std::string("secret_key=") + kClientKey + "&os_type=a&lan_type=EN&is_paid_version=0&channel=1e3"})
        EXPECT_EQ(call("user_name_first.php?", body), tok::PostNoData) << body;
}

TEST_F(AccountScripts, NameCheckTokens) {
    TestAccount taken = newAccount();
    // Puts TakenName in use, which the two case-folded cases below rely on.
    ASSERT_EQ(call("user_name_change.php?", "user_num=" + std::to_string(taken.userNum) +
                                                "&change_name=TakenName&user_uuid=" + taken.uuid + "&backup_id=" + taken.backupId),
              tok::PossibleName);
    // Names are raw bytes and go through enc() before sending. The literals split after a \x
    // escape, as in "\xff" "01", because a hex escape would otherwise take in the digits that
    // follow. Length counts in bytes: four Hangul syllables of 3 bytes make 12 and pass, while the
    // four letters of abcd are too few.
    struct Case {
        std::string name;  // raw, encoded by the test
        const char* token;
    } cases[] = {
        {"Hero_01", tok::PossibleName},
        {"용사의검", tok::PossibleName},       // 12 bytes of Hangul
        {"ゆうしゃ", tok::PossibleName},
        {"Held\xc3\xa4r", tok::PossibleName},  // Latin letter with diaeresis
        {"abcd", tok::SpaceSpacial},           // 4 bytes: too short
        {std::string(31, 'a'), tok::SpaceSpacial},
        {"Hero 01", tok::SpaceSpacial},
        {"Hero-01", tok::SpaceSpacial},
        {"Hero\xe2\x80\x8b" "01", tok::SpaceSpacial},  // zero-width space
        {"Hero\xff" "01", tok::SpaceSpacial},          // not UTF-8
        {"Hero\xc0\xaf" "01", tok::SpaceSpacial},      // overlong "/"
        {"Robert'); DROP TABLE account;--", tok::SpaceSpacial},
        {"x' OR '1'='1", tok::SpaceSpacial},
        {"", tok::SpaceSpacial},
        {"takenname", tok::UseingName},  // case-folded
        {"TAKENNAME", tok::UseingName},
        {"Admin_Hero", tok::ProhibitName},
        {"ThornWick1", tok::ProhibitName},
        {"운영자님이다", tok::ProhibitName},
        {"Player12345", tok::ProhibitName},  // the generated names' shape
        {"Guest_777", tok::ProhibitName},
    };
    for (const auto& c : cases) EXPECT_EQ(call("user_name_check.php?", "user_name=" + enc(c.name)), c.token) << c.name;
    // A request without the field gets the same answer as an empty name.
    EXPECT_EQ(call("user_name_check.php?", ""), tok::SpaceSpacial);
    // The SQL-shaped names changed nothing: the account is still there and answers.
    EXPECT_EQ(call("event_info.php?", taken.pair()).front(), '{');
}

TEST_F(AccountScripts, NameInsertReturnsTheUuidOnlyWhenTheNameIsFree) {
    const std::string platform = "&os_type=OS_LINUX&lan_type=EN&is_paid_version=0";
    std::string uuid = call("user_name_insert.php?", "user_name=NewHero" + platform);
    EXPECT_TRUE(std::regex_match(uuid, std::regex("[0-9a-f]{32}"))) << uuid;
    EXPECT_EQ(call("user_name_insert.php?", "user_name=newhero" + platform), tok::UseingName);
    // In a form body the plus sign decodes to a space, so the server sees "new hero" and refuses
    // its form before looking at whether it is free.
    EXPECT_EQ(call("user_name_insert.php?", "user_name=new+hero" + platform), tok::SpaceSpacial);
    EXPECT_EQ(call("user_name_insert.php?", "user_name=MasterOne" + platform), tok::ProhibitName);
    // The check script sees the name that the insert script took, again without regard to case.
    EXPECT_EQ(call("user_name_check.php?", "user_name=NEWHERO"), tok::UseingName);
}

TEST_F(AccountScripts, NameChangeNeedsTheCurrentDeviceAndKeepsNamesUnique) {
    TestAccount a = newAccount(), b = newAccount();
    // Takes the uuid and backup id apart from the account, so a test can mix one account's number
    // with another's credentials; change() below fills in the right backup id.
    auto changeAs = [&](const TestAccount& who, const std::string& uuid, const std::string& backupId,
                        const std::string& name) {
        return call("user_name_change.php?", "user_num=" + std::to_string(who.userNum) + "&change_name=" + enc(name) +
                                                 "&user_uuid=" + uuid + "&backup_id=" + backupId);
    };
    auto change = [&](const TestAccount& who, const std::string& uuid, const std::string& name) {
        return changeAs(who, uuid, who.backupId, name);
    };
    EXPECT_EQ(change(a, b.uuid, "Someone"), tok::NotUseingNameUuid);
    EXPECT_EQ(change(a, "", "Someone"), tok::NotUseingNameUuid);
    // The number and uuid alone, or with another backup id, are a stale device's: no rename.
    EXPECT_EQ(call("user_name_change.php?",
                   "user_num=" + std::to_string(a.userNum) + "&change_name=Someone&user_uuid=" + a.uuid),
              tok::NotUseingNameUuid);
    EXPECT_EQ(changeAs(a, a.uuid, b.backupId, "Someone"), tok::NotUseingNameUuid);
    EXPECT_EQ(change(a, a.uuid, "Someone"), tok::PossibleName);
    // Depends on the rename just above: a now holds Someone, so b meets it in another case.
    EXPECT_EQ(change(b, b.uuid, "SOMEONE"), tok::UseingName);
    EXPECT_EQ(change(a, a.uuid, "SomeOne"), tok::PossibleName);  // its own name in another case
    EXPECT_EQ(change(b, b.uuid, "Some one"), tok::SpaceSpacial);
    // a's old generated name is free again, but its shape stays reserved.
    EXPECT_EQ(change(b, b.uuid, a.name), tok::ProhibitName);
    // The wanted name is a valid one, so the refusal is about who is asking.
    EXPECT_EQ(call("user_name_change.php?", "user_num=abc&change_name=Valid_1&user_uuid=" + a.uuid),
              tok::NotUseingNameUuid);
}

TEST_F(AccountScripts, RetentionCountsOnlyValidTypes) {
    // The accepted range ends at 1000: 1000 passes and 1001 does not. Trailing characters, as in
    // 4x, spoil the whole number.
    struct Case {
        const char* body;
        const char* token;
    } cases[] = {{"retention_type=4", tok::Ok},     {"retention_type=1000", tok::Ok},   {"retention_type=1001", tok::DataError},
                 {"retention_type=-1", tok::DataError}, {"retention_type=4x", tok::DataError}, {"", tok::DataError}};
    for (const auto& c : cases) EXPECT_EQ(call("retention_check.php?", c.body), c.token) << c.body;
}

TEST_F(AccountScripts, ChatReportsAreOncePerLineAndCapped) {
    // The last step adds 86400 seconds to this same offset, which puts it exactly one day after
    // the reports made here.
    shiftClock(noonOffset());
    TestAccount a = newAccount(), b = newAccount();
    // The report is always a's about b; only the uuid and the text vary, so b's uuid here stands
    // for a sender who does not own the account.
    auto report = [&](const std::string& uuid, const std::string& text) {
        return call("chatting_report.php?", "user_num=" + std::to_string(a.userNum) + "&user_name=" + a.name +
                                                "&user_uuid=" + uuid + "&report_user_num=" + std::to_string(b.userNum) +
                                                "&report_user_name=" + b.name + "&report_chatting=" + enc(text));
    };
    EXPECT_EQ(report(b.uuid, "rude"), tok::NotUseingNameUuid);
    // The text holds & and =, which would cut the form into extra fields if enc() did not escape
    // them.
    EXPECT_EQ(report(a.uuid, "rude & loud = bad"), tok::Ok);
    EXPECT_EQ(report(a.uuid, "rude & loud = bad"), tok::AleadyReport);
    EXPECT_EQ(report(a.uuid, std::string(513, 'x')), tok::DataError);
    // The first accepted report and these 19 make 20, the most a day takes. The wrong uuid, the
    // repeat and the 513-byte text must not have used up a place, or this loop would meet the cap
    // early.
    for (int i = 1; i < 20; ++i) EXPECT_EQ(report(a.uuid, "line " + std::to_string(i)), tok::Ok) << i;
    EXPECT_EQ(report(a.uuid, "one too many"), tok::ReportCountMax);
    shiftClock(noonOffset() + 86400);
    // The text refused by the cap was not recorded as reported, so it is accepted the next day
    // instead of counting as a repeat.
    EXPECT_EQ(report(a.uuid, "one too many"), tok::Ok);
}

TEST_F(AccountScripts, OfflineTimeIsTheGapSinceTheLastAuthenticatedRequest) {
    TestAccount a = newAccount();
    EXPECT_EQ(call("offline_time_check.php?", a.pair()), "0");
    shiftClock(590);  // under ten minutes, with room for the real seconds the test takes
    EXPECT_EQ(call("offline_time_check.php?", a.pair()), "0");
    // shiftClock() sets the offset and does not add to the last one: going from 590 to 590 + 3600
    // leaves a gap of 3600 seconds.
    shiftClock(590 + 3600);
    // Another authenticated request sees the gap first; the check still hands it out, once.
    EXPECT_EQ(call("event_info.php?", a.pair()).front(), '{');
    std::string gap = call("offline_time_check.php?", a.pair());
    // The two seconds of tolerance take up the real time that passes between the calls.
    EXPECT_NEAR(std::stod(gap), 3600.0, 2.0);
    EXPECT_EQ(call("offline_time_check.php?", a.pair()), "0");
    // A wrong uuid gets the same "0" as an account with no gap, not an error token.
    EXPECT_EQ(call("offline_time_check.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=x"), "0");
}

}  // namespace
