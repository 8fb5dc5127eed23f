// The progress sync and its moderation results, the backup-id checks, the server-confirmed
// actions and the periodic traffic of the play-time timer.
#include <gtest/gtest.h>

#include "engine/core/Node.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequestLog.h"
#include "engine/net/ZipFile.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

// Checks how the client turns the server's answers to its periodic and confirming requests into
// block states, flags, toasts and popups. moderate() sets an account's state on the server through
// a test address, and sync() then lets the client find out about it. Both use the identity that dm
// holds at that moment, so the tests change dm to pose as a wrong or outdated device. The last two
// tests count what the play-time timer sends and follow a large save to the server and back.
class SyncRequestsTest : public ClientFixture {
protected:
    void moderate(const std::string& fields) {
        ASSERT_EQ(raw("/__test/moderation", "user_num=" + std::to_string(dm->getUserNumber()) + "&" + fields), "ok");
    }
    void sync(eng::Node* layer) {
        client->onPostUserDataUpdate(layer);
        ASSERT_TRUE(settle());
    }
};

// The rows build on each other and must keep their order: each lift undoes the block before it.
// Notices are not cleared, so the popup count is a running total: 1 after the play block, still 1
// after its lift, 2 after the permanent one.
TEST_F(SyncRequestsTest, EachModerationResultSetsItsBlockState) {
    signUp();
    eng::Node* layer = eng::Node::create();
    struct Case {
        const char* what;
        std::string moderation;  // "" = none
        int blockType;
        // Zero is a real expectation, since lifting a block sets its time to 0, so "not checked"
        // needs a different value.
        unsigned chatTime, gameTime;  // ~0u = not checked
        int blockPopups;
    } cases[] = {
        {"complete", "", 0, ~0u, ~0u, 0},
        {"chat block", "chat_block_seconds=3661", 1, 3661, ~0u, 0},
        {"chat unblock", "lift=chat", 0, 0, ~0u, 0},
        {"play block", "game_block_seconds=7200", 2, ~0u, 7200, 1},
        {"play unblock", "lift=game", 0, 0, ~0u, 1},
        {"forever", "forever=1", 3, 0, ~0u, 2},
    };
    for (const auto& c : cases) {
        if (!c.moderation.empty()) moderate(c.moderation);
        sync(layer);
        EXPECT_EQ(dm->getBlockType(), c.blockType) << c.what;
        // Block times come from the server's remaining seconds, which may have ticked once.
        if (c.chatTime != ~0u) {
            // The tolerance works both ways: 3661 accepts 3659 to 3663.
            EXPECT_NEAR(dm->getChatBlockTime(), c.chatTime, 2.0) << c.what;
        }
        if (c.gameTime != ~0u) {
            EXPECT_NEAR(dm->getGameBlockTime(), c.gameTime, 2.0) << c.what;
        }
        EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_BLOCK), c.blockPopups) << c.what;
    }
}

TEST_F(SyncRequestsTest, TheChatBlockToastsOnceOverALayer) {
    signUp();
    moderate("chat_block_seconds=90061");
    sync(eng::Node::create());
    // The game-mode notice of the reply, then the block's own.
    EXPECT_EQ(client->getNotices()->count("toast"), 2);
    // Of the two toasts exactly one carries the block's text, so the block is not announced twice.
    EXPECT_EQ(toasts(dm->getTextData("TEXT_MAIN_172")), 1);
    EXPECT_NEAR(dm->getChatBlockTime(), 90061, 2.0);
}

TEST_F(SyncRequestsTest, IdentityMismatchesAreBlockedAndNothingIsStored) {
    signUp();
    eng::Node* layer = eng::Node::create();
    // Copied out before the loop, which overwrites both fields in dm on each round.
    std::string uuid = dm->getUUID(), backupId = dm->getBackupId();
    const int own = dm->getUserNumber();
    struct Case {
        const char* what;
        int userNum;  // 0: the account's
        std::string uuid, backupId;
        int blockType;
    } cases[] = {
        {"wrong uuid", 0, "ffffffffffffffffffffffffffffffff", backupId, 4},
        {"no account at all", -1, "", "", 4},
        {"stale backup id", 0, uuid, "StaleBackupId000", 5},
        {"current identity", 0, uuid, backupId, 0},
    };
    for (const auto& c : cases) {
        // -1 puts 0 into dm, 0 stands for the account's own number, and anything else is used as
        // given.
        dm->setUserNumber(c.userNum < 0 ? 0 : c.userNum ? c.userNum : own);
        dm->setUUID(c.uuid.c_str());
        dm->setBackupId(c.backupId.c_str());
        // Set to a value that none of the rows expects, so even the 0 of the last row has to come
        // from the reply.
        dm->setBlockType(-1);
        dm->setIsAccountUnknown(false);
        sync(layer);
        EXPECT_EQ(dm->getBlockType(), c.blockType) << c.what;
        // The block box then says the server does not know the account, not that another
        // device holds it.
        EXPECT_EQ(dm->getIsAccountUnknown(), c.blockType == 4) << c.what;
    }
}

TEST_F(SyncRequestsTest, NoCallerLayerMeansNoToastAndNoPopupButTheBlockStillHolds) {
    signUp();
    moderate("game_block_seconds=600");
    C_SERVER_DATA_MANAGER::release();  // forget any remembered layer
    // The fixture's pointer still refers to the released manager, so it has to be replaced before
    // the next call.
    client = C_SERVER_DATA_MANAGER::init();
    // With no layer passed and none remembered there is nowhere to show anything, yet the block
    // type must still be set.
    sync(nullptr);
    EXPECT_EQ(dm->getBlockType(), 2);
    EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_BLOCK), 0);
    EXPECT_EQ(client->getNotices()->count("toast"), 0);
}

// Unlike the sync, the check blocks only for a stale backup id: an unknown number or wrong uuid
// gives a toast and leaves the block type at 0.
TEST_F(SyncRequestsTest, BackupIdChecksMarkAStaleDevice) {
    signUp();
    eng::Node* layer = eng::Node::create();
    dm->setMainSceneLayer(layer);
    struct Case {
        const char* what;
        int userNum;  // 0 = the account's
        std::string uuid, backupId;
        const char* toastKey;  // nullptr: no toast
        bool stale;
    } cases[] = {
        {"current", 0, dm->getUUID(), dm->getBackupId(), nullptr, false},
        {"unknown number", 99999999, dm->getUUID(), dm->getBackupId(), "TEXT_MAIN_194", false},
        {"wrong uuid", 0, "ffffffffffffffffffffffffffffffff", dm->getBackupId(), "TEXT_MAIN_195", false},
        {"stale backup id", 0, dm->getUUID(), "StaleBackupId000", nullptr, true},
    };
    // Read before the loop, whose second row puts 99999999 into dm.
    int own = dm->getUserNumber();
    for (const auto& c : cases) {
        client->getNotices()->clearNotices();
        dm->setUserNumber(c.userNum ? c.userNum : own);
        dm->setUUID(c.uuid.c_str());
        dm->setBackupId(c.backupId.c_str());
        dm->setBlockType(0);
        // Starts from true, so the false expected for a stale device has to be set by the check.
        dm->setIsAccountUnknown(true);
        client->onPostBackupidCheck(layer);
        ASSERT_TRUE(settle());
        if (c.toastKey) {
            EXPECT_EQ(toasts(dm->getTextData(c.toastKey)), 1) << c.what;
        }
        EXPECT_EQ(popups(C_SERVER_NOTICES::POPUP_BLOCK), c.stale ? 1 : 0) << c.what;
        EXPECT_EQ(dm->getBlockType(), c.stale ? 4 : 0) << c.what;
        if (c.stale) {
            EXPECT_FALSE(dm->getIsAccountUnknown()) << "another device holds the account";
        }
    }
}

// A flag goes down when its request is sent and comes up only with a good reply, so code waiting
// for it cannot mistake an older confirmation for the new one.
TEST_F(SyncRequestsTest, ConfirmedActionsSetOnlyTheirOwnFlag) {
    signUp();
    struct Case {
        const char* what;
        std::function<void()> send;
        std::function<bool()> flag;
    } cases[] = {
        {"compose", [&] { client->onPostCheckCompose(nullptr, 2, 12.5f, 3); }, [&] { return client->getIsCompose(); }},
        {"draw", [&] { client->onPostCheckGacha(nullptr, 1000); }, [&] { return client->getIsGacha(); }},
        {"rune craft", [&] { client->onPostCheckCraftStone(nullptr, 25); }, [&] { return client->getIsCraftStone(); }},
        {"equipment craft", [&] { client->onPostCheckCraftEquipment(nullptr, 26); },
         [&] { return client->getIsCraftEquipment(); }},
    };
    for (const auto& c : cases) {
        c.send();
        EXPECT_FALSE(c.flag()) << c.what;  // the sender clears it
        ASSERT_TRUE(settle());
        EXPECT_TRUE(c.flag()) << c.what;
    }
    // A wrong pair is refused: the flag stays down.
    dm->setUUID("ffffffffffffffffffffffffffffffff");
    // The flags are still up from the first round, so finding them down shows both that the sender
    // cleared them and that the refusal did not raise them.
    for (const auto& c : cases) {
        c.send();
        ASSERT_TRUE(settle());
        EXPECT_FALSE(c.flag()) << c.what;
    }
}

TEST_F(SyncRequestsTest, PlayTimeTimerSendsTheChecksSyncsAndSavesOnTheirTicks) {
    signUp();
    eng::HttpRequestLog::instance().clear();
    // Compares the end of the address, so the script name, with its ? where it has one, must come
    // last. The length is tested first because the subtraction would wrap around for an address
    // shorter than the script.
    auto count = [](const std::string& script) {
        int n = 0;
        for (const auto& e : eng::HttpRequestLog::instance().entries())
            if (e.url.size() >= script.size() && e.url.compare(e.url.size() - script.size(), script.size(), script) == 0)
                ++n;
        return n;
    };
    // 600 calls of one second each give 10 id checks, one per 60, then 2 syncs and 2 version
    // checks, one per 300, and a single save.
    for (int i = 0; i < 600; ++i) dm->updatePlayTime(1.0f);
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(count("user_backup_id_check.php?"), 10);
    EXPECT_EQ(count("user_data_update.php?"), 2);
    EXPECT_EQ(count("stormhaven_version.php"), 2);
    EXPECT_EQ(count("user_data_save.php?"), 1);

    // An update required stops the syncs; the version popup stops the version checks.
    eng::HttpRequestLog::instance().clear();
    dm->setIsNeedUpdate(true);
    dm->setIsVersionPopup(true);
    // Another 300 seconds would normally bring one more sync and one more version check, so the
    // zeros are due to the two flags. The id checks ignore both and go on: 300 / 60 = 5.
    for (int i = 0; i < 300; ++i) dm->updatePlayTime(1.0f);
    ASSERT_TRUE(settle(20));
    EXPECT_EQ(count("user_data_update.php?"), 0);
    EXPECT_EQ(count("stormhaven_version.php"), 0);
    EXPECT_EQ(count("user_backup_id_check.php?"), 5);
}

TEST_F(SyncRequestsTest, TheSaveUploadKeepsABigSaveWholeOnTheServer) {
    signUp();
    std::string big(300'000, 'q');
    // &, = and % have a meaning in form bodies and quotes have one in JSON, so a slip in either
    // encoding would change the bytes compared at the end.
    big += " & = % {\"nested\":\"x\"}";
    C_JSON_MGR::getInstance()->setStringForKey("filler", big, true);
    // Read before the upload as the exact text that the server's copy must match.
    std::string file = C_JSON_MGR::getInstance()->getUserData("user_data.json");
    client->onHttpPostUserDataAutoSave();
    ASSERT_TRUE(settle());
    // The server hands the copy back through the restore: its bytes are the file's bytes.
    client->onPostGetBackupKey(nullptr);
    ASSERT_TRUE(settle());
    // Asks the server directly, since the client's own restore would import the copy and leave no
    // archive to look into.
    std::string reply = raw("/thornwick/user_data_backup_01.php?", std::string("backup_code=") + dm->getBackupCode());
    Json::Value v;
    ASSERT_TRUE(Json::Reader().parse(reply, v)) << reply;
    // A date of 20260101, channel 1, number 5 and ticket abc give
    // /thornwick/file/20260101/1/5.abc.zip.
    std::string path = "/thornwick/file/" + v["date"].asString() + "/" + v["channel"].asString() + "/" +
                       v["user_num"].asString() + "." + v["backup_id"].asString() + ".zip";
    httplib::Client c("127.0.0.1", port);
    auto r = c.Get(path.c_str());
    // The result is empty when the connection fails, so it is tested before its status is read.
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    auto zip = eng::ZipFile::openBuffer(eng::Bytes(r->body.begin(), r->body.end()));
    ASSERT_TRUE(zip);
    eng::Bytes entry;
    // The archive holds the save under the account's number, such as 5.txt.
    ASSERT_EQ(zip->read(v["user_num"].asString() + ".txt", entry), eng::ZipFile::Status::OK);
    EXPECT_EQ(std::string(entry.begin(), entry.end()), file);
}

}  // namespace
}  // namespace net_client_test
