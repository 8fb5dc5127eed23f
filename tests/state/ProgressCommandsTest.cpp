// The progress harness command: summary, grants through the adders, refusals of bad input.
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "state/ProgressCommands.h"
#include "tests/state/StoreFixture.h"

using namespace state_test;

namespace {

// Sends progress command lines through the command channel and checks both the JSON reply and the
// state of dm behind it. SetUp loads the tables before it installs the commands, and run turns a
// line into a parsed reply. Accepted commands change dm under the same caps as the game, and
// refused ones answer with ok false. The bad-input test also wants an error text and untouched
// gold.
class ProgressCommandsTest : public StoreFixture {
protected:
    void SetUp() override {
        StoreFixture::SetUp();
        loadTables();
        installProgressCommands();
    }
    void TearDown() override {
        // The dump is shared through instance(), so the section is taken out before the store it
        // reports on is torn down.
        eng::SceneDump::instance().removeSection("progress");
        StoreFixture::TearDown();
    }
    Json::Value run(const std::string& line) {
        Json::Value reply;
        // If nothing can be parsed, the reply stays a null value, and its ok field then reads as
        // false.
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), reply);
        return reply;
    }
};

TEST_F(ProgressCommandsTest, GrantsGoThroughTheAddersAndShowInTheSummary) {
    Json::Value r = run("progress add dia 9999998");
    ASSERT_TRUE(r["ok"].asBool());
    // 9999998 + 5 would be 10000003; the adder stops at 9999999.
    r = run("progress add dia 5");
    EXPECT_DOUBLE_EQ(r["progress"]["currencies"]["dia"].asDouble(), 9999999);
    // Starts hero 1 from no experience, so that the 100 points given next lead to exactly level 2.
    dm->resetExp(1);
    r = run("progress exp 1 100");
    EXPECT_EQ(r["progress"]["heroes"][1]["level"].asInt(), 2);
    // The scene dump must report the same level as the command reply.
    const Json::Value dump = eng::SceneDump::instance().toJson();
    EXPECT_EQ(dump["sections"]["progress"]["heroes"][1]["level"].asInt(), 2);
}

TEST_F(ProgressCommandsTest, QuestCountersMoveAsTheGamesEventsMoveThem) {
    Json::Value r = run("progress quest guide 0 1");
    ASSERT_TRUE(r["ok"].asBool()) << r.toStyledString();
    EXPECT_EQ(r["progress"]["guide_quest"]["index"].asInt(), 0);
    EXPECT_EQ(r["progress"]["guide_quest"]["counter"].asInt(), 1);
    run("progress quest guide 0 999");
    // The target of guide quest 0 is in table row 1, as rows start at 1.
    EXPECT_EQ(dm->getQuest_Tutorial_Value(0), dm->getXmlGameInt("quest_tutorial", 1, 3)) << "capped at the target";
    run("progress quest story 3 4");
    EXPECT_EQ(dm->getQuest_Story_Value(3), 4);
    run("progress quest daily 10 2");
    EXPECT_EQ(dm->getQuest_Daily_Value(10), 2) << "below its target of 100";
}

// Potions bought and a kind upgraded as the shop's potion tab does: the counts add up, the level
// rises to the one asked and never falls, and the effect is the upgraded level's.
TEST_F(ProgressCommandsTest, PotionsAreStockedAndUpgradedAsTheShopDoes) {
    Json::Value r = run("progress potion 5 20 199");
    ASSERT_TRUE(r["ok"].asBool()) << r.toStyledString();
    EXPECT_EQ(r["count"].asInt(), 20);
    EXPECT_EQ(r["level"].asInt(), 199);
    // The count is added, 20 + 10 = 30, while the level is a target that can only raise the
    // potion.
    r = run("progress potion 5 10 3");
    EXPECT_EQ(r["count"].asInt(), 30);
    EXPECT_EQ(r["level"].asInt(), 199) << "a lower level leaves it where it stands";
    // The first getter uses the stored level and the second the level passed in, so they agree
    // only if 199 really reached the store.
    EXPECT_DOUBLE_EQ(dm->getPotionEffectValue(5), dm->getPvpPotionEffectValue(5, 199));
    // One step outside each range: kinds run from 0 to 5, levels from 1 to 199, and counts may not
    // be negative.
    for (const char* line : {"progress potion 6 1 1", "progress potion 0 1 0", "progress potion 0 1 200", "progress potion 0 -1 1"}) {
        SCOPED_TRACE(line);
        EXPECT_FALSE(run(line)["ok"].asBool());
    }
    // Two of the refused lines carry a valid count with a bad level, so a refusal must come before
    // any potion is stocked.
    EXPECT_EQ(dm->getPotionEa(0), 0);
}

TEST_F(ProgressCommandsTest, BadInputIsRefusedAndChangesNothing) {
    // Covers unknown names, negative, missing, non-numeric and oversized amounts, and hero or
    // quest numbers outside their range.
    for (const char* line : {"progress add ruby 5", "progress add gold -5", "progress add gold 1e9", "progress add gold",
                             "progress exp 7 10", "progress exp x 10", "progress give gold 5",
                             "progress add gold 1234567890123456789", "progress quest guide 40 1",
                             "progress quest story 20 1", "progress quest weekly 0 1", "progress quest guide 0 -1"}) {
        SCOPED_TRACE(line);
        const Json::Value r = run(line);
        EXPECT_FALSE(r["ok"].asBool());
        EXPECT_FALSE(r["error"].asString().empty());
    }
    // Several of the lines above name gold, so a balance of 0 shows that none was applied even in
    // part.
    EXPECT_DOUBLE_EQ(dm->getGold(), 0);
}

}  // namespace
