// The command channel as an outside checker reads it: help lists what runs (and what the README
// promises), run_until finds the title, and a refused command names its usage once.
#include <gtest/gtest.h>
#include "tests/support/BuildPaths.h"
#include <json/json.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

using testing_support::TempDir;

// Runs the game once over a command script and returns the JSON objects it printed to standard
// output, in order. The tests count on reply i answering script line i, so a line inserted into a
// script shifts the indexes after it.
std::vector<Json::Value> runGame(const TempDir& dir, const std::string& script) {
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // game opens the file.
    std::ofstream(dir.file("cmds.txt")) << script;
    const std::string cmd = testing_support::gameExecutable() + " --headless --fake-network --writable " + dir.path() +
                            " --commands " + dir.file("cmds.txt") + " 2>/dev/null";
    return testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
}

// The command words of the README's command table: every `code span` in its first column.
std::set<std::string> readmeCommands() {
    std::ifstream in(testing_support::sourceDir() + "/README.md");
    std::set<std::string> out;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("| command | effect |", 0) == 0) inTable = true;
        else if (inTable && line.rfind("|", 0) != 0) break;
        // The header row turns the table on but has no code span at its start, so it is skipped
        // here like the separator row.
        if (!inTable || line.rfind("| `", 0) != 0) continue;
        // The search starts at 1 to pass the row's opening bar. In "| `a \| b` | text |" the bar
        // after the backslash is stepped over and the next one ends the column.
        size_t bar = 1;  // the first column ends at the first bar that is not escaped as \|
        while ((bar = line.find('|', bar)) != std::string::npos && line[bar - 1] == '\\') ++bar;
        const std::string first = line.substr(1, bar - 1);
        // Backticks are taken in pairs: the step looks past the closing one for the next opening
        // one, so "`tap X Y`, `help`" gives "tap" and "help".
        for (size_t at = first.find('`'); at != std::string::npos; at = first.find('`', first.find('`', at + 1) + 1)) {
            const size_t end = first.find('`', at + 1);
            const std::string span = first.substr(at + 1, end - at - 1);
            out.insert(span.substr(0, span.find(' ')));
            // Without a closing backtick the step's npos + 1 would wrap to 0 and start the search
            // over from the front, without end.
            if (end == std::string::npos) break;
        }
    }
    return out;
}

TEST(CommandHelp, ListsEveryCommandOfTheReadmeWithItsUsage) {
    TempDir dir;
    const auto replies = runGame(dir, "help\nhelp run_until\nhelp nonsense\nquit\n");
    ASSERT_GE(replies.size(), 3u);
    std::set<std::string> listed;
    for (const auto& line : replies[0]["commands"]) listed.insert(line.asString().substr(0, line.asString().find(' ')));
    const auto documented = readmeCommands();
    // An empty set would let the first loop below pass without checking anything, so a README that
    // was not found or read must fail here.
    ASSERT_GT(documented.size(), 30u) << "the README's table was found";
    for (const std::string& c : documented) EXPECT_TRUE(listed.count(c)) << c << " is in the README but not in help";
    for (const std::string& c : listed) EXPECT_TRUE(documented.count(c)) << c << " runs but the README does not list it";

    ASSERT_EQ(replies[1]["commands"].size(), 1u);
    EXPECT_EQ(replies[1]["commands"][0].asString(), "run_until scene|node|log WHAT TIMEOUT");
    EXPECT_FALSE(replies[2]["ok"].asBool());
}

TEST(CommandHelp, RunUntilFindsTheTitleAndRefusesAbsurdTimeouts) {
    TempDir dir;
    const auto replies = runGame(dir,
                                 "run_until scene C_MAINLOADING 10\n"
                                 "run_until scene Scene 1\n"
                                 "run_until scene LOBBY_SCENE_01 0.5\n"
                                 "run_until scene C_MAINLOADING 3601\n"
                                 "popup x\n"
                                 "quit\n");
    ASSERT_GE(replies.size(), 5u);
    EXPECT_TRUE(replies[0]["met"].asBool()) << "the title's scene holds the C_MAINLOADING layer";
    EXPECT_LT(replies[0]["frame"].asUInt64(), 5u);
    EXPECT_TRUE(replies[1]["met"].asBool()) << "the scene's own class still matches";
    EXPECT_FALSE(replies[2]["met"].asBool());
    // A wait that is not met runs its whole timeout: 0.5 seconds are 30 frames, at 60 frames a
    // second.
    EXPECT_EQ(replies[2]["frame"].asUInt64(), replies[1]["frame"].asUInt64() + 30);
    EXPECT_FALSE(replies[3]["ok"].asBool()) << "an hour is the longest wait";
    EXPECT_EQ(replies[3]["frame"], replies[2]["frame"]) << "a refused wait runs no frame";
    for (const Json::Value& refused : {replies[3], replies[4]}) {
        const std::string error = refused["error"].asString();
        const size_t first = error.find("usage:");
        // Has to stop the test when nothing was found, as the next search starts from this
        // position.
        ASSERT_NE(first, std::string::npos) << error;
        EXPECT_EQ(error.find("usage:", first + 1), std::string::npos) << "usage printed once: " << error;
    }
}

}  // namespace
