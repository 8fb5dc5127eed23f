// The store's harness command and scene-dump section.
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "state/StoreCommands.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

class StoreCommandsTest : public StoreFixture {};

// The command and the dump section are both read after installStoreCommands, and both give the
// server time set here.
TEST_F(StoreCommandsTest, SummaryInTheReplyAndTheDump) {
    installStoreCommands();
    dm->setServerTime(42);
    dm->setInGameWaveNum(3);
    // A week entry is spent in memory only: the summary shows it before any save does.
    dm->resetBossWeekCount(3);
    dm->setBossWeekCount(3, 1);
    dm->resetWorldBossCount();
    Json::Value reply;
    Json::Reader().parse(eng::CommandChannel::instance().execute("store"), reply);
    EXPECT_TRUE(reply["ok"].asBool());
    EXPECT_EQ(reply["store"]["server_time"].asInt(), 42);
    EXPECT_EQ(reply["store"]["wave"].asInt(), 3);
    EXPECT_EQ(reply["store"]["game_mode"].asInt(), 2);
    // jsoncpp reads a stored null and an absent key alike as null, so this holds for either.
    EXPECT_TRUE(reply["store"]["layers"]["ui"].isNull());
    const Json::Value& entries = reply["store"]["entries"];
    // The refill gives 3 entries and one is spent, leaving 2.
    EXPECT_EQ(entries["week"][3].asInt(), 2);
    EXPECT_EQ(entries["boss"].size(), 20u);
    EXPECT_EQ(entries["raid"].size(), 3u);
    EXPECT_EQ(entries["week"].size(), 5u);
    EXPECT_EQ(entries["worldboss"].asInt(), 2);

    // An extra argument turns the reply into one whose ok is false.
    Json::Value bad;
    Json::Reader().parse(eng::CommandChannel::instance().execute("store gold"), bad);
    EXPECT_FALSE(bad["ok"].asBool());

    const Json::Value dump = eng::SceneDump::instance().toJson();
    EXPECT_EQ(dump["sections"]["store"]["server_time"].asInt(), 42);
    // The dump registry is a shared instance that outlives the test, so the section is taken out
    // again here.
    eng::SceneDump::instance().removeSection("store");
}

}  // namespace
