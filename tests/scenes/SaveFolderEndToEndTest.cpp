// A hub save in a folder named relative to the game's working folder (`--writable ../saves`),
// through the real executable and its local server: the returning player's title finds the save
// instead of signing a new player up over it, the game's writes land in it with their backup copy, a
// second game on it is refused, the next start reads what the first wrote, and the start's
// clean-up (a temporary file left by a cut write, a save that does not read) works in it as in a
// folder named in full. A folder named through a symlink and ".." is the one the system finds
// under that name for the write test, the lock and the save alike.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/files/FolderLock.h"
#include "tests/scenes/RoadGame.h"
#include "tests/support/BuildPaths.h"
#include "tests/support/CommandSession.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRunner.h"
#include "tests/support/SavedFiles.h"

namespace {

namespace fs = std::filesystem;
using testing_support::CommandSession;

class SaveFolderEndToEnd : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(hub.makeHubSave(error)) << error;
        fs::copy(hub.folder() + "/hub/game", saves(), fs::copy_options::recursive);
        fs::copy(hub.folder() + "/hub/server", dir.file("server"), fs::copy_options::recursive);
        fs::create_directories(work());
    }
    std::string saves() const { return dir.file("saves"); }
    std::string work() const { return dir.file("work"); }
    std::string save() const { return saves() + "/user_data.json"; }

    // Starts the game from the working folder with the save folder named from there.
    void startRelative(CommandSession& game) {
        game.setWorkingFolder(work());
        ASSERT_TRUE(game.start("../saves", dir.file("server"), {"--seed", "7"}));
    }
    static Json::Value must(CommandSession& game, const std::string& line) {
        const Json::Value r = game.send(line);
        EXPECT_TRUE(CommandSession::ok(r)) << line << ": " << CommandSession::text(r).substr(0, 300);
        return r;
    }
    // The bare game on the save folder (no server), fed `script`; its wait status and stderr.
    testing_support::ShellRun bareGame(const std::string& writable, const std::string& script) {
        std::ofstream(dir.file("script.txt")) << script;
        return testing_support::runShell("cd " + work() + " && " + testing_support::gameExecutable() + " --resources " +
                                         testing_support::sourceDir() + "/data --headless --fake-network --writable " +
                                         writable + " --commands - < " + dir.file("script.txt") + " 2>&1");
    }

    scenes_test::RoadGame hub;
    testing_support::TempDir dir;
};

TEST_F(SaveFolderEndToEnd, ASaveInAFolderNamedRelativeToTheWorkingFolderReadsSavesAndReloads) {
    const Json::Value before = testing_support::savedJson(save());
    ASSERT_TRUE(before["user_number"].isNumeric()) << "the hub save is registered";
    const double hubGold = before["gold"].asDouble();

    CommandSession game;
    startRelative(game);
    // The returning player's title: signed in, a tap to play, the hub (a title that missed the
    // save would offer a new player's sign-up instead).
    must(game, "signin ok");
    must(game, "advance 10");
    must(game, "tap 240 135");
    ASSERT_TRUE(must(game, "run_until scene Loading_Scene 5")["met"].asBool());
    ASSERT_TRUE(must(game, "run_until scene LOBBY_SCENE_01 10")["met"].asBool());
    must(game, "server wait 20");
    const Json::Value seen = must(game, "save_file gold user_number")["values"];
    EXPECT_EQ(seen["user_number"], before["user_number"]) << "the sign-in found the save: no new account";
    EXPECT_EQ(seen["gold"].asDouble(), hubGold);

    // The lock is the same folder's, however it is named.
    const testing_support::ShellRun second = bareGame(saves(), "quit\n");
    EXPECT_EQ(WEXITSTATUS(second.status), 2) << second.out;
    EXPECT_NE(second.out.find("another game"), std::string::npos) << second.out;

    must(game, "progress add gold 777");
    const double played = must(game, "progress")["progress"]["currencies"]["gold"].asDouble();
    EXPECT_GE(played, hubGold + 777);
    EXPECT_EQ(game.quit(), 0);

    const Json::Value after = testing_support::savedJson(save());
    EXPECT_EQ(after["user_number"], before["user_number"]);
    EXPECT_EQ(after["gold"].asDouble(), played);
    const Json::Value backup = testing_support::savedJson(save() + ".bak");
    EXPECT_EQ(backup["user_number"], before["user_number"]) << "the backup copy is an earlier save of the same player";
    EXPECT_FALSE(fs::exists(save() + ".tmp"));

    // The next start reads what the last one wrote.
    CommandSession again;
    startRelative(again);
    ASSERT_TRUE(must(again, "run_until node C_MAINLOADING/language_button 60")["met"].asBool());
    EXPECT_EQ(must(again, "progress")["progress"]["currencies"]["gold"].asDouble(), played);
    EXPECT_EQ(again.quit(), 0);

    // A cut write's temporary file goes at start, and a save that does not read is set aside for
    // its backup copy, in this folder too.
    const double backupGold = testing_support::savedJson(save() + ".bak")["gold"].asDouble();
    std::ofstream(save() + ".tmp") << "{\"gold\":";
    std::ofstream(save(), std::ios::trunc) << "{\"gold\":";
    const testing_support::ShellRun damaged = bareGame("../saves", "advance 4\nprogress\nquit\n");
    ASSERT_EQ(WEXITSTATUS(damaged.status), 0) << damaged.out;
    const std::vector<Json::Value> replies = testing_support::jsonObjectLines(damaged.out);
    ASSERT_GE(replies.size(), 2u) << damaged.out;
    EXPECT_EQ(replies[1]["progress"]["currencies"]["gold"].asDouble(), backupGold);
    EXPECT_FALSE(fs::exists(save() + ".tmp"));
    bool setAside = false;
    for (const auto& e : fs::directory_iterator(saves()))
        setAside = setAside || e.path().filename().string().rfind("user_data.json.damaged-", 0) == 0;
    EXPECT_TRUE(setAside) << "the unreadable save was moved aside";
    EXPECT_TRUE(fs::is_empty(work())) << "nothing was written beside the working folder's own names";
}

// The bare game (no server) in work/, its save folder named "link/../saves" where work/link is
// deep/inner: the system finds deep/saves under that name, a fold of the text work/saves.
class SaveFolderThroughASymlink : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir.file("work"));
        fs::create_directories(dir.file("deep/inner"));
        fs::create_directories(real());
        fs::create_directory_symlink(dir.file("deep/inner"), dir.file("work/link"));
    }
    std::string real() const { return dir.file("deep/saves"); }
    testing_support::ShellRun game(const std::string& script) {
        std::ofstream(dir.file("script.txt")) << script;
        return testing_support::runShell("cd " + dir.file("work") + " && " + testing_support::gameExecutable() +
                                         " --resources " + testing_support::sourceDir() +
                                         "/data --headless --fake-network --writable link/../saves --commands - < " +
                                         dir.file("script.txt") + " 2>&1");
    }
    // The gold the run's last progress reply shows (-1 when none came).
    static double gold(const testing_support::ShellRun& run) {
        double seen = -1;
        for (const Json::Value& r : testing_support::jsonObjectLines(run.out))
            if (r.isMember("progress")) seen = r["progress"]["currencies"]["gold"].asDouble();
        return seen;
    }

    testing_support::TempDir dir;
};

TEST_F(SaveFolderThroughASymlink, TheGameProbesLocksWritesAndReadsInTheFolderTheSystemFinds) {
    // A write test a dead start left behind: the next start's own test removes it where it runs.
    const std::string deadProbe = real() + "/.write-test-99999999";
    std::ofstream(deadProbe) << "thornwick write test\n";
    const testing_support::ShellRun first = game("progress add gold 777\nprogress\nquit\n");
    ASSERT_EQ(WEXITSTATUS(first.status), 0) << first.out;
    const double played = gold(first);
    ASSERT_GT(played, 0) << first.out;
    EXPECT_FALSE(fs::exists(deadProbe)) << "the write test ran in the folder the game writes";
    EXPECT_TRUE(fs::exists(real() + "/thornwick.lock"));
    EXPECT_EQ(testing_support::savedJson(real() + "/user_data.json")["gold"].asDouble(), played);
    EXPECT_FALSE(fs::exists(dir.file("work/saves"))) << "nothing in the folder the text folds to";

    // The next start reads what the last one wrote.
    const testing_support::ShellRun again = game("progress\nquit\n");
    ASSERT_EQ(WEXITSTATUS(again.status), 0) << again.out;
    EXPECT_EQ(gold(again), played);

    // Held by another process under its own name, the folder is refused by the symlink's name.
    eng::FolderLock held;
    std::string error;
    ASSERT_TRUE(held.acquire(real(), "thornwick.lock", error)) << error;
    const testing_support::ShellRun refused = game("quit\n");
    EXPECT_EQ(WEXITSTATUS(refused.status), 2) << refused.out;
    EXPECT_NE(refused.out.find("another game"), std::string::npos) << refused.out;
}

}  // namespace
