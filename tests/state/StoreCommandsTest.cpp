// The store's harness command and scene-dump section.
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "state/StoreCommands.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class StoreCommandsTest : public StoreFixture {};

TEST_F(StoreCommandsTest, SummaryInTheReplyAndTheDump) {
    installStoreCommands();
    dm->setServerTime(42);
    dm->setInGameWaveNum(3);
    Json::Value reply;
    Json::Reader().parse(eng::CommandChannel::instance().execute("store"), reply);
    EXPECT_TRUE(reply["ok"].asBool());
    EXPECT_EQ(reply["store"]["server_time"].asInt(), 42);
    EXPECT_EQ(reply["store"]["wave"].asInt(), 3);
    EXPECT_EQ(reply["store"]["game_mode"].asInt(), 2);
    EXPECT_TRUE(reply["store"]["layers"]["ui"].isNull());

    Json::Value bad;
    Json::Reader().parse(eng::CommandChannel::instance().execute("store gold"), bad);
    EXPECT_FALSE(bad["ok"].asBool());

    const Json::Value dump = eng::SceneDump::instance().toJson();
    EXPECT_EQ(dump["sections"]["store"]["server_time"].asInt(), 42);
    eng::SceneDump::instance().removeSection("store");
}

}  // namespace
