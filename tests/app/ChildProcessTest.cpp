// The played-game tests start the game again through the same child process (another player, a
// fresh folder): the new game's first reply must be its own. A quit answers with two lines, its
// reply and the exit line, which can come in one read; the exit line left unread stood before the
// next game's first reply and moved every reply after it one command on.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::ChildProcess;

TEST(ChildProcess, AChildStartedAgainReadsOnlyItsOwnOutput) {
    ChildProcess child;
    // Both lines in one write, so they arrive in one read.
    ASSERT_EQ(child.start("/bin/sh", {"-c", "printf 'reply\\nexit\\n'"}), "reply\n");
    EXPECT_EQ(child.waitExit(), 0);
    ASSERT_TRUE(child.spawn("/bin/sh", {"-c", "read line; echo \"got $line\""}, true));
    ASSERT_TRUE(child.writeLine("first"));
    EXPECT_EQ(child.readLine(), "got first\n");
    EXPECT_EQ(child.waitExit(), 0);
}

}  // namespace
