/*
 * Runs the real game executable headless as a child process and judges the title screen from what
 * that process prints and writes. Two tests send commands, one through a file and one through a
 * pipe, and search the state dump for finished loading and a first-run save. The third sends none,
 * points the game at a resource folder that lacks some sounds, and checks the wording and the
 * length of its log. Each test has its own temporary folder, so no save carries over from one to
 * the next.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <json/json.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"

namespace {

// The game as it ships: a fresh writable folder, the command channel on a pipe.
std::vector<Json::Value> runGame(const testing_support::TempDir& dir, const std::string& script) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // script before the game opens it.
    std::ofstream(dir.file("cmds.txt")) << script;
    const std::string cmd = testing_support::gameExecutable() + " --headless --fake-network --writable " + dir.path() +
                            " --commands " + dir.file("cmds.txt") + " 2>/dev/null";
    return testing_support::jsonObjectLines(testing_support::runShell(cmd).out);
}

TEST(HeadlessTitle, FreshStartShowsTheReadyTitleWithTheFirstRunSave) {
    testing_support::TempDir dir;
    const auto replies = runGame(dir, "advance 2.4\nscreenshot " + dir.file("loading.png") +
                                          "\nadvance 7.6\ndump-json\nquit\n");
    // Five commands give six replies: one for each command, then a closing line after quit. The
    // count is an ASSERT because replies[3], the answer to dump-json, is indexed below.
    ASSERT_EQ(replies.size(), 6u);
    // Stops one short of the end, so the closing line is not asked for an "ok" member.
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
    // The default jsoncpp writer puts a space on both sides of the colon, and the searched text
    // has to match that. Searching the whole text finds a node wherever it sits in the tree.
    EXPECT_NE(tree.find("\"atlases\" : \"15/15\""), std::string::npos) << tree.substr(0, 2000);
    EXPECT_NE(tree.find("\"loading\" : \"false\""), std::string::npos);
    EXPECT_NE(tree.find("guest_button"), std::string::npos);

    std::ifstream png(dir.file("loading.png"), std::ios::binary);
    ASSERT_TRUE(png.good()) << "the screenshot of the loading bar was written";
    char sig[8] = {};
    // A PNG file starts with an eight-byte signature whose bytes 1 to 3 are the letters PNG. Byte
    // 0 is not a letter, so the comparison skips it.
    png.read(sig, 8);
    EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

}  // namespace

namespace {

TEST(HeadlessTitle, PipedCommandsShowTheTitleAfterTenSeconds) {
    testing_support::TempDir dir;
    // The doubled backslashes leave \n in the shell command, and printf turns each one into a line
    // break. A pipeline reports the status of its last command, here the game.
    const std::string cmd = "printf 'advance 10\\ndump\\nquit\\n' | " + testing_support::gameExecutable() +
                            " --headless --fake-network --writable " + dir.path() +
                            " --commands - 2>/dev/null";
    const testing_support::ShellRun run = testing_support::runShell(cmd);
    EXPECT_EQ(run.status, 0);
    const std::string& all = run.out;
    Json::Value dump;
    const size_t start = all.find("{\"dump\"");
    ASSERT_NE(start, std::string::npos) << all.substr(0, 500);
    // Cuts the reply from its opening brace to the end of its line, since other output may
    // surround it. Here "dump" holds one string, not the object that dump-json returns.
    ASSERT_TRUE(Json::Reader().parse(all.substr(start, all.find('\n', start) - start), dump));
    const std::string text = dump["dump"].asString();
    EXPECT_NE(text.find("C_MAINLOADING name=C_MAINLOADING"), std::string::npos);
    EXPECT_NE(text.find("atlases=\"15/15\""), std::string::npos);
    EXPECT_NE(text.find("loading=\"false\""), std::string::npos);
    EXPECT_NE(text.find("\"first\" : true"), std::string::npos) << "the save file holds the first-run marker";
    EXPECT_NE(text.find("\"digest\" : true"), std::string::npos);
}

TEST(HeadlessTitle, WithoutCommandsItSaysWhatItDoesAndCountsTheMissingAssetsInOneLine) {
    testing_support::TempDir dir;
    // The data set without the title's music and button sounds: links to everything else.
    namespace fs = std::filesystem;
    const fs::path data = testing_support::sourceDir() + "/data";
    const fs::path res = dir.file("res");
    fs::create_directories(res / "sounds");
    // Links every entry except sounds, which is a real folder here so that single files can be
    // left out of it.
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename() != "sounds") fs::create_symlink(e.path(), res / e.path().filename());
    for (const auto& e : fs::directory_iterator(data / "sounds")) {
        const std::string name = e.path().filename();
        // rfind with position 0 matches only at the start of the name, so bg2.mp3 is left out
        // while a name with "bg" further in is linked.
        if (name.rfind("bg", 0) != 0 && name.rfind("button", 0) != 0) fs::create_symlink(e.path(), res / "sounds" / name);
    }
    const std::string game = testing_support::gameExecutable() + " --headless --fake-network --resources " + res.string();
    // env -u drops a log level inherited from the caller's environment, so the default level is
    // what gets tested. Both output streams are merged, and standard input is empty.
    const testing_support::ShellRun run =
        testing_support::runShell("env -u THORNWICK_LOG " + game + " --writable " + dir.file("save") + " 2>&1 </dev/null");
    EXPECT_EQ(run.status, 0) << run.out;
    const auto lines = testing_support::splitLines(run.out);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(run.out.find("thornwick: headless without --commands: the title runs for 600 frames (10 s of game time), then "
                           "the game exits; drive it with --commands FILE or --commands -"),
              std::string::npos)
        << run.out;
    EXPECT_EQ(lines.back().rfind("thornwick: ", 0), 0u) << lines.back();
    EXPECT_NE(lines.back().find(" assets missing from the data set ("), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find(" sound"), std::string::npos) << lines.back();
    EXPECT_NE(lines.back().find("the missing_assets command lists them"), std::string::npos) << lines.back();
    // At the default level none of these detail lines may appear; the missing sounds are only
    // counted in the last line.
    for (const char* noise : {"missing sound", "missing asset:", "textures: ", " rc=", "Http Test, dump data", "save digest"})
        EXPECT_EQ(run.out.find(noise), std::string::npos) << noise << " is a debug line";
    EXPECT_LT(lines.size(), 15u) << run.out;

    // At the debug level the detail is there again.
    const testing_support::ShellRun debug =
        testing_support::runShell("THORNWICK_LOG=debug " + game + " --writable " + dir.file("debug") + " 2>&1 </dev/null");
    // Apart from the log level, only the save folder differs from the run above, so these lines
    // appear because of the level.
    EXPECT_NE(debug.out.find("missing sound"), std::string::npos);
    EXPECT_NE(debug.out.find("textures: "), std::string::npos);
}

}  // namespace
