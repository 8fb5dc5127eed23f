#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

// The game as it ships: a fresh writable folder, the command channel on a pipe.
std::vector<Json::Value> runGame(const testing_support::TempDir& dir, const std::string& script) {
    std::ofstream(dir.file("cmds.txt")) << script;
    const std::string cmd = testing_support::gameExecutable() + " --headless --fake-network --writable " + dir.path() +
                            " --commands " + dir.file("cmds.txt") + " 2>/dev/null";
    return testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
}

TEST(HeadlessTitle, FreshStartShowsTheReadyTitleWithTheFirstRunSave) {
    testing_support::TempDir dir;
    const auto replies = runGame(dir, "advance 2.4\nscreenshot " + dir.file("loading.png") +
                                          "\nadvance 7.6\ndump-json\nquit\n");
    ASSERT_EQ(replies.size(), 6u);
    for (size_t i = 0; i + 1 < replies.size(); ++i) EXPECT_TRUE(replies[i]["ok"].asBool()) << i;
    const Json::Value& dump = replies[3]["dump"];
    const Json::Value& save = dump["sections"]["save"];
    EXPECT_TRUE(save["file"].asBool());
    EXPECT_TRUE(save["digest"].asBool());
    EXPECT_TRUE(save["first"].asBool());
    EXPECT_DOUBLE_EQ(save["values"]["gold"].asDouble(), 1000.0);
    EXPECT_DOUBLE_EQ(save["values"]["dia"].asDouble(), 1000.0);
    EXPECT_EQ(save["values"]["character_03_statpoint"].asInt(), 4);
    EXPECT_EQ(dump["sections"]["startup_order"].size(), 17u);

    Json::StreamWriterBuilder w;
    const std::string tree = Json::writeString(w, dump);
    EXPECT_NE(tree.find("C_MAINLOADING"), std::string::npos);
    EXPECT_NE(tree.find("\"atlases\" : \"15/15\""), std::string::npos) << tree.substr(0, 2000);
    EXPECT_NE(tree.find("\"loading\" : \"false\""), std::string::npos);
    EXPECT_NE(tree.find("guest_button"), std::string::npos);

    std::ifstream png(dir.file("loading.png"), std::ios::binary);
    ASSERT_TRUE(png.good()) << "the screenshot of the loading bar was written";
    char sig[8] = {};
    png.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace

namespace {

TEST(HeadlessTitle, PipedCommandsShowTheTitleAfterTenSeconds) {
    testing_support::TempDir dir;
    const std::string cmd = "printf 'advance 10\\ndump\\nquit\\n' | " + testing_support::gameExecutable() +
                            " --headless --fake-network --writable " + dir.path() +
                            " --commands - 2>/dev/null";
    const testing_support::ShellRun run = testing_support::runShell(cmd);
    EXPECT_EQ(run.status, 0);
    const std::string& all = run.out;
    Json::Value dump;
    const size_t start = all.find("{\"dump\"");
    ASSERT_NE(start, std::string::npos) << all.substr(0, 500);
    ASSERT_TRUE(Json::Reader().parse(all.substr(start, all.find('\n', start) - start), dump));
    const std::string text = dump["dump"].asString();
    EXPECT_NE(text.find("C_MAINLOADING name=C_MAINLOADING"), std::string::npos);
    EXPECT_NE(text.find("atlases=\"15/15\""), std::string::npos);
    EXPECT_NE(text.find("loading=\"false\""), std::string::npos);
    EXPECT_NE(text.find("\"first\" : true"), std::string::npos) << "the save file holds the first-run marker";
    EXPECT_NE(text.find("\"digest\" : true"), std::string::npos);
}

}  // namespace
