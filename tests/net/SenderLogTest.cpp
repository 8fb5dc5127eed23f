// What the senders write to the log: every body with the player's identity keeps the field
// names but never the uuid or the backup id, whichever client sends it.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/HttpClient.h"
#include "net/C_FORM_BODY.h"
#include "net/C_SERVER_GUILD_MANAGER.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

// Sends requests with a known identity and searches the captured log for it. linesOf() empties the
// capture, runs a sender, settles and returns the lines, so each check sees that sender's output
// alone. The checks go both ways: the raw values must be absent, and the hidden form must be
// there. A fake transport answers "ok" to everything, and the last test needs no transport at all
// because it works on form bodies directly.
constexpr const char* kUuid = "00112233445566778899aabbccddeeff";
// Both values are searched for as text, so they must be strings that no log line would hold for
// another reason.
constexpr const char* kBackupId = "BackupId12345678";

class SenderLogTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The client is dropped before the fake becomes the default, so the senders' requests go
        // out through a new one that uses it.
        eng::HttpClient::destroyInstance();
        fake = std::make_shared<eng::FakeTransport>();
        fake->setResponder([](const eng::HttpTransfer&) { return eng::FakeTransport::reply(200, "ok"); });
        eng::HttpClient::setDefaultTransport(fake);
        dm->setUserNumber(1234);
        // The space is deliberate: form encoding turns it into +, which is why the guild test
        // looks for Hero+One.
        dm->setUserName("Hero One");
        dm->setUUID(kUuid);
        dm->setBackupId(kBackupId);
    }
    // The log lines one sender writes, with the replies answered.
    std::vector<std::string> linesOf(const std::function<void()>& sendIt) {
        // Drops the lines of SetUp and of earlier senders.
        eng::LogCapture::instance().clear();
        sendIt();
        // An EXPECT, because ASSERT cannot be used in a function that returns a value. Settling
        // first means lines written while the replies are handled are searched as well.
        EXPECT_TRUE(settle());
        return eng::LogCapture::instance().lines();
    }
};

TEST_F(SenderLogTest, IdentityBodiesAreLoggedWithTheCredentialsHidden) {
    // The arena start goes out only with an opponent in the slot.
    client->readJsonPvp(
        R"({"user_name":"Rival","user_level":30,"select_skill":[0,7,15],"select_skill_level":[1,2,3],)"
        R"("select_pet_count":2,"pet_type":[0,20],"pet_level":[3,4],"costume_type":21,"costume_payment":0,)"
        R"("guild_mark_no":100,"potion_ea":[1,1,1,1,1,1],"potion_level":[0,0,0,0,0,0]})");
    // logged is a piece of a line, not the whole of it, so other fields may stand before or after.
    // The ticket of the backup id reset is expected to be hidden just like the uuid.
    struct Case {
        const char* what;
        std::function<void()> send;
        const char* logged;
    } cases[] = {
        {"backup key", [&] { client->onPostGetBackupKey(nullptr); }, "user_num=1234&user_uuid=(hidden)"},
        {"backup id check", [&] { client->onPostBackupidCheck(nullptr); },
         "user_num=1234&user_uuid=(hidden)&backup_id=(hidden)"},
        {"backup id reset", [&] { client->onPostBackupidReset(nullptr); },
         "user_num=1234&user_uuid=(hidden)&restore_ticket=(hidden)"},
        {"events", [&] { client->onPostEventInfo(); }, "user_num=1234&user_uuid=(hidden)"},
        {"draw counts", [&] { client->onPostInAppGachaPurchaseCount(); }, "user_num=1234&user_uuid=(hidden)"},
        {"arena start", [&] { client->onPostPvpStart(nullptr); },
         "user_num=1234&user_uuid=(hidden)&backup_id=(hidden)"},
    };
    for (const auto& c : cases) {
        auto lines = linesOf(c.send);
        // The two searches for raw values would also pass if a sender logged nothing; this flag
        // demands that the body was logged with its field names.
        bool found = false;
        for (const auto& line : lines) {
            EXPECT_EQ(line.find(kUuid), std::string::npos) << c.what << ": " << line;
            EXPECT_EQ(line.find(kBackupId), std::string::npos) << c.what << ": " << line;
            found = found || line.find(c.logged) != std::string::npos;
        }
        EXPECT_TRUE(found) << c.what;
    }
}

TEST_F(SenderLogTest, TheProgressSyncIsLoggedWithoutTheIdentity) {
    for (const auto& line : linesOf([&] { client->onPostUserDataUpdate(nullptr); })) {
        EXPECT_EQ(line.find(kUuid), std::string::npos) << line;
        EXPECT_EQ(line.find(kBackupId), std::string::npos) << line;
    }
    // linesOf() clears the capture only at its start, so the lines are still there. The & at both
    // ends shows that the hidden fields sit inside a longer body.
    EXPECT_TRUE(eng::LogCapture::instance().contains("&user_uuid=(hidden)&backup_id=(hidden)&"));
}

TEST_F(SenderLogTest, GuildBodiesAreLoggedWithTheCredentialsHidden) {
    // Starts from a new manager, so the guild name and id in the bodies are those read in just
    // below.
    C_SERVER_GUILD_MANAGER::release();
    auto* guild = C_SERVER_GUILD_MANAGER::init();
    guild->readJsonGuildInfo(R"({"guild_name":"Thorn","guild_id":"g-17","guild_master":"Hero One"})");
    for (const auto& line : linesOf([&] {
             guild->onPost_Guild_Member_List();
             guild->onPost_Guild_Join_Ok("Appl", "k1-0123456789");
         })) {
        EXPECT_EQ(line.find(kUuid), std::string::npos) << line;
        // The applicant's key passed to the join is a credential too and must not appear either.
        EXPECT_EQ(line.find("k1-0123456789"), std::string::npos) << line;
    }
    EXPECT_TRUE(eng::LogCapture::instance().contains(
        "user_name=Hero+One&user_uuid=(hidden)&guild_name=Thorn&guild_id=g-17"));
    EXPECT_TRUE(eng::LogCapture::instance().contains("&master_name=Hero+One&master_uuid=(hidden)"));
    C_SERVER_GUILD_MANAGER::release();
}

// Hiding goes by field name and works on text already joined, so both uuid fields are masked while
// mark_no=3 stays readable.
TEST(FormBodyLogText, AJoinedBodyIsHiddenFieldByField) {
    C_FORM_BODY a, b;
    a.add("user_name", "P").add("user_uuid", kUuid);
    b.add("master_uuid", kUuid).add("mark_no", 3);
    EXPECT_EQ(C_FORM_BODY::logText(a.str() + "&" + b.str()),
              "user_name=P&user_uuid=(hidden)&master_uuid=(hidden)&mark_no=3");
    // A trailing & leaves an empty last piece, which has to come out as it went in:
    // "user_name=P&user_uuid=(hidden)&".
    EXPECT_EQ(C_FORM_BODY::logText(a.str() + "&"), a.logText() + "&");
}

}  // namespace
}  // namespace net_client_test
