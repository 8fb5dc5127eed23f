// A module's work started by a command (the game's save writes) is finished before the command's
// reply, refused commands included, so a reply means the work is done.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/CommandChannel.h"
#include "tests/support/EngineFixture.h"

namespace {

class CommandReplyHookTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        eng::CommandChannel::instance().setBeforeReply(nullptr);
        EngineFixture::TearDown();
    }
};

TEST_F(CommandReplyHookTest, TheHookRunsAfterEveryCommandAndBeforeItsReply) {
    auto& channel = eng::CommandChannel::instance();
    std::vector<std::string> seen;
    channel.registerCommand("reply_hook_probe", "[fail]", [&](const std::vector<std::string>& a, Json::Value&) {
        seen.push_back("command");
        return a.empty() ? std::string() : std::string("refused");
    });
    channel.setBeforeReply([&] { seen.push_back("hook"); });
    EXPECT_NE(channel.execute("reply_hook_probe").find("\"ok\":true"), std::string::npos);
    EXPECT_NE(channel.execute("reply_hook_probe fail").find("\"ok\":false"), std::string::npos);
    channel.execute("no_such_command_here");
    const std::vector<std::string> expected = {"command", "hook", "command", "hook", "hook"};
    EXPECT_EQ(seen, expected);
}

}  // namespace
