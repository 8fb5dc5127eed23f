// The whole restore road against the local server: save upload, backup code, restore reply, zip
// download, import through the staging file, new backup id and code, and the old device refused.
#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <zlib.h>

#include <fstream>
#include <sstream>

#include "engine/files/FileUtils.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "screens/growth/C_COSTUME_MGR.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

// Drives the client's restore, uuid reset and save load, then reads the outcome from the device's
// fields, the notices and the request log. Tests on RestoreTest send to the fixture's server,
// while those on ScriptedRestoreTest get replies written in the test. A typical step sends, lets
// settle() take in the replies, and checks. The singletons behind dm, C_JSON_MGR and the log carry
// state from one step to the next, so notices or the log are cleared before a step whose counts
// must stand alone.
class RestoreTest : public ClientFixture {
protected:
    // A substring match over the whole log, so the number covers everything since the last
    // clear().
    int requestsTo(const std::string& script) {
        int n = 0;
        for (const auto& e : eng::HttpRequestLog::instance().entries())
            if (e.url.find(script) != std::string::npos) ++n;
        return n;
    }
    // The name is joined to the writable path as it stands, so it may carry a folder, as in
    // "data/b.txt".
    bool exists(const std::string& name) {
        return eng::FileUtils::getInstance()->isFileExist(eng::FileUtils::getInstance()->getWritablePath() + name);
    }
};

// One process plays both devices. Wiping the number, uuid and backup id in dm makes it the second
// device; putting the old backup id back later makes it the first again.
TEST_F(RestoreTest, ABackupCodeBringsTheSavedCopyToANewDeviceAndRetiresTheOldOne) {
    signUp();
    // The & would end the form field early if the save went out unescaped, so finding the marker
    // whole after the restore also shows that the encoding held.
    C_JSON_MGR::getInstance()->setStringForKey("marker", "saved on the first device & kept", true);
    // The save has to be uploaded as well as the code requested: a code for an account with no
    // stored copy is refused, as the next test shows.
    client->onHttpPostUserDataAutoSave();
    client->onPostGetBackupKey(nullptr);
    ASSERT_TRUE(settle());
    const int userNum = dm->getUserNumber();
    // Taken as copies, because the restore replaces these fields in dm and the old values are
    // still needed for the comparisons and for playing the old device.
    const std::string uuid = dm->getUUID(), oldBackupId = dm->getBackupId(), code = dm->getBackupCode();
    ASSERT_EQ(code.size(), 10u);

    // The second device starts from a save of its own.
    C_JSON_MGR::getInstance()->setStringForKey("marker", "local", true);
    // With no identity left in dm, the number and uuid found after the restore can only have come
    // from it.
    dm->setUserNumber(0);
    dm->setUUID("");
    dm->setBackupId("");
    // Without this the first device's upload would still be in the log and the single save
    // expected below would count as two.
    eng::HttpRequestLog::instance().clear();
    eng::Node* layer = keptNode();
    // This one call sets off the whole chain: ticket reply, download, import, backup id reset and
    // the upload that follows it.
    client->onPostUserDataBackup(layer, code);
    ASSERT_TRUE(settle(20));

    EXPECT_EQ(C_JSON_MGR::getInstance()->getStringForKey("marker"), "saved on the first device & kept");
    // The number and uuid belong to the account and come back unchanged; just the backup id and
    // code are renewed, and that is what shuts out the first device.
    EXPECT_EQ(dm->getUserNumber(), userNum);
    EXPECT_EQ(dm->getUUID(), uuid);
    EXPECT_NE(std::string(dm->getBackupId()), oldBackupId);
    EXPECT_EQ(std::string(dm->getBackupId()).size(), 16u);
    EXPECT_NE(std::string(dm->getBackupCode()), code);
    EXPECT_EQ(requestsTo("user_backup_id_reset.php?"), 1);
    EXPECT_EQ(requestsTo("user_data_save.php?"), 1);  // the copy now carries the new backup id
    EXPECT_EQ(client->getNotices()->count("restart"), 1);
    EXPECT_FALSE(exists("user_data1.json"));
    // Cuts the path down to its file name: "x/y/5.T.zip" gives "5.T.zip". With no slash, rfind
    // returns npos, adding one wraps to 0, and the whole string is kept.
    EXPECT_FALSE(exists(client->getZipPath().substr(client->getZipPath().rfind('/') + 1)));
    // The download path names only the one-time ticket, never the account's backup id.
    EXPECT_EQ(client->getDownloadUrl().find(dm->getBackupId()), std::string::npos);

    // The old device still holds the old backup id: its check, sync and save are refused.
    const std::string newBackupId = dm->getBackupId();
    // Number and uuid still match the account, so the refusals that follow can only be due to the
    // backup id.
    dm->setBackupId(oldBackupId.c_str());
    client->onPostBackupidCheck(layer);
    ASSERT_TRUE(settle());
    // The same stale id ends in 4 through the check but in 5 through the sync below, so the two
    // results must not be merged.
    EXPECT_EQ(dm->getBlockType(), 4);
    client->onPostUserDataUpdate(layer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getBlockType(), 5);
    // Built by hand so that the server itself has to refuse, whatever block state the client is
    // in. %7B%7D is an encoded {}.
    std::string stale = "user_num=" + std::to_string(userNum) + "&user_uuid=" + uuid + "&backup_id=" + oldBackupId +
                        "&user_data=%7B%7D";
    EXPECT_EQ(raw("/thornwick/user_data_save.php?", stale), "backup_id error");
    // The used code no longer restores.
    dm->setBackupId(newBackupId.c_str());
    // Earlier notices would otherwise be part of the toast count, which must show this one refusal
    // alone.
    client->getNotices()->clearNotices();
    client->onPostUserDataBackup(layer, code);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("platform_toast"), 1);
}

TEST_F(RestoreTest, TheServersRefusalsAreShownAndNothingIsFetched) {
    signUp();
    client->onPostGetBackupKey(nullptr);  // a code, but nothing saved yet
    ASSERT_TRUE(settle());
    std::string code = dm->getBackupCode();
    // One code that matches no account and one real code whose account has no stored save. The
    // toast is compared as a whole string, so it has to match word for word.
    struct Case {
        std::string code;
        const char* toast;
    } cases[] = {
        {"ZZZZZZZZZZ", "Your backdup_code is invalid."},
        {code, "Error : Don't search file!!!"},
    };
    eng::Node* layer = keptNode();
    for (const auto& c : cases) {
        client->getNotices()->clearNotices();
        client->onPostUserDataBackup(layer, c.code);
        ASSERT_TRUE(settle());
        // An ASSERT, since back() on the next line needs at least one notice to exist.
        ASSERT_EQ(client->getNotices()->count("platform_toast"), 1) << c.code;
        EXPECT_EQ(client->getNotices()->notices().back().text, c.toast);
        EXPECT_FALSE(client->isDownloading());
    }
    // The log is not cleared between the two cases, so this zero covers both.
    EXPECT_EQ(requestsTo("user_backup_id_reset.php?"), 0);
}

// A uuid reset gives the account a fresh uuid that the server takes from then on; the old one
// and any mix of one account's number with another's uuid are refused and change no one.
TEST_F(RestoreTest, AUuidResetReplacesTheAccountsUuidAndRetiresTheOldOne) {
    // The first account stays on the server as the stranger; the second sign-up replaces it in dm
    // and becomes the one under test.
    signUp();
    const int other = dm->getUserNumber();
    const std::string otherUuid = dm->getUUID();
    signUp();
    const int me = dm->getUserNumber();
    const std::string oldUuid = dm->getUUID(), backupId = dm->getBackupId();
    // Planted so that the empty code checked after the reset shows it was dropped, not that there
    // never was one.
    dm->setBackupCode("ABCDEFGHJK");
    eng::Node* layer = keptNode();

    // num and uuid are put into dm for one attempt; toast is a text key, not the text itself.
    struct Refusal {
        const char* what;
        int num;
        std::string uuid;
        eng::Node* layer;
        const char* toast;  // nullptr: nothing shown
    };
    const std::vector<Refusal> refusals = {
        {"another account's uuid", me, otherUuid, layer, "TEXT_MAIN_195"},
        {"a number that names no account", 99999990, oldUuid, layer, "TEXT_MAIN_194"},
        {"no layer, no toast", me, otherUuid, nullptr, nullptr},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.what);
        dm->setUserNumber(r.num);
        dm->setUUID(r.uuid.c_str());
        client->getNotices()->clearNotices();
        client->onPostUuidReset(r.layer);
        ASSERT_TRUE(settle());
        // The sum allows one of the two texts at most, and the next check says which. A sum of 1
        // with the expected text seen once means the other was not shown.
        EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_195")) + toasts(dm->getTextData("TEXT_MAIN_194")), r.toast ? 1 : 0);
        if (r.toast) {
            EXPECT_EQ(toasts(dm->getTextData(r.toast)), 1);
        }
        // A refused reset leaves exactly the pair that was sent, even a wrong one.
        EXPECT_EQ(dm->getUUID(), r.uuid);
        EXPECT_EQ(client->getNotices()->count("restart"), 0);
    }

    dm->setUserNumber(me);
    // The last refusal left the other account's uuid in dm, and the reset is granted only to a
    // matching pair.
    dm->setUUID(oldUuid.c_str());
    client->getNotices()->clearNotices();
    eng::HttpRequestLog::instance().clear();
    client->onPostUuidReset(layer);
    ASSERT_TRUE(settle());
    const std::string fresh = dm->getUUID();
    EXPECT_EQ(fresh.size(), 32u);
    EXPECT_NE(fresh, oldUuid);
    EXPECT_NE(fresh, otherUuid);
    // The uuid is held both in dm and in the save data, and the two have to change together.
    EXPECT_EQ(C_JSON_MGR::getInstance()->getStringForKey("user_uuid"), fresh);
    EXPECT_STREQ(dm->getBackupCode(), "") << "the code of the old identity is dropped";
    EXPECT_EQ(requestsTo("user_data_save.php?"), 1);
    EXPECT_EQ(client->getNotices()->count("restart"), 1);

    // The backup id is the second account's in all four calls; only the number and uuid vary.
    auto check = [&](int num, const std::string& uuid) {
        return raw("/thornwick/user_backup_id_check.php?",
                   "user_num=" + std::to_string(num) + "&user_uuid=" + uuid + "&backup_id=" + backupId);
    };
    EXPECT_EQ(check(me, fresh), "backup_id_ok");
    EXPECT_EQ(check(me, oldUuid), "user_uuid error");
    // The uuid is tested before the backup id. This pair passes the first test and fails on the
    // second, since the backup id sent is not this account's; a lost uuid would answer "user_uuid
    // error".
    EXPECT_EQ(check(other, otherUuid), "backup_id error") << "the other account keeps its own uuid";
    EXPECT_EQ(check(other, fresh), "user_uuid error");
    // The save the reset uploaded went through under the new uuid.
    client->onHttpPostUserDataLoad(layer);
    ASSERT_TRUE(settle());
    EXPECT_EQ(client->getNotices()->count("replace_scene"), 1);
}

// The server's copy of the save comes back to the device that holds the account's current
// backup id, and only to it; a refusal leaves the local save and the running scene alone.
TEST_F(RestoreTest, AUserDataLoadBringsBackTheServersCopy) {
    signUp();
    eng::Node* layer = keptNode();
    // The toast is checked before settle() because it must not wait for the reply. The ASSERT
    // inside leaves just this lambda, so the test goes on after a failed settle.
    auto load = [&] {
        client->getNotices()->clearNotices();
        client->onHttpPostUserDataLoad(layer);
        EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_148")), 1) << "shown as soon as it is sent";
        ASSERT_TRUE(settle());
    };
    C_JSON_MGR::getInstance()->setStringForKey("marker", "local", true);
    load();
    EXPECT_EQ(C_JSON_MGR::getInstance()->getStringForKey("marker"), "local") << "nothing saved yet";
    EXPECT_EQ(client->getNotices()->count("replace_scene"), 0);

    C_JSON_MGR::getInstance()->setStringForKey("marker", "on the server", true);
    client->onHttpPostUserDataAutoSave();
    ASSERT_TRUE(settle());
    // Changed after the upload so that the two copies differ and the marker tells which one is in
    // place.
    C_JSON_MGR::getInstance()->setStringForKey("marker", "local", true);

    // The refusals below keep bare pointers into these strings, so they must be copies that
    // outlive the loop while dm's own fields are overwritten.
    const std::string backupId = dm->getBackupId(), uuid = dm->getUUID();
    struct Refusal {
        const char* what;
        const char* backupId;
        const char* uuid;
    };
    // Each row spoils one half of the identity and keeps the other right, so each check is tried
    // on its own.
    for (const Refusal& r : {Refusal{"a stale backup id", "StaleBackupId001", uuid.c_str()},
                             Refusal{"a foreign uuid", backupId.c_str(), "0123456789abcdef0123456789abcdef"}}) {
        SCOPED_TRACE(r.what);
        dm->setBackupId(r.backupId);
        dm->setUUID(r.uuid);
        load();
        EXPECT_EQ(C_JSON_MGR::getInstance()->getStringForKey("marker"), "local");
        EXPECT_EQ(client->getNotices()->count("replace_scene"), 0);
        EXPECT_FALSE(exists("user_data1.json"));
    }
    // The last refusal left a foreign uuid behind; the load that should succeed needs both values
    // back.
    dm->setBackupId(backupId.c_str());
    dm->setUUID(uuid.c_str());

    // Gives the load a costume cell to remove; with an empty list and layer the two checks at the
    // end would prove nothing.
    layer->addChild(C_COSTUME_MGR::init()->createSlot());
    load();
    EXPECT_EQ(C_JSON_MGR::getInstance()->getStringForKey("marker"), "on the server");
    EXPECT_FALSE(exists("user_data1.json"));
    EXPECT_EQ(client->getNotices()->count("replace_scene"), 1);
    EXPECT_EQ(client->getNotices()->notices().back().text, "MainScene");
    EXPECT_EQ(C_COSTUME_MGR::getInstance()->getListSize(), 0);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the costume cells are detached";
    // The manager was created by this test and is a singleton, so it is released here rather than
    // left for the next one.
    C_COSTUME_MGR::release();
}

// Keeps the client and its state from the base class but answers its requests from rules the test
// adds, for replies that the server cannot easily be brought to give.
class ScriptedRestoreTest : public RestoreTest {
protected:
    void SetUp() override {
        RestoreTest::SetUp();
        // The existing HttpClient goes first, so that the one made for the next request picks up
        // the fake as its transport.
        eng::HttpClient::destroyInstance();
        fake = std::make_shared<eng::FakeTransport>();
        eng::HttpClient::setDefaultTransport(fake);
        eng::HttpRequestLog::instance().clear();
    }
};

TEST_F(ScriptedRestoreTest, AnUnusableReplyOrAFailedDownloadStopsBeforeTheBackupIdReset) {
    // The reply's members become parts of the download path and of the local file name: user_num 5
    // and backup_id NoSuchTicket00 give 5.NoSuchTicket00.zip. Values holding path characters are
    // therefore refused before any download. A bare number is accepted for user_num, since the
    // last row gets as far as the download.
    struct Case {
        const char* what;
        std::string reply;
        const char* toast;
    } cases[] = {
        {"blank", "", "Recover Error : blank"},
        {"not JSON", "<html>oops</html>", "Recover Error : reply"},
        {"missing member", R"({"date":"20260101","channel":"1","user_num":"5"})", "Recover Error : reply"},
        {"path in a member", R"({"date":"20260101","channel":"1","user_num":"../5","backup_id":"abc"})",
         "Recover Error : reply"},
        {"separator in a member", R"({"date":"20260101","channel":"1","user_num":"5","backup_id":"a/b"})",
         "Recover Error : reply"},
        // Well formed, but the server has no such ticket: the download fails.
        {"unknown ticket", R"({"date":"20260101","channel":"1","user_num":5,"backup_id":"NoSuchTicket00"})",
         "Recover Error : download"},
    };
    eng::Node* layer = keptNode();
    // A recognisable value that a reset would replace, so finding it afterwards shows that none
    // was applied.
    dm->setBackupId("KeepThisBackupId");
    for (const auto& c : cases) {
        // Rules stay until cleared, so the reply of the round before would otherwise still be in
        // force.
        fake->clearRules();
        fake->addReply("user_data_backup_01.php", 200, c.reply);
        client->getNotices()->clearNotices();
        client->onPostUserDataBackup(layer, "ABCDEFGHJK");
        ASSERT_TRUE(settle()) << c.what;
        ASSERT_EQ(client->getNotices()->count("platform_toast"), 1) << c.what;
        EXPECT_EQ(client->getNotices()->notices().back().text, c.toast) << c.what;
        EXPECT_EQ(requestsTo("user_backup_id_reset.php?"), 0) << c.what;
        EXPECT_EQ(client->getNotices()->count("restart"), 0) << c.what;
        EXPECT_STREQ(dm->getBackupId(), "KeepThisBackupId") << c.what;
    }
}

// The ban comes as plain text, which is no JSON either, yet it must end in a block and a popup and
// not in the "Recover Error : reply" toast.
TEST_F(ScriptedRestoreTest, ABannedAccountIsBlocked) {
    fake->addReply("user_data_backup_01.php", 200, "Your backup id is invalid.");
    eng::Node* layer = keptNode();
    client->onPostUserDataBackup(layer, "ABCDEFGHJK");
    ASSERT_TRUE(settle());
    EXPECT_EQ(dm->getBlockType(), 5);
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_BLOCK), 1);
}

// Both members must be present and be strings: 12 as backup_id is refused although the code beside
// it is good. The accepted reply has to stay last, because nothing puts the old id back between
// rounds and a later refusal would still find NewBackupId00001.
TEST_F(ScriptedRestoreTest, BackupIdResetNeedsBothMembers) {
    dm->setBackupId("KeepThisBackupId");
    struct Case {
        const char* reply;
        bool applied;
    } cases[] = {
        {R"({"backup_id":"no_result"})", false},
        {R"({"backup_id":"NewBackupId00001"})", false},
        {R"({"backup_id":12,"backup_code":"ABCDEFGHJK"})", false},
        {"Your uuid is invalid.", false},
        {R"({"backup_id":"NewBackupId00001","backup_code":"ABCDEFGHJK"})", true},
    };
    for (const auto& c : cases) {
        fake->clearRules();
        fake->addReply("user_backup_id_reset.php", 200, c.reply);
        // An applied reset is followed by an upload of the save, which needs a reply of its own.
        fake->addReply("", 200, "user_data_save_complete");
        client->getNotices()->clearNotices();
        client->onPostBackupidReset(nullptr);
        ASSERT_TRUE(settle());
        EXPECT_EQ(std::string(dm->getBackupId()) == "NewBackupId00001", c.applied) << c.reply;
        EXPECT_EQ(client->getNotices()->count("restart"), c.applied ? 1 : 0) << c.reply;
    }
}

// The reply table of the uuid reset where the server cannot be made to answer: an empty body.
TEST_F(ScriptedRestoreTest, AnEmptyUuidResetReplyKeepsTheUuid) {
    dm->setUUID("00112233445566778899aabbccddeeff");
    fake->addReply("user_uuid_reset.php", 200, "");
    // A layer is passed because the reset shows its toast only over one.
    client->onPostUuidReset(eng::Node::create());
    ASSERT_TRUE(settle());
    EXPECT_STREQ(dm->getUUID(), "00112233445566778899aabbccddeeff");
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_193")), 1);
    EXPECT_EQ(client->getNotices()->count("restart"), 0);
}

TEST_F(ScriptedRestoreTest, ACancelledDownloadLeavesNoFileAndNoReset) {
    fake->addReply("user_data_backup_01.php", 200,
                   R"({"date":"20260101","channel":"1","user_num":"5","backup_id":"NoSuchTicket00"})");
    client->onPostUserDataBackup(eng::Node::create(), "ABCDEFGHJK");
    // settle() would carry the download to its end. Stepping stops in the gap where the ticket has
    // been read and the download started but not yet answered.
    ASSERT_TRUE(stepUntil([&] { return client->isDownloading(); }));
    // The download's own reply waits for the next frame: cancelling now drops it unrun.
    client->cancelDownload();
    EXPECT_FALSE(client->isDownloading());
    ASSERT_TRUE(settle());
    // A few more frames give a late reply the chance to write a file or show a toast.
    step(5);
    // The name is put together from the scripted user_num and backup_id; the .tmp form is checked
    // too, so no partial file may stay either.
    EXPECT_FALSE(exists("5.NoSuchTicket00.zip"));
    EXPECT_FALSE(exists("5.NoSuchTicket00.zip.tmp"));
    EXPECT_EQ(client->getNotices()->count("platform_toast"), 0);
    EXPECT_EQ(requestsTo("user_backup_id_reset.php?"), 0);
    client->cancelDownload();  // nothing under way: nothing happens
}

// Hands a finished response straight to the completion callback, so no request is sent and the
// archive can hold names chosen here.
TEST_F(RestoreTest, AZipReplyIsUnpackedUnderDataAndUnsafeNamesAreSkipped) {
    testing_support::TempDir tmp;
    std::string zipPath = tmp.file("reply.zip");
    {
        zipFile zf = zipOpen64(zipPath.c_str(), 0);
        ASSERT_NE(zf, nullptr);
        // Each entry holds its own name as content. "../escape.txt" would land beside data and
        // "/abs.txt" could land in it once its slash is dropped, so both places are checked.
        // "b.txt" comes last to show that a skipped entry does not end the unpacking.
        for (const char* name : {"tables/a.txt", "../escape.txt", "/abs.txt", "b.txt"}) {
            zip_fileinfo zi{};
            ASSERT_EQ(zipOpenNewFileInZip64(zf, name, &zi, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0), ZIP_OK);
            ASSERT_EQ(zipWriteInFileInZip(zf, name, static_cast<unsigned>(std::string(name).size())), ZIP_OK);
            ASSERT_EQ(zipCloseFileInZip(zf), ZIP_OK);
        }
        // Closing writes the archive's central directory, so it has to happen before the file is
        // read back.
        ASSERT_EQ(zipClose(zf, nullptr), ZIP_OK);
    }
    std::ifstream in(zipPath, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string bytes = ss.str();
    auto* request = eng::HttpRequest::create();
    eng::HttpResponse response(request);
    response.setSucceed(true);
    response.setResponseCode(200);
    response.setResponseData(std::vector<char>(bytes.begin(), bytes.end()));
    client->fileRequestCompleted(nullptr, &response);
    EXPECT_TRUE(exists("data/tables/a.txt"));
    EXPECT_TRUE(exists("data/b.txt"));
    EXPECT_FALSE(exists("escape.txt"));
    EXPECT_FALSE(exists("data/abs.txt"));
    // A body that is no zip writes nothing.
    response.setResponseData({'n', 'o'});
    client->fileRequestCompleted(nullptr, &response);
}

}  // namespace
}  // namespace net_client_test
