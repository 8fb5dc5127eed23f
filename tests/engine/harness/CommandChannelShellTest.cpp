// Drives the real executable through its command channel, as an outside checker would.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::TempDir;

// Gives the lines of standard output only, as the error stream is thrown away. The arguments pass
// through a shell, so a caller may add a redirection.
std::vector<std::string> runGame(const std::string& args) {
    const std::string cmd = testing_support::gameExecutable() + " --headless --demo " + args + " 2>/dev/null";
    return testing_support::splitLines(testing_support::runShell(cmd).out);
}

// Uses EXPECT and not ASSERT because ASSERT returns without a value and so works only in void
// functions. A bad line marks the test as failed and the caller goes on.
Json::Value parse(const std::string& line) {
    Json::Value v;
    std::string errs;
    std::istringstream in(line);
    Json::CharReaderBuilder b;
    EXPECT_TRUE(Json::parseFromStream(b, in, &v, &errs)) << line;
    return v;
}

// Gives the first line that contains the needle, or an empty string, in which the callers'
// searches then find nothing.
std::string lineOf(const std::string& text, const std::string& needle) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.find(needle) != std::string::npos) return line;
    return {};
}

TEST(CommandChannelShellTest, CommandFileGetsOneJsonReplyPerLineAndADump) {
    TempDir dir;
    const std::string script = dir.file("commands.txt");
    std::ofstream(script) << "# comments and blank lines get no reply\n"
                             "\n"
                             "step 3\n"
                             "advance 0.5\n"
                             "tap_node box\n"
                             "key back\n"
                             "bogus 1 2\n"
                             "tap 1\n"
                             "dump " << dir.file("scene.txt") << "\n"
                             "dump\n"
                             "quit\n"
                             "step 100\n";
    // The fixed seed and clock make a second run repeat the first, which the comparison at the end
    // needs.
    const std::string common = "--writable " + dir.path() + " --seed 7 --clock 1767225600 ";
    const auto lines = runGame(common + "--commands " + script);
    // Nine replies, from step 3 to quit, and then the exit line.
    ASSERT_EQ(lines.size(), 10u) << (lines.empty() ? "" : lines.back());

    struct Expect {
        bool ok;
        uint64_t frame;
        const char* errorPart;
    };
    // Frames add up over the script: 3 steps, then 0.5 s at 60 frames per second makes 33, and the
    // tap and the key take two frames each, up to 37. Refused commands, dumps and quit leave the
    // count alone.
    const Expect expect[] = {{true, 3, ""},  {true, 33, ""}, {true, 35, ""}, {true, 37, ""},
                             {false, 37, "unknown command: bogus"}, {false, 37, "tap: wants a point"},
                             {true, 37, ""}, {true, 37, ""}, {true, 37, ""}};
    std::vector<Json::Value> replies;
    for (size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(lines[i]);
        Json::Value r = parse(lines[i]);
        EXPECT_EQ(r["ok"].asBool(), expect[i].ok);
        EXPECT_EQ(r["frame"].asUInt64(), expect[i].frame);
        if (!expect[i].ok) {
            EXPECT_NE(r["error"].asString().find(expect[i].errorPart), std::string::npos);
        }
        replies.push_back(r);
    }
    EXPECT_NEAR(replies[1]["time"].asDouble(), 33.0 / 60.0, 1e-4);
    EXPECT_EQ(replies[2]["node"].asString(), "/box");
    EXPECT_EQ(replies[3]["key"].asInt(), 6);

    // The tap swapped the box's colour and the back key hid it.
    const std::string dump = replies[7]["dump"].asString();
    EXPECT_NE(dump.find("stack: DemoScene"), std::string::npos);
    const std::string box = lineOf(dump, "name=box");
    EXPECT_NE(box.find("color=(60,160,220)"), std::string::npos) << box;
    EXPECT_NE(box.find("visible=0"), std::string::npos) << box;
    EXPECT_NE(dump.find("section input:"), std::string::npos);

    std::ifstream saved(dir.file("scene.txt"));
    std::stringstream savedText;
    savedText << saved.rdbuf();
    // No frame ran between the two dumps, so the box must read the same in the file and in the
    // reply.
    EXPECT_EQ(lineOf(savedText.str(), "name=box"), box);

    // Quit ends the run: the line after it is never read.
    Json::Value bye = parse(lines[9]);
    EXPECT_EQ(bye["exit"].asInt(), 0);
    EXPECT_EQ(bye["frame"].asUInt64(), 37u);

    // The same script on stdin gives the same replies.
    EXPECT_EQ(runGame(common + "--commands - < " + script), lines);
}

TEST(CommandChannelShellTest, BadOptionsExitWithUsage) {
    TempDir dir;
    EXPECT_TRUE(runGame("--frame nonsense").empty());
    // runGame returns only output, so the exit status needs a call of its own.
    const std::string cmd = testing_support::binaryDir() + "/thornwick --headless --frame nonsense >/dev/null 2>&1";
    EXPECT_NE(std::system(cmd.c_str()), 0);
}

}  // namespace
