// The harness commands of the game-server client, through the command channel.
#include <gtest/gtest.h>
#include <json/json.h>

#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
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
    EXPECT_FALSE(run("server send nothing")["ok"].asBool());
    EXPECT_FALSE(run("server wait soon")["ok"].asBool());
    std::string dump = Json::FastWriter().write(eng::SceneDump::instance().toJson());
    EXPECT_EQ(dump.find(TestKeys::gameSetting), std::string::npos);
    EXPECT_NE(dump.find("server_client"), std::string::npos);
}

}  // namespace
}  // namespace net_client_test
