// The harness commands of the game-server client, through the command channel.
#include <gtest/gtest.h>
#include <json/json.h>

#include <future>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "net/ServerCommands.h"
#include "tests/net/ClientFixture.h"

namespace net_client_test {
namespace {

using ServerCommandsTest = ClientFixture;

Json::Value run(const std::string& line) {
    Json::Value v;
    Json::Reader().parse(eng::CommandChannel::instance().execute(line), v);
    return v;
}

TEST_F(ServerCommandsTest, SendWaitAndSummaryReachTheServerWithoutShowingKeys) {
    installServerCommands();
    EXPECT_TRUE(run("server send ping")["ok"].asBool());
    EXPECT_TRUE(run("server send settings")["ok"].asBool());
    EXPECT_TRUE(run("server wait 60")["settled"].asBool());
    Json::Value s = run("server");
    ASSERT_TRUE(s["ok"].asBool());
    EXPECT_GT(s["server"]["server_time"].asInt(), 0);
    EXPECT_TRUE(s["server"]["reply_flag"].asBool());
    for (const char* refused : {"server send nothing", "server wait soon", "server settle soon", "server settle -1",
                                "server settle 3601", "server settle", "server settle 1 2"})
        EXPECT_FALSE(run(refused)["ok"].asBool()) << refused;
    std::string dump = Json::FastWriter().write(eng::SceneDump::instance().toJson());
    EXPECT_EQ(dump.find(TestKeys::gameSetting), std::string::npos);
    EXPECT_NE(dump.find("server_client"), std::string::npos);
}

// The game's requests and one of the engine's own whose reply sends another, all taken in by one
// settle: every callback ran, and no frame did (the frame count and the game's time stand still).
TEST_F(ServerCommandsTest, SettleTakesInEveryReplyAndWhatTheyThenSendWithoutAFrame) {
    installServerCommands();
    std::vector<std::string> answered;
    auto request = [&](const std::string& what, std::function<void()> then) {
        auto* r = eng::HttpRequest::create();
        r->setRequestType(eng::HttpRequest::Type::POST);
        r->setUrl(client->getBaseAddress() + "test2.php");
        r->setResponseCallback([&answered, what, then](eng::HttpClient*, eng::HttpResponse*) {
            answered.push_back(what);
            if (then) then();
        });
        eng::HttpClient::getInstance()->send(r);
    };
    request("first", [&] { request("sent by the first's reply", {}); });
    ASSERT_TRUE(run("server send settings")["ok"].asBool());
    ASSERT_FALSE(run("server")["server"]["reply_flag"].asBool());
    const Json::Value before = run("server");
    const double time = eng::Director::getInstance()->getVirtualTime();

    const Json::Value settled = run("server settle 60");
    ASSERT_TRUE(settled["ok"].asBool());
    EXPECT_TRUE(settled["settled"].asBool());
    EXPECT_EQ(settled["frame"], before["frame"]);
    EXPECT_EQ(eng::Director::getInstance()->getVirtualTime(), time);
    EXPECT_EQ(answered, (std::vector<std::string>{"first", "sent by the first's reply"}));
    const Json::Value s = run("server")["server"];
    EXPECT_TRUE(s["reply_flag"].asBool()) << "the settings reply was handed to the client";
    EXPECT_EQ(s["pending"].asUInt64(), 0u);
    EXPECT_TRUE(run("server settle 0")["settled"].asBool()) << "nothing left to wait for";
}

// A reply that does not come within the limit: settle says so and hands nothing over; once it
// came, the next settle takes it in.
TEST_F(ServerCommandsTest, SettleSaysWhenItsTimeRanOutBeforeAReply) {
    installServerCommands();
    // Holds the transport's answer until opened; opened at the latest when the test ends, so the
    // worker is never left waiting.
    struct Hold {
        std::promise<void> promise;
        std::shared_future<void> opened = promise.get_future().share();
        bool done = false;
        void open() {
            if (!done) promise.set_value();
            done = true;
        }
        ~Hold() { open(); }
    } hold;
    recordTransfers([opened = hold.opened](const eng::HttpTransfer&) {
        opened.wait();
        return eng::FakeTransport::reply(200, "{}");
    });
    ASSERT_TRUE(run("server send settings")["ok"].asBool());
    EXPECT_FALSE(run("server settle 0")["settled"].asBool());
    Json::Value s = run("server")["server"];
    EXPECT_FALSE(s["reply_flag"].asBool());
    EXPECT_EQ(s["pending"].asUInt64(), 1u);
    hold.open();
    EXPECT_TRUE(run("server settle 60")["settled"].asBool());
    s = run("server")["server"];
    EXPECT_TRUE(s["reply_flag"].asBool());
    EXPECT_EQ(s["pending"].asUInt64(), 0u);
}

}  // namespace
}  // namespace net_client_test
