// The data check over the source: every text key the game's code asks for has its text, and a
// key the tables lack fails the check by name and place.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

namespace fs = std::filesystem;

// The code stays -1 unless the script ended by itself, so a run that was killed matches neither of
// the exit codes 0 and 1 the tests expect.
struct Check {
    std::string out;
    int code = -1;
};

// Error output is merged into the normal output, so a message is found whichever stream the script
// wrote it to. The args go into the shell line as they are; callers quote their own paths.
Check runCheck(const std::string& args) {
    const std::string cmd = "python3 '" + testing_support::sourceDir() + "/data/tools/check_text_keys.py' " + args + " 2>&1";
    auto run = testing_support::runShell(cmd);
    return {run.out, WIFEXITED(run.status) ? WEXITSTATUS(run.status) : -1};
}

// Without arguments the script works on its own defaults; its output is shown when the exit code
// is not 0.
TEST(TextKeyCheckTest, EveryKeyTheGameAsksForHasItsText) {
    const Check c = runCheck("");
    EXPECT_EQ(c.code, 0) << c.out;
}

TEST(TextKeyCheckTest, PlantedKeysFailByNameAndPlace) {
    const std::string texts = testing_support::sourceDir() + "/data/game_text";
    struct Case {
        const char* name;
        const char* source;  // app/Planted.cpp
        int code;
        std::vector<std::string> said;
    } cases[] = {
        {"a key with a text", "auto t = text(\"TEXT_MAIN_44\");\n", 0, {"1 keys asked for"}},
        {"a key the tables lack", "\nauto t = text(\"TEXT_PLANTED_NOWHERE\");\n", 1,
         {"TEXT_PLANTED_NOWHERE (asked for at app/Planted.cpp:2)", "1 text key(s)"}},
        {"a formed family without a range", "auto t = text(fmt(\"TEXT_PLANTED_%02d\", n));\n", 1,
         {"app/Planted.cpp:1: the key family \"TEXT_PLANTED_%02d\" has no range"}},
        {"a fragment the code joins, with its declared keys", "auto k = std::string(\"ITEM_WARRIOR_\") + part;\n", 0,
         {"1040 keys asked for"}},
        {"a fragment nobody declared", "auto k = std::string(\"TEXT_PLANTED_\") + part;\n", 1,
         {"app/Planted.cpp:1: the code builds text keys from \"TEXT_PLANTED_\""}},
        {"comments and other literals ask for nothing",
         "// \"TEXT_IN_A_COMMENT\"\n/* \"TEXT_IN_A_BLOCK\" */\nauto s = \"LOBBY_SCENE_01\"; char q = '\"';\n", 0,
         {"0 keys asked for"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir tree;
        // The folder has to exist first, because an ofstream does not create directories.
        fs::create_directories(tree.file("app"));
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before the script reads it.
        std::ofstream(tree.file("app/Planted.cpp")) << c.source;
        // The planted tree is checked against the real text tables, so the cases rely on which
        // keys those tables hold.
        const Check r = runCheck("--source '" + tree.path() + "' --texts '" + texts + "'");
        EXPECT_EQ(r.code, c.code) << r.out;
        for (const std::string& s : c.said) EXPECT_NE(r.out.find(s), std::string::npos) << r.out;
    }
}

// A family declared on more than one line (each screen giving the numbers it puts in) is checked
// over every line's numbers, not only the last line's.
TEST(TextKeyCheckTest, AFamilyOnSeveralLinesIsCheckedOverAllOfThem) {
    const std::string texts = testing_support::sourceDir() + "/data/game_text";
    struct Case {
        const char* name;
        const char* ranges;
        int code;
        std::vector<std::string> said;
    } cases[] = {
        {"two lines, every key has its text", "TEXT_ATTENDANCE_%d 1..3\nTEXT_ATTENDANCE_%d 3..5\n", 0, {"5 keys asked for"}},
        {"a gap on the first line", "TEXT_ATTENDANCE_%d 9999\nTEXT_ATTENDANCE_%d 1\n", 1,
         {"TEXT_ATTENDANCE_9999 (asked for at app/Planted.cpp:1)"}},
        {"a gap on the last line", "TEXT_ATTENDANCE_%d 1\nTEXT_ATTENDANCE_%d 9999\n", 1, {"TEXT_ATTENDANCE_9999"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempDir tree;
        fs::create_directories(tree.file("app"));
        // The source is the same for each case; the result changes with the ranges file alone.
        std::ofstream(tree.file("app/Planted.cpp")) << "auto t = text(fmt(\"TEXT_ATTENDANCE_%d\", n));\n";
        std::ofstream(tree.file("ranges.txt")) << c.ranges;
        // The case's own declarations are passed with --ranges, so the expected counts depend on
        // the lines written above.
        const Check r = runCheck("--source '" + tree.path() + "' --texts '" + texts + "' --ranges '" + tree.file("ranges.txt") + "'");
        EXPECT_EQ(r.code, c.code) << r.out;
        for (const std::string& s : c.said) EXPECT_NE(r.out.find(s), std::string::npos) << r.out;
    }
}

}  // namespace
