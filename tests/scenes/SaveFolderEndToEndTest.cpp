// A hub save in a folder named relative to the game's working folder (`--writable ../saves`),
// through the real executable and its local server: the returning player's title finds the save
// instead of signing a new player up over it, the game's writes land in it with their backup copy, a
// second game on it is refused, the next start reads what the first wrote, and the start's
// clean-up (a temporary file left by a cut write, a save that does not read) works in it as in a
// folder named in full.
#include <gtest/gtest.h>
#include <json/json.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <string>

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

}  // namespace
