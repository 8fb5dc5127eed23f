#include <json/json.h>
#include <minizip/unzip.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "server/core/RestoreZip.h"
#include "server/core/Tokens.h"
#include "tests/support/RawConnection.h"
#include "tests/support/SmallDisk.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;
using namespace testing_support;
namespace tok = srv::tok;

namespace {

// A save file over the 8 KiB form limit, with every byte the raw form would trip over.
std::string bigSave() {
    std::string s = "{\"user_name\":\"Hero & Co = 100%\",\"note\":\"a+b c\\u00e9\",\"pad\":\"";
    while (s.size() < 40 * 1024) s += "0123456789&=%+ ?#";
    s += "\",\"level\":77}";
    return s;
}

class BackupScripts : public ServerFixture {
protected:
    std::string save(const TestAccount& a, const std::string& data, bool encode = true) {
        return call("user_data_save.php?", a.triple() + "&user_data=" + (encode ? enc(data) : data));
    }
    std::string stored(int64_t un, int slot = 0) {
        return ctx().db->read([&] {
            auto st = ctx().db->prepare("SELECT data FROM save_blob WHERE user_num = ? AND slot = ?");
            st.bind(1, un).bind(2, slot);
            return st.step() ? st.blob(0) : std::string("<none>");
        });
    }
    // One restore request from another loopback source address; the reply body ("" on failure).
    std::string restoreFrom(const std::string& source, const std::string& code) {
        RawConnection c(port_, source);
        EXPECT_TRUE(c.connected()) << source;
        c.send(postRequest("/thornwick/user_data_backup_01.php?", "backup_code=" + code));
        std::string reply = c.readReply();
        EXPECT_EQ(replyStatus(reply), 200) << source;
        size_t head = reply.find("\r\n\r\n");
        return head == std::string::npos ? std::string() : reply.substr(head + 4);
    }
    // The restore road on another device, with the account's current code: the account as that
    // device holds it afterwards (same number and uuid, the new backup id and code).
    TestAccount restoreElsewhere(const TestAccount& a, const std::string& code) {
        Json::Value v = parseJson(call("user_data_backup_01.php?", "backup_code=" + code));
        std::string path = "/thornwick/file/" + v["date"].asString() + "/" + v["channel"].asString() + "/" +
                           v["user_num"].asString() + "." + v["backup_id"].asString() + ".zip";
        auto zip = client_->Get(path.c_str());
        EXPECT_TRUE(zip && zip->status == 200) << path;
        Json::Value fresh =
            parseJson(call("user_backup_id_reset.php?", a.pair() + "&restore_ticket=" + v["backup_id"].asString()));
        TestAccount now = a;
        now.backupId = fresh["backup_id"].asString();
        now.backupCode = fresh["backup_code"].asString();
        EXPECT_FALSE(now.backupId.empty());
        return now;
    }
};

TEST_F(BackupScripts, ASaveOverEightKibibytesIsStoredByteExact) {
    TestAccount a = newAccount();
    std::string data = bigSave();
    ASSERT_GT(enc(data).size(), 8192u);
    EXPECT_EQ(save(a, data), tok::SaveComplete);
    EXPECT_EQ(stored(a.userNum), data);
    // The raw JSON form, sent as it is, is taken to the end of the body undecoded.
    std::string second = "{\"level\":78,\"memo\":\"x&y=z%41\"}";
    EXPECT_EQ(save(a, second, false), tok::SaveComplete);
    EXPECT_EQ(stored(a.userNum), second);
    EXPECT_EQ(stored(a.userNum, 1), data);  // the previous copy is kept
}

TEST_F(BackupScripts, SaveIdentityAndContentRules) {
    TestAccount a = newAccount(), b = newAccount();
    const std::string data = "{\"level\":1}";
    struct Case {
        std::string body;
        const char* token;
    } cases[] = {
        {b.pair() + "&backup_id=" + a.backupId + "&user_data=" + data, tok::BackupIdError},
        {"user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid + "&backup_id=" + a.backupId +
             "&user_data=" + data, tok::NotUseingNameUuid},
        {"user_num=1&user_uuid=" + a.uuid + "&backup_id=" + a.backupId + "&user_data=" + data, tok::NotUseingNameUuid},
        {a.pair() + "&user_data=" + data, tok::NotUseingNameUuid},
        {a.triple() + "&user_data=" + enc("[1,2]"), tok::DataError},
        {a.triple() + "&user_data=" + enc("{\"cut\":"), tok::DataError},
        {a.triple(), tok::DataError},
    };
    for (const auto& c : cases) EXPECT_EQ(call("user_data_save.php?", c.body), c.token) << c.body;
    EXPECT_EQ(stored(a.userNum), "<none>");
    EXPECT_EQ(stored(b.userNum), "<none>");
}

// A save the server keeps must be exactly one JSON object: whatever else comes is refused and
// nothing is stored (the previous copy stays).
TEST_F(BackupScripts, OnlyExactlyOneJsonObjectIsStored) {
    TestAccount a = newAccount();
    ASSERT_EQ(save(a, "{\"v\":1}"), tok::SaveComplete);
    std::string deep;
    for (int i = 0; i < 1000; ++i) deep += "{\"a\":";
    deep += "1" + std::string(1000, '}');
    struct Case {
        const char* name;
        std::string data;
        bool encode;
    } cases[] = {
        {"bytes after the object", "{\"a\":1}GARBAGE", true},
        {"bytes after the raw object", "{\"a\":1}GARBAGE", false},
        {"a second object", "{\"a\":1}{\"b\":2}", true},
        {"nested a thousand deep", deep, true},
        {"nested a thousand deep, raw", deep, false},
    };
    for (const Case& c : cases) {
        auto r = post("user_data_save.php?", a.triple() + "&user_data=" + (c.encode ? enc(c.data) : c.data));
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(r->status, 200) << c.name;
        EXPECT_EQ(r->body, tok::DataError) << c.name;
    }
    EXPECT_EQ(stored(a.userNum), "{\"v\":1}");
}

TEST_F(BackupScripts, ARepeatedSaveFieldIsRefusedWhereverItStands) {
    TestAccount a = newAccount();
    ASSERT_EQ(save(a, "{\"v\":1}"), tok::SaveComplete);
    for (const std::string& body : {a.triple() + "&user_data={\"a\":1}&user_data={\"b\":2}",
                                    a.triple() + "&user_data=" + enc("{\"a\":1}") + "&user_data=x"}) {
        auto r = post("user_data_save.php?", body);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->status, 400) << body;
    }
    // The field's name inside a JSON string is only text.
    EXPECT_EQ(save(a, "{\"note\":\"a&user_data=b\"}", false), tok::SaveComplete);
    EXPECT_EQ(stored(a.userNum), "{\"note\":\"a&user_data=b\"}");
}

class SmallSaveCap : public BackupScripts {
    std::string extraSettings() const override { return R"({"caps": {"user_data_save_bytes": 20000}})"; }
};

TEST_F(SmallSaveCap, SavesOverTheCapAre413AndKeepTheOldCopy) {
    TestAccount a = newAccount();
    EXPECT_EQ(save(a, "{\"v\":1}"), tok::SaveComplete);
    auto r = post("user_data_save.php?", a.triple() + "&user_data=" + enc(bigSave()));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 413);
    EXPECT_EQ(stored(a.userNum), "{\"v\":1}");
}

TEST_F(BackupScripts, BackupCodesRotateNeedASaveAndAreCappedPerDay) {
    shiftClock(noonOffset());
    TestAccount a = newAccount();
    EXPECT_EQ(call("get_data_bakup_code.php?", a.triple()), tok::NoUserData);  // nothing saved yet
    EXPECT_EQ(save(a, "{}"), tok::SaveComplete);
    EXPECT_EQ(call("get_data_bakup_code.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=" +
                                                   std::string(32, '0')),
              tok::NoUserData);
    std::string previous = a.backupCode;
    for (int i = 0; i < 5; ++i) {
        std::string code = call("get_data_bakup_code.php?", a.triple());
        EXPECT_TRUE(std::regex_match(code, std::regex("[2-9A-HJ-NP-Z]{10}"))) << code;
        EXPECT_NE(code, previous);
        // The old code stops working at once.
        EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=" + previous), tok::BackupCodeInvalid);
        previous = code;
    }
    EXPECT_EQ(call("get_data_bakup_code.php?", a.triple()), tok::BackupCountMax);
    shiftClock(noonOffset() + 86400);
    EXPECT_NE(call("get_data_bakup_code.php?", a.triple()), tok::BackupCountMax);
}

TEST_F(BackupScripts, FullRestoreRoad) {
    TestAccount a = newAccount("7");
    std::string data = bigSave();
    ASSERT_EQ(save(a, data), tok::SaveComplete);
    std::string code = call("get_data_bakup_code.php?", a.triple());

    // Another device restores with the code.
    std::string reply = call("user_data_backup_01.php?", "backup_code=" + code);
    Json::Value v = parseJson(reply);
    ASSERT_TRUE(v.isObject()) << reply;
    for (const char* m : {"date", "channel", "user_num", "backup_id"}) EXPECT_TRUE(v[m].isString()) << m;
    EXPECT_EQ(v["channel"].asString(), "7");
    EXPECT_EQ(v["user_num"].asString(), std::to_string(a.userNum));
    EXPECT_TRUE(std::regex_match(v["date"].asString(), std::regex("20\\d{6}")));
    std::string token = v["backup_id"].asString();
    EXPECT_NE(token, a.backupId);  // the real backup id never leaves the server

    // Before the download, the reset is refused.
    const std::string withTicket = a.pair() + "&restore_ticket=" + token;
    EXPECT_EQ(call("user_backup_id_reset.php?", withTicket), "");

    std::string path = "/thornwick/file/" + v["date"].asString() + "/" + v["channel"].asString() + "/" +
                       v["user_num"].asString() + "." + token + ".zip";
    auto zip = client_->Get(path.c_str());
    ASSERT_TRUE(zip);
    ASSERT_EQ(zip->status, 200);
    std::string zipPath = dir_->file("restore.zip");
    std::ofstream(zipPath, std::ios::binary) << zip->body;
    std::string entry;
    ASSERT_TRUE(srv::RestoreZip::readEntry(zipPath, std::to_string(a.userNum) + ".txt", entry));
    EXPECT_EQ(entry, data);

    // The new device asks for a new backup id with the ticket it downloaded: once per ticket.
    // The number and uuid alone (what a stale device holds as well) or another ticket get nothing.
    EXPECT_EQ(call("user_backup_id_reset.php?", a.pair()), "");
    EXPECT_EQ(call("user_backup_id_reset.php?", a.pair() + "&restore_ticket="), "");
    EXPECT_EQ(call("user_backup_id_reset.php?", a.pair() + "&restore_ticket=" + a.backupId), "");
    Json::Value fresh = parseJson(call("user_backup_id_reset.php?", withTicket));
    ASSERT_TRUE(fresh["backup_id"].isString());
    ASSERT_TRUE(fresh["backup_code"].isString());
    EXPECT_NE(fresh["backup_id"].asString(), a.backupId);
    EXPECT_NE(fresh["backup_code"].asString(), code);
    EXPECT_EQ(call("user_backup_id_reset.php?", withTicket), "");

    TestAccount restored = a;
    restored.backupId = fresh["backup_id"].asString();
    EXPECT_EQ(call("user_backup_id_check.php?", restored.triple()), tok::BackupIdOk);
    EXPECT_EQ(save(restored, data), tok::SaveComplete);

    // The old device is now stale everywhere.
    EXPECT_EQ(call("user_backup_id_check.php?", a.triple()), tok::BackupIdError);
    EXPECT_EQ(save(a, "{\"old\":true}"), tok::BackupIdError);
    EXPECT_EQ(stored(a.userNum), data);
    EXPECT_EQ(call("user_data_update.php?", a.triple() + "&user_level=3"),
              "{\"Result\":\"block_error\",\"Time_Scale\":0}");
}

TEST_F(BackupScripts, AStaleDeviceCannotTakeTheAccountFromTheOneThatRestoredIt) {
    TestAccount old = newAccount();
    ASSERT_EQ(save(old, "{\"v\":1}"), tok::SaveComplete);
    TestAccount owner = restoreElsewhere(old, old.backupCode);
    ASSERT_EQ(save(owner, "{\"v\":2}"), tok::SaveComplete);
    const std::string un = std::to_string(old.userNum);

    // The old device keeps the number and uuid (and its old backup id): every change of the
    // account's identity or credentials is refused, whether it sends the old id or none.
    for (const std::string& id : {std::string("&backup_id=") + old.backupId, std::string()}) {
        SCOPED_TRACE(id.empty() ? "no backup id" : "the old backup id");
        EXPECT_NE(call("user_uuid_reset.php?", old.pair() + id).size(), 32u) << "no fresh uuid";
        EXPECT_EQ(call("get_data_bakup_code.php?", old.pair() + id), tok::NoUserData);
        EXPECT_EQ(call("user_name_change.php?", "user_num=" + un + "&change_name=Thief_1&user_uuid=" + old.uuid + id),
                  tok::NotUseingNameUuid);
    }
    EXPECT_EQ(call("user_uuid_reset.php?", old.triple()), tok::UuidInvalid);

    // The owner's device works throughout: saves, syncs and checks, and the changes themselves.
    EXPECT_EQ(call("user_backup_id_check.php?", owner.triple()), tok::BackupIdOk);
    EXPECT_EQ(save(owner, "{\"v\":3}"), tok::SaveComplete);
    EXPECT_EQ(call("user_data_update.php?", owner.triple() + "&user_level=4"),
              "{\"Result\":\"user_data_update_complete\",\"Time_Scale\":0}");
    EXPECT_EQ(stored(owner.userNum), "{\"v\":3}");
    EXPECT_EQ(call("user_name_change.php?",
                   "user_num=" + un + "&change_name=Owner_1&user_uuid=" + owner.uuid + "&backup_id=" + owner.backupId),
              tok::PossibleName);
    std::string code = call("get_data_bakup_code.php?", owner.triple());
    EXPECT_TRUE(std::regex_match(code, std::regex("[2-9A-HJ-NP-Z]{10}"))) << code;
    std::string uuid = call("user_uuid_reset.php?", owner.triple());
    ASSERT_TRUE(std::regex_match(uuid, std::regex("[0-9a-f]{32}"))) << uuid;
    owner.uuid = uuid;
    EXPECT_EQ(save(owner, "{\"v\":4}"), tok::SaveComplete);
}

// Each refusal of a uuid reset or a load of the saved copy names what is wrong: the number, the
// uuid, or the missing backup id (the number and uuid then hold); nothing changes.
TEST_F(BackupScripts, UuidResetAndLoadRefusalsNameWhatIsWrong) {
    TestAccount a = newAccount(), b = newAccount();
    const std::string un = "user_num=" + std::to_string(a.userNum);
    struct Case {
        std::string body;
        const char* token;
    } cases[] = {
        {a.pair(), tok::BackupIdMissing},
        {un + "&user_uuid=" + b.uuid, tok::UuidInvalid},
        {un + "&user_uuid=" + b.uuid + "&backup_id=" + a.backupId, tok::UuidInvalid},
        {"user_num=999&user_uuid=" + a.uuid + "&backup_id=" + a.backupId, tok::UserNumberInvalid},
        {"user_uuid=" + a.uuid + "&backup_id=" + a.backupId, tok::UserNumberInvalid},
    };
    for (const char* script : {"user_uuid_reset.php?", "user_data_load.php?"})
        for (const Case& c : cases) EXPECT_EQ(call(script, c.body), c.token) << script << " " << c.body;
    EXPECT_EQ(call("user_backup_id_check.php?", a.triple()), tok::BackupIdOk) << "the account is as it was";
}

// The server's data on a disk of its own that fills up.
class FullDisk : public BackupScripts {
protected:
    SmallDisk disk{16 << 20};
    std::string dataFolder() const override { return disk.mounted() ? disk.file("data") : dir_->file("data"); }
    void SetUp() override {
        if (!disk.mounted()) GTEST_SKIP() << disk.whyNot();
        BackupScripts::SetUp();
    }
};

// A save the full disk cannot take is answered 507 with a body that says why and leaves the copy
// before it whole; the load, which only reads, still hands that copy back, though marking the
// account active a minute on is a write the disk cannot take; once room is freed the saves go on.
TEST_F(FullDisk, ASaveIsRefusedWithWhyAndTheLoadStillAnswers) {
    TestAccount a = newAccount();
    const std::string first = "{\"level\":1,\"pad\":\"" + std::string(2048, 'a') + "\"}";
    const std::string second = "{\"level\":2,\"pad\":\"" + std::string(2048, 'b') + "\"}";
    ASSERT_EQ(save(a, first), tok::SaveComplete);
    disk.fill();
    auto refused = post("user_data_save.php?", a.triple() + "&user_data=" + enc(second));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 507);
    EXPECT_EQ(refused->body, "The server's disk is full: nothing of this request was stored.");
    passTime(60);
    EXPECT_EQ(call("user_data_load.php?", a.triple()), first);
    EXPECT_EQ(call("user_data_load.php?", a.pair()), tok::BackupIdMissing) << "its refusals read as they do";
    EXPECT_EQ(stored(a.userNum), first);
    EXPECT_EQ(stored(a.userNum, 1), "<none>");
    disk.free();
    EXPECT_EQ(save(a, second), tok::SaveComplete);
    EXPECT_EQ(call("user_data_load.php?", a.triple()), second);
    EXPECT_EQ(stored(a.userNum, 1), first);
}

TEST_F(BackupScripts, RestoreRefusals) {
    TestAccount saved = newAccount(), empty = newAccount(), banned = newAccount();
    ASSERT_EQ(save(saved, "{}"), tok::SaveComplete);
    ASSERT_EQ(save(banned, "{}"), tok::SaveComplete);
    ASSERT_EQ(post("moderation", "user_num=" + std::to_string(banned.userNum) + "&forever=1", "/__test/")->body, "ok");
    struct Case {
        std::string body;
        const char* token;
    } cases[] = {
        {"backup_code=" + saved.backupCode, nullptr},
        {"backup_code=" + empty.backupCode, tok::NoSavedFile},
        {"backup_code=" + banned.backupCode, tok::BackupIdInvalid},
        {"backup_code=ZZZZZZZZZZ", tok::BackupCodeInvalid},
        {"backup_code=", tok::BackupCodeInvalid},
        {"", tok::BackupCodeInvalid},
        {"backup_code=" + enc("' OR 1=1 --"), tok::BackupCodeInvalid},
        {"backup_code=" + std::string(33, 'A'), tok::BackupCodeInvalid},
    };
    for (const auto& c : cases) {
        std::string body = call("user_data_backup_01.php?", c.body);
        EXPECT_FALSE(body.empty()) << c.body;  // never ""
        if (c.token)
            EXPECT_EQ(body, c.token) << c.body;
        else
            EXPECT_EQ(body.front(), '{') << body;
    }
}

TEST_F(BackupScripts, AZipThatCannotBeWrittenIsReportedAndIssuesNoTicket) {
    TestAccount a = newAccount("4");
    ASSERT_EQ(save(a, "{}"), tok::SaveComplete);
    // A plain file where the files folder should be: no archive can be made under it.
    std::filesystem::remove_all(ctx().filesDir);
    std::ofstream(ctx().filesDir) << "in the way";
    EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=" + a.backupCode), tok::ZipFailed);
    auto tickets = ctx().db->read([&] {
        auto st = ctx().db->prepare("SELECT COUNT(*) FROM restore_ticket");
        st.step();
        return st.i64(0);
    });
    EXPECT_EQ(tickets, 0);
    std::filesystem::remove(ctx().filesDir);
    std::filesystem::create_directories(ctx().filesDir);
    EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=" + a.backupCode).front(), '{');
}

TEST_F(BackupScripts, RestoreAttemptsAreLimitedPerSource) {
    TestAccount a = newAccount();
    ASSERT_EQ(save(a, "{}"), tok::SaveComplete);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=WRONGWRONG"), tok::BackupCodeInvalid);
    // Even the right code is refused until the window has passed.
    EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=" + a.backupCode), tok::BackupCodeInvalid);
    // ... from that source only: another one restores at once.
    EXPECT_EQ(restoreFrom("127.0.0.2", a.backupCode).front(), '{');
    shiftClock(61);
    EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=" + a.backupCode).front(), '{');
}

TEST_F(BackupScripts, JunkCodesFromManySourcesNeverLockARealCodeOut) {
    TestAccount a = newAccount();
    ASSERT_EQ(save(a, "{}"), tok::SaveComplete);
    // 90 junk codes in a minute, nine from each of ten sources (each stays under its own limit).
    for (int source = 0; source < 10; ++source)
        for (int i = 0; i < 9; ++i)
            EXPECT_EQ(restoreFrom("127.0.0." + std::to_string(10 + source), "JUNK" + std::to_string(source * 10 + i)),
                      tok::BackupCodeInvalid);
    EXPECT_EQ(call("user_data_backup_01.php?", "backup_code=" + a.backupCode).front(), '{');
    // Failures of one junk code from many sources lock that code, never the real one beside it.
    for (int source = 0; source < 6; ++source)
        EXPECT_EQ(restoreFrom("127.0.0." + std::to_string(30 + source), "SAMEJUNK22"), tok::BackupCodeInvalid);
    EXPECT_EQ(restoreFrom("127.0.0.40", a.backupCode).front(), '{');
}

TEST_F(BackupScripts, DownloadsNeedALiveTicketAndPlainPathParts) {
    TestAccount a = newAccount("2");
    ASSERT_EQ(save(a, "{\"x\":1}"), tok::SaveComplete);
    Json::Value v = parseJson(call("user_data_backup_01.php?", "backup_code=" + a.backupCode));
    std::string date = v["date"].asString(), token = v["backup_id"].asString(), un = std::to_string(a.userNum);
    std::string good = "/thornwick/file/" + date + "/2/" + un + "." + token + ".zip";
    struct Case {
        std::string path;
        int status;
    } cases[] = {
        {good, 200},
        {good, 200},  // a retry of the same live ticket
        {"/thornwick/file/" + date + "/3/" + un + "." + token + ".zip", 404},
        {"/thornwick/file/" + date + "/2/" + std::to_string(a.userNum + 1) + "." + token + ".zip", 404},
        {"/thornwick/file/" + date + "/2/" + un + ".WRONGTOKEN.zip", 404},
        {"/thornwick/file/" + date + "/2/../../settings.json", 404},
        {"/thornwick/file/%2e%2e/%2e%2e/settings.json", 404},
        {"/thornwick/file/" + date + "/2/" + un + "." + token + ".zip/x", 404},
        {"/thornwick/file/", 404},
    };
    for (const auto& c : cases) {
        auto r = client_->Get(c.path.c_str());
        ASSERT_TRUE(r) << c.path;
        EXPECT_EQ(r->status, c.status) << c.path;
    }
    shiftClock(601);  // tickets live ten minutes
    auto r = client_->Get(good.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 404);
}

TEST_F(BackupScripts, ResetWindowClosesFifteenMinutesAfterTheDownload) {
    TestAccount a = newAccount("1");
    ASSERT_EQ(save(a, "{}"), tok::SaveComplete);
    Json::Value v = parseJson(call("user_data_backup_01.php?", "backup_code=" + a.backupCode));
    std::string path = "/thornwick/file/" + v["date"].asString() + "/1/" + std::to_string(a.userNum) + "." +
                       v["backup_id"].asString() + ".zip";
    ASSERT_EQ(client_->Get(path.c_str())->status, 200);
    shiftClock(901);
    EXPECT_EQ(call("user_backup_id_reset.php?", a.pair() + "&restore_ticket=" + v["backup_id"].asString()), "");
    EXPECT_EQ(call("user_backup_id_reset.php?", "user_num=" + std::to_string(a.userNum) + "&user_uuid=" +
                                                    std::string(32, 'f')),
              tok::UuidInvalid);
    EXPECT_EQ(call("user_backup_id_reset.php?", "user_num=5&user_uuid=" + a.uuid), tok::UserNumberInvalid);
}

TEST_F(BackupScripts, BackupIdCheckTokens) {
    TestAccount a = newAccount(), b = newAccount();
    struct Case {
        std::string body;
        const char* token;
    } cases[] = {
        {a.triple(), tok::BackupIdOk},
        {"user_num=77&user_uuid=" + a.uuid + "&backup_id=" + a.backupId, tok::UserNumError},
        {"user_uuid=" + a.uuid + "&backup_id=" + a.backupId, tok::UserNumError},
        {"user_num=" + std::to_string(a.userNum) + "&user_uuid=" + b.uuid + "&backup_id=" + a.backupId, tok::UserUuidError},
        {a.pair() + "&backup_id=" + b.backupId, tok::BackupIdError},
        {a.pair(), tok::BackupIdError},
    };
    for (const auto& c : cases) EXPECT_EQ(call("user_backup_id_check.php?", c.body), c.token) << c.body;
}

}  // namespace

namespace {

// A data folder from before the copies and slots: its saves come through byte for byte, under the
// same name, and keep rotating.
TEST(SaveStorage, AnOlderSaveTableMovesIntoCopiesAndSlots) {
    testing_support::TempDir dir;
    srv::ServerOptions o = server_test::olderDataFolder(dir,
        "CREATE TABLE save_blob (user_num INTEGER NOT NULL, slot INTEGER NOT NULL, "
        "data BLOB NOT NULL, size INTEGER NOT NULL, saved_at INTEGER NOT NULL, "
        "PRIMARY KEY (user_num, slot));"
        "INSERT INTO save_blob VALUES (7, 0, '{\"new\":1}', 9, 200), (7, 1, '{\"old\":1}', 9, 100);");
    server_test::eachOfTwoStarts(o, [](srv::Database& db, int start) {
        auto stored = [&](int slot) {
            return db.read([&] {
                auto st = db.prepare("SELECT data, saved_at FROM save_blob WHERE user_num = 7 AND slot = ?");
                st.bind(1, slot);
                return st.step() ? st.blob(0) + "@" + std::to_string(st.i64(1)) : std::string("<none>");
            });
        };
        EXPECT_EQ(stored(0), "{\"new\":1}@200") << "start " << start;
        EXPECT_EQ(stored(1), "{\"old\":1}@100") << "start " << start;
        auto kind = db.read([&] {
            auto st = db.prepare("SELECT type FROM sqlite_master WHERE name = 'save_blob'");
            return st.step() ? st.text(0) : std::string();
        });
        EXPECT_EQ(kind, "view");
    });
}

}  // namespace
