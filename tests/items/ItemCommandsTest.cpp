// The items' harness commands and dump section.
#include "engine/harness/CommandChannel.h"
#include "engine/harness/SceneDump.h"
#include "items/ItemCommands.h"
#include "tests/items/ItemsFixture.h"

namespace items_test {
namespace {

// run sends a line through the shared command channel and parses the JSON reply, so tests read a
// refusal from its ok field.
class ItemCommandsTest : public ItemsFixture {
protected:
    Json::Value run(const std::string& line) {
        Json::Value reply;
        Json::Reader().parse(eng::CommandChannel::instance().execute(line), reply);
        return reply;
    }
};

TEST_F(ItemCommandsTest, CraftListAndRefusals) {
    installItemCommands();
    im->loadItemData(0, -1);
    const Json::Value made = run("item_craft 2 10 4");
    ASSERT_TRUE(made["ok"].asBool()) << made;
    EXPECT_EQ(made["item"]["part"].asInt(), 2);
    EXPECT_EQ(made["item"]["grade"].asInt(), 4);
    const Json::Value list = run("items");
    EXPECT_EQ(list["items"]["inventory"].size(), 1u);
    // Refused are missing arguments, part 9 beyond 0 to 7, a word in place of a number, a zero as
    // second argument and an extra word after items.
    for (const char* bad : {"item_craft", "item_craft 9 10 4", "item_craft x 1 1", "item_craft 1 0 1", "items now"})
        EXPECT_FALSE(run(bad)["ok"].asBool()) << bad;
    const Json::Value dump = eng::SceneDump::instance().toJson();
    EXPECT_EQ(dump["sections"]["items"]["inventory"].size(), 1u);
    // SceneDump is one shared instance, so the section would otherwise outlive this test.
    eng::SceneDump::instance().removeSection("items");
}

}  // namespace
}  // namespace items_test
