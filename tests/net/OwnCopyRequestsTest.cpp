// The hero's totals the game sends for the player's copy on the server: against the real local
// server another player meets them as its opponent; against a scripted one they go out when a
// recount changed them, one request at a time, and whatever an older server answers changes
// nothing in the game.
#include <gtest/gtest.h>

#include <condition_variable>
#include <map>

#include "core/C_XML_MGR.h"
#include "engine/net/HttpRequestLog.h"
#include "net/C_FORM_BODY.h"
#include "state/C_HERO_TOTALS.h"
#include "tests/net/ClientFixture.h"
#include "tests/net/Identity.h"

namespace net_client_test {
namespace {

// The form fields of a body, decoded.
std::map<std::string, std::string> fieldsOf(const std::string& body) {
    std::map<std::string, std::string> out;
    size_t at = 0;
    while (at < body.size()) {
        size_t end = body.find('&', at);
        if (end == std::string::npos) end = body.size();
        const std::string pair = body.substr(at, end - at);
        const size_t eq = pair.find('=');
        std::string value = eq == std::string::npos ? "" : pair.substr(eq + 1);
        for (size_t p = value.find("%2B"); p != std::string::npos; p = value.find("%2B")) value.replace(p, 3, "+");
        out[pair.substr(0, eq)] = value;
        at = end + 1;
    }
    return out;
}

class OwnCopyTest : public ClientFixture {
protected:
    // A bot of no level keeps the built-in sparring bots away and is nobody's opponent: the other
    // account of the test is the only one to meet.
    std::string seedFixture() const override { return R"({"bots": [{"name": "Idle_Bot", "level": 0}]})"; }
    void SetUp() override {
        ClientFixture::SetUp();
        C_XML_MGR::init()->loadXmlDataAll();  // the level table the totals are counted from
    }
};

TEST_F(OwnCopyTest, AnotherPlayerMeetsTheTotalsTheGameSent) {
    signUp();
    const Identity first = Identity::current();
    // The hero grows, and the game recounts its totals as the screens do.
    dm->AddExp(0, 50000);
    dm->setStateAll(0);
    ASSERT_GT(dm->getLevel(0), 1);
    client->onPostUserDataUpdate(nullptr);  // the level that makes the account someone's opponent
    step();
    ASSERT_TRUE(settle());

    signUp();  // a second player on the same server
    client->onPostPvpUserInfo(nullptr);
    ASSERT_TRUE(settle());
    const Json::Value copy = client->getJsonPvpCopy();
    ASSERT_EQ(copy["user_name"].asString(), first.name);
    EXPECT_TRUE(C_SERVER_DATA_MANAGER::isUsablePlayerCopy(copy));
    EXPECT_EQ(copy["user_level"].asInt(), dm->getLevel(0));
    for (const C_HERO_TOTALS::Member& m : C_HERO_TOTALS::members()) {
        if (std::string(m.name) == "pen_magic") continue;  // counted in the power, read by no fighter
        EXPECT_DOUBLE_EQ(copy[m.name].asDouble(), (dm->*m.get)(0)) << m.name;
    }
    EXPECT_NEAR(copy["attack_power"].asDouble(), dm->getAttackPower(0), 1.0);
}

class OwnCopyScriptedTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        C_XML_MGR::init()->loadXmlDataAll();
        dm->addLevel(0, 1);
        recordTransfers([this](const eng::HttpTransfer& t) {
            // The server may hold back its answer to the totals; the progress sync ahead of them
            // it answers at once.
            if (t.url.find("pvp_my_data_update") == std::string::npos) return eng::FakeTransport::reply(200, "ok");
            std::unique_lock<std::mutex> lock(gateMutex);
            gateOpen.wait(lock, [this] { return !holding; });
            return answer;
        });
        answerBeforeEachFrame();
    }
    void TearDown() override {
        hold(false);
        ClientFixture::TearDown();
    }
    void hold(bool on) {
        {
            std::lock_guard<std::mutex> lock(gateMutex);
            holding = on;
        }
        gateOpen.notify_all();
    }
    void account() {
        dm->setUserNumber(4321);
        dm->setUUID("00112233445566778899aabbccddeeff");
        dm->setBackupId("BackupId12345678");
    }
    std::vector<std::string> totalsSent() {
        std::lock_guard<std::mutex> lock(sentMutex);
        std::vector<std::string> out;
        for (const Sent& s : sent)
            if (s.url.find("pvp_my_data_update.php") != std::string::npos) out.push_back(s.body);
        return out;
    }
    // A recount of the totals, then the frame that looks at them.
    void recount() {
        dm->setStateAll(dm->getCharacterType());
        step();
        ASSERT_TRUE(settle());
    }
    std::mutex gateMutex;
    std::condition_variable gateOpen;
    bool holding = false;
    eng::HttpTransferResult answer = eng::FakeTransport::reply(200, "ok");
};

TEST_F(OwnCopyScriptedTest, TheTotalsGoOutWhenARecountChangedThem) {
    recount();
    EXPECT_TRUE(totalsSent().empty()) << "no account: no copy to keep them in";

    account();
    dm->setStateAll(0);
    dm->setStateAll(0);
    recount();
    ASSERT_EQ(totalsSent().size(), 1u) << "the recounts of a frame go as one";
    std::map<std::string, std::string> f = fieldsOf(totalsSent()[0]);
    EXPECT_EQ(f["user_num"], "4321");
    EXPECT_EQ(f["backup_id"], "BackupId12345678");
    EXPECT_EQ(f["user_level"], std::to_string(dm->getLevel(0)));
    for (const C_HERO_TOTALS::Member& m : C_HERO_TOTALS::members())
        EXPECT_EQ(std::stod(f[m.name]), (dm->*m.get)(0)) << m.name << " goes out exactly";

    recount();
    recount();
    EXPECT_EQ(totalsSent().size(), 1u) << "the same totals are not sent again";

    dm->AddExp(0, 50000);
    recount();
    ASSERT_EQ(totalsSent().size(), 2u);
    EXPECT_EQ(fieldsOf(totalsSent()[1])["user_level"], std::to_string(dm->getLevel(0)));

    // Before an arena search they go whatever was sent before.
    client->onPostMyPvpInfo(nullptr);
    ASSERT_TRUE(settle());
    ASSERT_EQ(totalsSent().size(), 3u);
    EXPECT_EQ(totalsSent()[2], totalsSent()[1]);
    // The bodies carry the backup id: the request log (and the dump's http section) keeps them out.
    for (const auto& e : eng::HttpRequestLog::instance().entries()) {
        if (e.url.find("pvp_my_data_update") == std::string::npos) continue;
        EXPECT_EQ(e.body.find("BackupId12345678"), std::string::npos) << e.tag;
    }
}

// The server holds the totals to the level and power the account synced: each goes right after
// a progress sync of the same hero, level and power, in the background and before a search alike.
TEST_F(OwnCopyScriptedTest, TheTotalsFollowASyncOfTheirLevelAndPower) {
    account();
    recount();
    dm->AddExp(0, 50000);
    recount();
    client->onPostMyPvpInfo(nullptr);
    ASSERT_TRUE(settle());
    std::vector<Sent> all;
    {
        std::lock_guard<std::mutex> lock(sentMutex);
        all = sent;
    }
    int totals = 0;
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].url.find("pvp_my_data_update.php") == std::string::npos) continue;
        ++totals;
        ASSERT_GT(i, 0u);
        ASSERT_NE(all[i - 1].url.find("user_data_update.php"), std::string::npos) << "totals " << totals;
        std::map<std::string, std::string> synced = fieldsOf(all[i - 1].body), reported = fieldsOf(all[i].body);
        EXPECT_EQ(synced["user_level"], reported["user_level"]) << "totals " << totals;
        EXPECT_EQ(synced["user_num"], reported["user_num"]);
        if (i + 1 == all.size()) {
            EXPECT_EQ(synced["attack_power_now"], C_FORM_BODY().addWhole("p", dm->getAttackPower(0)).str().substr(2));
        }
    }
    EXPECT_EQ(totals, 3);
}

// However quickly the totals change, one request is out at a time; the totals that changed
// meanwhile follow its reply.
TEST_F(OwnCopyScriptedTest, OneRequestIsOutAtATime) {
    account();
    answerBeforeEachFrame(false);  // the server holds its answer back
    hold(true);
    dm->setStateAll(0);
    step();
    ASSERT_TRUE(stepUntil([this] { return totalsSent().size() == 1; }));
    for (int i = 0; i < 3; ++i) {
        dm->AddExp(0, 20000);
        dm->setStateAll(0);
        step(5);
    }
    EXPECT_EQ(totalsSent().size(), 1u);
    hold(false);
    ASSERT_TRUE(stepUntil([this] { return totalsSent().size() == 2; }));
    ASSERT_TRUE(settle());
    EXPECT_EQ(totalsSent().size(), 2u);
    EXPECT_EQ(fieldsOf(totalsSent()[1])["user_level"], std::to_string(dm->getLevel(0))) << "the latest totals";
}

// A server that is down is asked again at the next recount, not at once and not every frame.
TEST_F(OwnCopyScriptedTest, AFailedSendIsTriedAgainAtTheNextRecount) {
    account();
    answer = eng::FakeTransport::failure("connection refused");
    recount();
    step(30);
    ASSERT_TRUE(settle());
    EXPECT_EQ(totalsSent().size(), 1u);
    answer = eng::FakeTransport::reply(200, "ok");
    recount();
    EXPECT_EQ(totalsSent().size(), 2u) << "the same totals, as the server never had them";
}

// An older server answers "ok" to anything, or what it likes; one that knows the totals may
// refuse them. None of it reaches the player, the opponents or the reply flag screens wait on.
TEST_F(OwnCopyScriptedTest, WhateverTheServerAnswersChangesNothingInTheGame) {
    account();
    const char* const kReplies[] = {"ok", "", "copy_refused", "not_useing_name_uuid", "{\"hp\": -1}"};
    for (const char* reply : kReplies) {
        SCOPED_TRACE(reply);
        answer = eng::FakeTransport::reply(200, reply);
        dm->addLevel(0, 1);
        recount();
        EXPECT_FALSE(client->isNetWork()) << "a background reply leaves the flag alone";
    }
    for (const char* reply : kReplies) {
        SCOPED_TRACE(reply);
        answer = eng::FakeTransport::reply(200, reply);
        client->onPostMyPvpInfo(nullptr);
        ASSERT_TRUE(settle());
    }
    EXPECT_EQ(totalsSent().size(), 2 * std::size(kReplies));
    EXPECT_TRUE(client->getNotices()->notices().empty());
    EXPECT_TRUE(client->getJsonPvpCopy().isNull());
    EXPECT_TRUE(client->getJsonPvpInfinityCopy().isNull());
}

}  // namespace
}  // namespace net_client_test
