// A request the server refuses for its storage (a full disk, its database held by another
// program): the player reads the server's own sentence, the game neither says nor acts as if it
// played offline, and keeps its clock; a 503 page from something in front of the server still
// reads as a server not reached. The guild client reads such a refusal the same way, in place of
// its box about an unstable network.
#include <gtest/gtest.h>

#include <string>

#include "core/C_TEXT_MGR.h"
#include "core/C_XML_MGR.h"
#include "engine/device/Device.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

constexpr int kClock = 1767000000;

class RefusedRequests : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The offline notice waits for its words and a layer to stand on: both are there, so it
        // would show at once.
        if (!C_XML_MGR::getInstance()) C_XML_MGR::init()->loadXmlDataAll();
        dm->initLangType();
        C_TEXT_MGR::init()->loadTextDataAll();
        dm->setMainSceneLayer(keptNode());
        recordTransfers([this](const eng::HttpTransfer& t) {
            if (t.url.find("test2.php") != std::string::npos) return eng::FakeTransport::reply(200, std::to_string(kClock));
            return eng::FakeTransport::reply(status, body);
        });
        dm->setUserNumber(1234);
        dm->setUUID("00112233445566778899aabbccddeeff");
        dm->setBackupId("BackupId12345678");
    }
    void TearDown() override {
        dm->setMainSceneLayer(nullptr);
        ClientFixture::TearDown();
    }
    // The save upload and a request read by the server's clock, both answered status and body.
    void sendTwo() {
        dm->setServerTime(kClock);
        dm->setIsServerConnect(true);
        client->onHttpPostUserDataSave(keptNode());
        client->onPostPvpResetDate(keptNode());
        ASSERT_TRUE(settle());
    }
    static int toastsHaving(const C_SERVER_NOTICES& notices, const std::string& part) {
        int n = 0;
        for (const auto& x : notices.notices()) n += x.kind == "toast" && x.text.find(part) != std::string::npos;
        return n;
    }
    int toastsHaving(const std::string& part) { return toastsHaving(*client->getNotices(), part); }

    long status = 200;
    std::string body;
};

constexpr const char* kDiskFull = "The server's disk is full: nothing of this request was stored.";
constexpr const char* kDatabaseHeld =
    "The server's database is held by another program reading it: nothing of this request was stored.";

TEST_F(RefusedRequests, ThePlayerReadsTheServersSentenceAndTheGameStaysOnline) {
    const std::string offline = dm->getTextData("TEXT_PLAYING_OFFLINE");
    ASSERT_NE(offline, "TEXT_PLAYING_OFFLINE");
    const std::string saved = dm->getTextData("TEXT_MAIN_62");
    struct Case {
        const char* what;
        long status;
        const char* sentence;
    } cases[] = {
        {"a full disk", 507, kDiskFull},
        {"the database held", 503, kDatabaseHeld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        status = c.status;
        body = c.sentence;
        ASSERT_NO_FATAL_FAILURE(sendTwo());
        EXPECT_EQ(toasts(c.sentence), 2) << "one for each refused request";
        EXPECT_FALSE(client->isNetWork()) << "a refused request is a failed one: the wait box gives up";
        EXPECT_EQ(dm->getServerTime(), kClock);
        EXPECT_TRUE(dm->getIsServerConnect());
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(toastsHaving("offline"), 0);
    EXPECT_EQ(toasts(saved), 0) << "no \"saved\" toast for a refused upload";

    // The same status from something in front of the server, with a page of its own.
    status = 503;
    body = "<html><body>Service Unavailable</body></html>";
    ASSERT_NO_FATAL_FAILURE(sendTwo());
    EXPECT_EQ(toasts(offline), 1);
    EXPECT_EQ(toastsHaving("Service"), 0);
    EXPECT_EQ(dm->getServerTime(), 0);
    EXPECT_FALSE(dm->getIsServerConnect());
    ASSERT_TRUE(settle());
}

TEST_F(RefusedRequests, TheGuildClientShowsTheServersSentenceInPlaceOfItsNetworkBox) {
    C_SERVER_GUILD_MANAGER::release();
    C_SERVER_GUILD_MANAGER* guild = C_SERVER_GUILD_MANAGER::init();
    dm->setUserName("Hero One");
    struct Case {
        const char* what;
        long status;
        std::string body;
        bool sentence;  // else the box about the network
    } cases[] = {
        {"a full disk", 507, kDiskFull, true},
        {"the database held", 503, kDatabaseHeld, true},
        {"a page in front of the server", 503, "<html><body>Service Unavailable</body></html>", false},
        {"a failure of another kind", 500, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        status = c.status;
        body = c.body;
        eng::Device::clearRecords();
        guild->getNotices()->clearNotices();
        guild->onPost_Guild_Attendance();
        ASSERT_TRUE(stepUntil([] { return eng::HttpClient::getInstance()->pendingCount() == 0; }));
        EXPECT_FALSE(guild->isNetWork()) << "a refused request is a failed one: the guild wait box gives up";
        EXPECT_EQ(toastsHaving(*guild->getNotices(), c.body), c.sentence ? 1 : 0);
        EXPECT_EQ(eng::Device::messageBoxes().size(), c.sentence ? 0u : 1u);
    }
    C_SERVER_GUILD_MANAGER::release();
}

}  // namespace
}  // namespace net_client_test
