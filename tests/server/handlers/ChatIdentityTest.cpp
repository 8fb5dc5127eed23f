// The chat server's identity look-up: only a loopback peer with the chat token is answered, and
// only the account's current backup id makes a valid identity.
#include <json/json.h>

#include <filesystem>
#include <fstream>

#include "server/handlers/ChatIdentity.h"
#include "tests/server/ServerFixture.h"

using namespace server_test;

namespace {

constexpr const char* kToken = "00112233445566778899aabbccddeeff";

class ChatIdentityRoute : public ServerFixture {
protected:
    std::string extraSettings() const override { return std::string("{\"chat_verify_token\":\"") + kToken + "\"}"; }
    httplib::Result ask(const std::string& body, const char* token = kToken) {
        httplib::Headers h;
        if (token) h.emplace("X-Chat-Token", token);
        return client_->Post("/internal/chat_identity", h, body, "application/x-www-form-urlencoded");
    }
    static std::string form(const TestAccount& a, const std::string& backupId) {
        return "user_num=" + std::to_string(a.userNum) + "&backup_id=" + backupId;
    }
};

TEST_F(ChatIdentityRoute, TheCurrentBackupIdGivesTheStoredNameAndBlockEnd) {
    TestAccount a = namedAccount("ChatHero");
    // The server's clock read on either side of the question: a loaded machine may pass a second
    // boundary between any two requests.
    const int64_t before = serverNow();
    auto r = ask(form(a, a.backupId));
    const int64_t after = serverNow();
    ASSERT_TRUE(r);
    ASSERT_EQ(r->status, 200);
    Json::Value v = parseJson(r->body);
    EXPECT_TRUE(v["valid"].asBool());
    EXPECT_EQ(v["user_name"].asString(), "ChatHero");
    EXPECT_EQ(v["chat_block_until"].asInt64(), 0);
    EXPECT_GE(v["server_time"].asInt64(), before);
    EXPECT_LE(v["server_time"].asInt64(), after);

    EXPECT_EQ(post("moderation", "user_num=" + std::to_string(a.userNum) + "&chat_block_seconds=300", "/__test/")->body, "ok");
    v = parseJson(ask(form(a, a.backupId))->body);
    EXPECT_EQ(v["chat_block_until"].asInt64() - v["server_time"].asInt64(), 300);
}

TEST_F(ChatIdentityRoute, StaleUnknownAndBannedAreInvalid) {
    TestAccount a = newAccount();
    TestAccount banned = newAccount();
    EXPECT_EQ(post("moderation", "user_num=" + std::to_string(banned.userNum) + "&forever=1", "/__test/")->body, "ok");
    // A stale id: the current one with its first letter changed (a fixed prefix can be the id's own).
    const std::string stale = (a.backupId[0] == 'Z' ? "Y" : "Z") + a.backupId.substr(1);
    const std::string cases[] = {form(a, stale), form(a, ""), "user_num=9999999&backup_id=abc",
                                 form(banned, banned.backupId)};
    for (const std::string& body : cases) {
        auto r = ask(body);
        ASSERT_TRUE(r) << body;
        EXPECT_EQ(r->status, 200) << body;
        EXPECT_EQ(r->body, "{\"valid\":false}") << body;
    }
    EXPECT_EQ(ask("backup_id=abc")->status, 400);
}

TEST_F(ChatIdentityRoute, RefusesCallersWithoutTheTokenOrFromOutside) {
    TestAccount a = newAccount();
    const std::string body = form(a, a.backupId);
    EXPECT_EQ(ask(body, nullptr)->status, 403);
    EXPECT_EQ(ask(body, "")->status, 403);
    EXPECT_EQ(ask(body, "00112233445566778899aabbccddeefe")->status, 403);
    EXPECT_EQ(ask(body, "00112233445566778899aabbccddeeff0")->status, 403);
    // A peer off the machine is refused even with the right token.
    for (const char* source : {"10.0.0.7", "192.168.1.2", "::ffff:10.0.0.7", "2001:db8::1"})
        EXPECT_EQ(srv::ChatIdentity::answer(ctx(), source, kToken, body).status, 403) << source;
    for (const char* source : {"127.0.0.1", "::1", "::ffff:127.0.0.1"})
        EXPECT_EQ(srv::ChatIdentity::answer(ctx(), source, kToken, body).status, 200) << source;
    for (const std::string& line : logLines()) EXPECT_EQ(line.find(a.backupId), std::string::npos) << line;
}

TEST(ChatIdentitySettings, AFreshFolderGetsATokenAndAnOverlayMayEmptyIt) {
    testing_support::TempDir dir;
    std::filesystem::create_directories(dir.file("data"));
    std::filesystem::create_directories(dir.file("other"));
    std::ofstream(dir.file("overlay.json")) << R"({"chat_verify_token":""})";
    srv::Settings s = srv::Settings::load(dir.file("data"), dir.file("overlay.json"));
    EXPECT_TRUE(s.chatVerifyToken.empty());
    srv::Settings fresh = srv::Settings::load(dir.file("other"));
    EXPECT_EQ(fresh.chatVerifyToken.size(), 32u);
}

}  // namespace
